#include "settings_file/settings_file.h"

#include <cstddef>

#include "settings_file/private_profile.h"
#include "settings_file/setting_value.h"

namespace velm {

bool ReadSettingsFile(const std::string& path, SettingsRecord& record, SettingsImage& image,
                      std::array<int, kPanelKeyCount>& panelValues) {
  IniDocument doc;
  const bool read = LoadIniDocument(path, doc) == FileRead::Ok;
  for (const SettingsKey& k : SettingsKeys()) {
    const std::int8_t value = SettingFromText(doc.Get(k.section, k.key, "", kProfileBufferSize));
    const std::size_t slot = static_cast<std::size_t>(k.slot);
    switch (k.home) {
      case KeyHome::Panel:
        panelValues[slot] = value;
        record.*k.member = value;
        break;
      case KeyHome::Record:
        record.*k.member = value;
        break;
      case KeyHome::Image:
        image[slot] = value;
        break;
    }
  }
  return read;
}

bool WriteSettingsFile(const std::string& path, SettingsRecord& record, const SettingsImage& image,
                       const std::array<int, kPanelKeyCount>& panelValues) {
  // A file that is there but cannot be read is left alone rather than
  // replaced by one without its other keys.
  IniDocument doc;
  const bool loaded = LoadIniDocument(path, doc) != FileRead::Failed;
  bool ok = true;
  for (const SettingsKey& k : SettingsKeys()) {
    if (!k.written) continue;
    const std::size_t slot = static_cast<std::size_t>(k.slot);
    std::int8_t value = 0;
    switch (k.home) {
      case KeyHome::Panel:
        record.*k.member = static_cast<std::int8_t>(panelValues[slot]);
        value = record.*k.member;
        break;
      case KeyHome::Record:
        value = record.*k.member;
        break;
      case KeyHome::Image:
        value = image[slot];
        break;
    }
    ok = doc.Set(k.section, k.key, SettingToText(value)) && ok;
  }
  return loaded && ok && SaveIniDocument(path, doc);
}

}  // namespace velm
