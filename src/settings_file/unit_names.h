// The pilot's names for his units, one entry per unit identity (see
// link/unit_identity.h), kept in units.ini in the tool's configuration
// folder and shared by the window and velm-cli:
//
//   [usb:10c4:ea60:0001]
//   name=450 练习机
#pragma once

#include <map>
#include <string>

namespace velm {

// The longest name kept, in bytes of UTF-8.
inline constexpr std::size_t kUnitNameLimit = 64;

// A name as the pilot typed it, fit to keep: blanks at both ends and
// control characters go, and a name longer than kUnitNameLimit is cut at a
// whole character. Empty when nothing is left.
std::string CleanUnitName(const std::string& typed);

class UnitNames {
 public:
  // Names kept in the file `path`; with none (tests, and before start-up
  // names one) they live for the run only.
  explicit UnitNames(std::string path = {}) : path_(std::move(path)) {}

  // $XDG_CONFIG_HOME (else ~/.config) /VELM/units.ini; empty when neither
  // is set.
  static std::string DefaultPath();
  const std::string& Path() const { return path_; }

  // The unit's name; empty when it has none (or no identity).
  std::string Name(const std::string& identity) const;
  // Names the unit (an empty name forgets it). False, with the file as it
  // was, when the identity is empty or unfit, or the file cannot be written.
  bool SetName(const std::string& identity, const std::string& name);

 private:
  std::string path_;
  std::map<std::string, std::string> run_;  // without a file
};

}  // namespace velm
