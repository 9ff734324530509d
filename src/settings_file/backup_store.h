// Backups of the unit's settings, kept before every action that replaces
// many of them at once: ordinary settings files in a folder of their own,
// each with a section that says the tool wrote it, what made it, when (UTC)
// and in which order (a sequence that only grows), and that holds the whole
// image. The newest kKept of the tool's own are kept; nothing else in the
// folder is ever removed.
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

// The unit a backup was made of: its identity (see link/unit_identity.h),
// empty when its port has none, and the pilot's name for it at the time.
struct BackupUnit {
  std::string identity;
  std::string name;
};

// How far a file in the backups folder can be trusted.
enum class BackupOrigin {
  kOwn,      // the tool wrote it: its name, mark, time and sequence agree
  kEarlier,  // a backup of an earlier version of the tool (local time in its name)
  kUnknown,  // a name or time the tool cannot trust: listed as it is, never removed
};

struct BackupEntry {
  std::string path;
  std::string name;  // the file's name
  BackupOrigin origin = BackupOrigin::kUnknown;
  // The time of writing in local time ("2026-12-14 03:15:00"); empty when
  // the file says nothing the tool can trust.
  std::string when;
  std::optional<std::uint64_t> sequence;  // the tool's own backups
  std::optional<BackupAction> action;
  std::optional<std::uint16_t> firmwareVersion;  // hundredths
  BackupUnit unit;  // as the file says; empty for backups that do not say
  // Why the file cannot be restored; kNone when it can.
  BackupDamage damage = BackupDamage::kNone;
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

  // Writes the settings `held` of `unit` as a new backup made by `action` at
  // `now` (UTC in the file and its name), with the next sequence number, in
  // a file of its own that no other writer can take; then keeps the newest
  // kKept of the tool's own backups, the new one always among them.
  BackupResult Save(BackupAction action, const SettingsImage& held,
                    std::optional<std::uint16_t> firmwareVersion, std::time_t now,
                  const BackupUnit& unit = {}) const;
  // Every backup in the folder: the tool's own newest first, then those of
  // earlier versions newest first, then files it cannot trust by name.
  std::vector<BackupEntry> List() const;

 private:
  std::string folder_;
};

// Writes what `held` says as a backup file at `path`: the backup's own
// section (the tool's mark, the action, the time, the sequence when it has
// one, the firmware version when known, the unit's identity and name when
// known, the whole image and its check)
// first, then the settings keys. Whole or not at all. Without `replace`,
// only where nothing is yet (EEXIST otherwise).
SettingsFileResult WriteBackupFile(const std::string& path, BackupAction action,
                                   const SettingsImage& held,
                                   std::optional<std::uint16_t> firmwareVersion,
                                   std::time_t now = 0, std::uint64_t sequence = 0,
                                   bool replace = false, const BackupUnit& unit = {});

// Whether the file at `path` is a backup: it has a backup section, or its
// name is a backup's.
bool IsBackupFile(const std::string& path);

// Reads a backup into `record`, `image` and `panelValues`: the whole image
// it carries, with the settings keys it has (edited by hand) written over
// it. A backup without its whole image, or with a broken one, is damaged and
// changes nothing. A file that is no backup is read as a settings file.
SettingsFileResult ReadBackup(const std::string& path, SettingsRecord& record,
                              SettingsImage& image,
                              std::array<int, kPanelKeyCount>& panelValues);

}  // namespace velm
