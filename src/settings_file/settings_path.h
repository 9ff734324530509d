// The two checks on a path the user picks for a settings file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velm {

inline constexpr std::size_t kShortestSettingsPath = 5;

// Fewer than 5 bytes, the way the ANSI path counts them.
bool IsSettingsPathTooShort(std::string_view path);

// The path to save to: ".ini" appended unless the path already ends in
// exactly ".ini" (case matters, so "a.INI" becomes "a.INI.ini").
std::string SettingsSavePath(std::string_view path);

}  // namespace velm
