// Each setting as the windows name it and where they show it, in Chinese
// (the windows' own words, translated there like every text of theirs) and
// in English (the same words as the English windows show them), for
// velm-cli, which speaks both without Qt, and for the windows' tables.
#pragma once

#include <span>
#include <string>

#include "link/settings_image.h"

namespace velm {

// Where the windows show a setting.
enum class SettingPlace { kMainWindow, kWizard, kAdvanced, kNowhere };

struct SettingName {
  ImageByte byte;
  SettingPlace place;
  // The window's group and label (Chinese, the group may be null) and a
  // channel after them (may be null), as the window shows them...
  const char* group;
  const char* label;
  const char* channel;
  // ...and the group and label in English.
  const char* englishGroup;
  const char* englishLabel;
};

// Every setting a window names, by place: the main window, the setup
// wizard, the advanced dialog, then those no window shows but the settings
// carry (the governor's older values).
std::span<const SettingName> SettingNames();
// Null for a byte no window names (the reserved ones).
const SettingName* FindSettingName(std::size_t byte);

// "滚转 敏捷性" / "Roll Agility": group, label and channel, one space apart.
std::string ChineseName(const SettingName& name);
std::string EnglishName(const SettingName& name);

// Where the windows show a setting, in each language.
const char* ChinesePlaceName(SettingPlace place);
const char* EnglishPlaceName(SettingPlace place);

}  // namespace velm
