// A whole set of settings in an initialisation file of three sections,
// section1 to section3, every value a signed decimal byte.
#pragma once

#include <array>
#include <string>

#include "link/settings_image.h"
#include "settings_file/ini_document.h"

namespace velm {

enum class SettingsFileStatus {
  Ok,
  Missing,      // nothing at the path
  NotRegular,   // a folder, FIFO or device
  TooLarge,     // far larger than any settings file (kProfileFileLimit)
  Unreadable,   // cannot be opened or read whole (see the error)
  NoSettings,   // read, but it holds none of the settings keys
  NotText,      // saving: the file there is no 8-bit text (UTF-16, binary)
  WriteFailed,  // saving: the new file could not be written (see the error)
  Damaged,      // a backup without its whole copy of the settings (see the damage)
};

// What is wrong with a backup's copy of the settings.
enum class BackupDamage {
  kNone,
  kNoImage,      // there is none (the file was cut short, or the key is gone)
  kBrokenImage,  // it is not 78 bytes of hexadecimal digits
  kWrongCheck,   // it does not match its check
};

struct SettingsFileResult {
  SettingsFileStatus status = SettingsFileStatus::Ok;
  int error = 0;  // errno of the failing call, 0 when there is none
  BackupDamage damage = BackupDamage::kNone;
  bool ok() const { return status == SettingsFileStatus::Ok; }
};

// Reads every key in the reader's order, each through an 80-byte profile
// buffer and SettingFromText, and stores it where it lives: section1 keys in
// the panel value and the record field, the other keys in their record
// field, the seven governor and aggressiveness keys in their image bytes. A
// missing section or key stores 0; no other image byte changes.
// A file that cannot be read, or that holds none of the keys (another
// program's file), stores nothing and says why.
SettingsFileResult ReadSettingsFile(const std::string& path, SettingsRecord& record,
                                    SettingsImage& image,
                                    std::array<int, kPanelKeyCount>& panelValues);

// Copies the panel values into the section1 record fields, then writes every
// key in the writer's order into the file as it stands (created when
// missing) and saves it once, whole or not at all. Keys and sections the
// list does not name stay as they were. A file that is there but cannot be
// read, or is no 8-bit text, is left alone rather than replaced.
SettingsFileResult WriteSettingsFile(const std::string& path, SettingsRecord& record,
                                     const SettingsImage& image,
                                     const std::array<int, kPanelKeyCount>& panelValues);

// The same two on a document already in memory: reading its keys as
// ReadSettingsFile does (NoSettings when it holds none), and setting every
// key as WriteSettingsFile does, without saving.
SettingsFileResult GetSettingsKeys(const IniDocument& doc, SettingsRecord& record,
                                   SettingsImage& image,
                                   std::array<int, kPanelKeyCount>& panelValues);
// The same for the keys the document has; the others keep what they hold.
void GetPresentSettingsKeys(const IniDocument& doc, SettingsRecord& record, SettingsImage& image,
                            std::array<int, kPanelKeyCount>& panelValues);
void SetSettingsKeys(IniDocument& doc, SettingsRecord& record, const SettingsImage& image,
                     const std::array<int, kPanelKeyCount>& panelValues);

}  // namespace velm
