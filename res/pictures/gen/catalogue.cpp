#include "catalogue.h"

namespace velm::pictures {

std::vector<NamedSet> Catalogue() {
  std::vector<NamedSet> sets;
  sets.push_back({QStringLiteral("main_window"), MainWindowPictures()});
  sets.push_back({QStringLiteral("icons"), IconPictures()});
  return sets;
}

}  // namespace velm::pictures
