/*
 * Checks a chosen settings path's byte length, and adds the .ini extension when saving.
 */
#include "settings_file/settings_path.h"

namespace velm {

bool IsSettingsPathTooShort(std::string_view path) {
  return path.size() < kShortestSettingsPath;
}

std::string SettingsSavePath(std::string_view path) {
  std::string out(path);
  if (!path.ends_with(".ini")) out += ".ini";
  return out;
}

}  // namespace velm
