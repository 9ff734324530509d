// Backups of the unit's settings, kept before every action that replaces
// many of them at once: ordinary settings files in a folder of their own,
// named for the local date and time and the action, with a section that
// says what made them and holds the whole image. The newest kKept stay.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "link/settings_image.h"
#include "settings_file/settings_file.h"

namespace velm {

// What made a backup; kManual is one asked for by itself (velm-cli backup).
enum class BackupAction { kResetAll, kPreset, kUpload, kFirmware, kRestore, kManual };

// The action's name in file names and in the backup's own section.
const char* BackupActionName(BackupAction action);

struct BackupEntry {
  std::string path;
  std::string when;  // "2026-12-14 03:15:00", local time
  std::optional<BackupAction> action;
  std::optional<std::uint16_t> firmwareVersion;  // hundredths
};

struct BackupResult {
  SettingsFileResult file;  // how writing the settings file went
  std::string path;
  bool ok() const { return file.ok(); }
};

class BackupStore {
 public:
  static constexpr std::size_t kKept = 100;

  // No folder: no backups are made (tests, benchmarks).
  explicit BackupStore(std::string folder = {}) : folder_(std::move(folder)) {}
  const std::string& Folder() const { return folder_; }
  bool Enabled() const { return !folder_.empty(); }

  // Writes the unit's settings `held` as a settings file made by `action`
  // at local time `now`, then keeps the newest kKept.
  BackupResult Save(BackupAction action, const SettingsImage& held,
                    std::optional<std::uint16_t> firmwareVersion, std::time_t now) const;
  // Every backup in the folder, newest first.
  std::vector<BackupEntry> List() const;

 private:
  // The same by their names alone, without reading them.
  std::vector<BackupEntry> Scan() const;
  void Prune() const;

  std::string folder_;
};

// Writes what `held` says as a backup file at `path`: the settings keys, and
// the backup's own section with the action, the firmware version when known
// and the whole image. Whole or not at all.
SettingsFileResult WriteBackupFile(const std::string& path, BackupAction action,
                                   const SettingsImage& held,
                                   std::optional<std::uint16_t> firmwareVersion);

// Reads a backup the way a settings file is read into `record`, `image`
// and `panelValues`, except that the bytes no settings key carries come
// from the backup's own copy of the image when it has a whole one. A file
// that cannot be read or holds no settings changes nothing and says why.
SettingsFileResult ReadBackup(const std::string& path, SettingsRecord& record,
                              SettingsImage& image,
                              std::array<int, kPanelKeyCount>& panelValues);

}  // namespace velm
