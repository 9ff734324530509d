// A whole set of settings in an initialisation file of three sections,
// section1 to section3, every value a signed decimal byte.
#pragma once

#include <array>
#include <string>

#include "link/settings_image.h"
#include "settings_file/settings_keys.h"

namespace velm {

// Reads every key in the reader's order, each through an 80-byte profile
// buffer and SettingFromText, and stores it where it lives: section1 keys in
// the panel value and the record field, the other keys in their record
// field, the seven governor and aggressiveness keys in their image bytes. A
// missing file, section or key stores 0; no other image byte changes.
// Returns whether the file could be read (the values are stored either way).
bool ReadSettingsFile(const std::string& path, SettingsRecord& record, SettingsImage& image,
                      std::array<int, kPanelKeyCount>& panelValues);

// Copies the panel values into the section1 record fields, then writes every
// key in the writer's order into the file as it stands (created when
// missing) and saves it once, whole or not at all. Keys and sections the
// list does not name stay as they were. Returns whether the save worked.
bool WriteSettingsFile(const std::string& path, SettingsRecord& record, const SettingsImage& image,
                       const std::array<int, kPanelKeyCount>& panelValues);

}  // namespace velm
