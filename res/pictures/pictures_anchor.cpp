// The drawn pictures are compiled into this library as Qt resources; it has
// no code of its own.
namespace velm::res {
int PicturesAnchor() {
  return 0;
}
}  // namespace velm::res
