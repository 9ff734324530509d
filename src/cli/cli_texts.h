// What velm-cli says, in the window's words and in the language the window
// would speak on this desktop: Chinese for a Chinese locale or none, English
// for any other (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
#pragma once

#include <string>

#include "link/port_open.h"
#include "link/firmware_upgrade.h"
#include "link/regular_file.h"
#include "settings_file/setting_names.h"
#include "settings_file/settings_file.h"

namespace velm::cli {

enum class Language { kChinese, kEnglish };

// From the environment's values, by the window's rule (link/locale_language.h).
Language ChooseLanguage(const char* languageList, const char* lcAll, const char* lcMessages,
                        const char* lang);
void SetLanguage(Language language);
Language CurrentLanguage();

enum class Text {
  kNotConnected,
  kNoPort,
  kSeveralPorts,
  kNoAnswer,
  kNothingDiffers,
  kAskSend,
  kNothingSent,
  kNeedsYes,
  kRestored,
  kSettingsRestored,
  kNotTaken,
  kBackupSaved,
  kBackupFailed,
  kWaitingForLoader,
  kAskFlash,
  kMonitorEnded,
  kAskOverwrite,    // "%1" the file
  kNeedsForce,      // "%1" the file
  kNotOverwritten,
  kTargetEmpty,
  kTargetFolder,    // "%1"
  kTargetNotFile,   // "%1"
  kTargetLoop,      // "%1"
  kCannotWatch,
};
const char* Say(Text text);

// A setting's name as the windows show it, in the language chosen; empty
// for a byte no window names.
std::string SettingNameText(std::size_t byte);
// What sending the settings file `path` would do: change nothing, or
// change `changes` settings (the lines that follow say which).
std::string DiffText(const std::string& path, std::size_t changes);
// Where the windows show the settings of `place`, in the language chosen.
std::string PlaceText(SettingPlace place);

// Why the port could not be opened, with the device and what would help.
std::string PortOpenText(const PortOpenResult& result);
// Why a backup cannot be restored, in a few words.
std::string BackupDamageText(BackupDamage damage);
// Why a settings file could not be read or written; empty when it was.
std::string SettingsFileText(const SettingsFileResult& result, const std::string& path);
// Why a firmware file is refused; empty for one that can be sent.
std::string FirmwareFileText(const FileReadResult& result, std::size_t size,
                             const std::string& path);
// What flashing `path` of `bytes` means, before anything is sent: the file,
// its size and packets, the time at 9600 baud, and that no backup is made;
// one line each.
std::string FlashSummary(const std::string& path, std::size_t bytes);
// How an upgrade ended and what to do next.
std::string UpgradeText(const UpgradeEnding& ending);

}  // namespace velm::cli
