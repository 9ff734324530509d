// The guide is compiled into this library as resources; it has no code of
// its own.
namespace velm::guide {
int Anchor() { return 0; }
}  // namespace velm::guide
