/*
 * Keeps the pilot's name for each unit identity, either in a map for the run or in a profile file
 * with one section per identity holding a name key. Name and SetName first reject identities that
 * could break a section header. Every stored name passes through CleanUnitName, and names read
 * back from the file are cleaned again.
 */
#include "settings_file/unit_names.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings_file/private_profile.h"

namespace velm {
namespace {

constexpr const char* kNameKey = "name";

// An identity fit to be a section name: no brackets, line breaks or
// control characters could end it early.
bool UsableIdentity(const std::string& identity) {
  // An empty identity would name no section, and 256 bytes is the upper bound.
  if (identity.empty() || identity.size() > 256) return false;
  for (const char c : identity) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '[' || c == ']') return false;
  }
  return true;
}

}  // namespace

std::string CleanUnitName(const std::string& typed) {
  std::string name;
  for (const char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    name.push_back(c);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::size_t start = 0;
  while (start < name.size() && name[start] == ' ') ++start;
  name.erase(0, start);
  if (name.size() > kUnitNameLimit) {
    std::size_t cut = kUnitNameLimit;
    // Back to the start of the character the limit falls in.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    // For example, when byte 64 is a UTF-8 continuation byte (10xxxxxx), cut walks back to that
    // character's lead byte, so the character is dropped whole rather than split.
    name.resize(cut);
    while (!name.empty() && name.back() == ' ') name.pop_back();
  }
  return name;
}

std::string UnitNames::DefaultPath() {
  std::string config;
  // A relative XDG_CONFIG_HOME is ignored; only an absolute one is used.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::string(home) + "/.config";
  } else {
    return {};
  }
  return config + "/VELM/units.ini";
}

std::string UnitNames::Name(const std::string& identity) const {
  if (!UsableIdentity(identity)) return {};
  if (path_.empty()) {
    const auto it = run_.find(identity);
    return it == run_.end() ? std::string() : it->second;
  }
  // Reads up to four times the name limit and then cleans the result, so a name edited by hand
  // obeys the same rules.
  return CleanUnitName(ReadProfileString(identity, kNameKey, "", path_, 4 * kUnitNameLimit));
}

bool UnitNames::SetName(const std::string& identity, const std::string& name) {
  if (!UsableIdentity(identity)) return false;
  if (path_.empty()) {
    run_[identity] = CleanUnitName(name);
    return true;
  }
  std::error_code ec;
  // The error code is ignored; success depends only on the write that follows.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  return WriteProfileString(identity, kNameKey, CleanUnitName(name), path_);
}

}  // namespace velm
