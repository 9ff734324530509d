namespace velm::res {
int PicturesAnchor() { return 0; }
}  // namespace velm::res
