// The backups the window galleries list in "恢复备份…": three of the
// helicopter on the cable and one of another, written at fixed times.
#pragma once

#include <ctime>
#include <string>

#include "settings_file/backup_store.h"

namespace velm::test {

// The identity of the helicopter on the cable in the galleries.
inline constexpr const char* kGalleryUnit = "usb:10c4:ea60:0001";

// Writes the backups into `store`: `factory` and a setup of the pilot's
// own, the helicopter on the cable named `name`.
inline void SaveGalleryBackups(const BackupStore& store, const SettingsImage& factory,
                               const std::string& name) {
  SettingsImage before = factory;
  before[RollGainP] = 66;
  before[PitchAgility] = 52;
  before[GovernorMode] = 1;
  const std::time_t noon = 1797249600;  // a fixed second in December 2026
  const BackupUnit trainer{kGalleryUnit, name};
  const BackupUnit other{"usb:0403:6001:A50285BI", "700 F3C"};
  store.Save(BackupAction::kUpload, factory, 400, noon, trainer);
  store.Save(BackupAction::kManual, before, 400, noon + 300, other);
  store.Save(BackupAction::kPreset, factory, 400, noon + 600, trainer);
  store.Save(BackupAction::kFirmware, before, 398, noon + 3600, trainer);
}

}  // namespace velm::test
