// Every set of pictures the generator knows, by name. One source file per
// window adds its set; the build declares each set's files in
// res/pictures/CMakeLists.txt.
#pragma once

#include <QString>
#include <vector>

#include "picture.h"

namespace velm::pictures {

struct NamedSet {
  QString name;
  PictureSet pictures;
};

// The sets, in a fixed order.
std::vector<NamedSet> Catalogue();

// Per-window sets, one source file each.
PictureSet MainWindowPictures();  // main_window_pictures.cpp
PictureSet IconPictures();        // icon_pictures.cpp
PictureSet AppIconPictures();     // icon_pictures.cpp
PictureSet AdvancedPictures();   // advanced_pictures.cpp
PictureSet WizardOnePictures();   // wizard_one_pictures.cpp
PictureSet WizardTwoPictures();   // wizard_two_pictures.cpp

}  // namespace velm::pictures
