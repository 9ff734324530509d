// The resources are compiled into this library; it has no code of its own.
namespace velm::res {
int Anchor() { return 0; }
}  // namespace velm::res
