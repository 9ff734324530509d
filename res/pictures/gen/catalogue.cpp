/*
 * Collects the per-window picture sets under their names. Callers such as the contact sheet see
 * the sets in exactly this push order.
 */
#include "catalogue.h"

namespace velm::pictures {

std::vector<NamedSet> Catalogue() {
  std::vector<NamedSet> sets;
  sets.push_back({QStringLiteral("main_window"), MainWindowPictures()});
  sets.push_back({QStringLiteral("icons"), IconPictures()});
  sets.push_back({QStringLiteral("app_icon"), AppIconPictures()});
  sets.push_back({QStringLiteral("wizard_one"), WizardOnePictures()});
  sets.push_back({QStringLiteral("wizard_two"), WizardTwoPictures()});
  sets.push_back({QStringLiteral("advanced"), AdvancedPictures()});
  return sets;
}

}  // namespace velm::pictures
