// What velm-cli says, in the window's words: Chinese, or English when the
// environment asks for it (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
#pragma once

#include <string>

#include "link/port_open.h"
#include "link/firmware_upgrade.h"
#include "link/regular_file.h"
#include "settings_file/settings_file.h"

namespace velm::cli {

enum class Language { kChinese, kEnglish };

// From the environment's values: the first of LANGUAGE's list, else the first
// set of the others; "en…" is English, anything else Chinese (the window's
// default).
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
  kNotTaken,
  kBackupSaved,
  kBackupFailed,
  kWaitingForLoader,
  kAskFlash,
  kMonitorEnded,
};
const char* Say(Text text);

// Why the port could not be opened, with the device and what would help.
std::string PortOpenText(const PortOpenResult& result);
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
