// The keys of a settings file, as data: where each key sits in the file and
// where its value lives in the tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "link/settings_image.h"

namespace velm {

// The section1 keys after DefaulParameters, one per main panel value and in
// the panel's order.
inline constexpr std::size_t kPanelKeyCount = 7;

enum class KeyHome : std::uint8_t {
  Panel,   // a main panel value (slot) and the record field (member)
  Record,  // the record field (member)
  Image,   // the image byte (slot); no record field
};

struct SettingsKey {
  const char* section;
  const char* key;
  KeyHome home;
  int slot;                             // panel index or image byte; -1 for Record
  std::int8_t SettingsRecord::*member;  // nullptr for Image
  bool written;                         // false: read, but never written
};

// Every key in the order the writer writes them, with the two keys only the
// reader reads (DefaulParameters, receiver type) where the reader reads them.
std::span<const SettingsKey> SettingsKeys();

}  // namespace velm
