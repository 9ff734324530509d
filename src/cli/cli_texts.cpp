/*
 * Turns the link core's results (port opening, settings and firmware file reads, upgrade endings)
 * and a set of fixed prompts into messages in Chinese or English. A file-scope language, set by
 * SetLanguage, decides every Pick between the paired strings, so it must be set before any text is
 * built; main does this before anything else. Templates carry the marks %1 to %4, which Replace
 * fills in afterwards. Where a path or device name goes in, it goes in last, so a mark inside the
 * name stays as written.
 */
#include "cli/cli_texts.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "link/device_access.h"
#include "link/locale_language.h"

namespace velm::cli {
namespace {

// Chinese until SetLanguage says otherwise; English() reads it on every call, so a text built
// before SetLanguage comes out in Chinese.
Language g_language = Language::kChinese;

bool English() { return g_language == Language::kEnglish; }

// Both strings are always given and the unused one is dropped; the result is a std::string so
// callers can run Replace on it.
std::string Pick(const char* zh, const char* en) { return English() ? en : zh; }

// Chinese texts wrap the path in full-width curly quotes and English ones in ASCII double quotes;
// the path itself is inserted unchanged.
std::string Quoted(const std::string& path) { return English() ? "\"" + path + "\"" : "“" + path + "”"; }

// Replaces every occurrence of `mark`. The search resumes after the inserted value, so a value
// that contains the mark is not replaced again: Replace("%1 and %1", "%1", "x%1") gives "x%1 and
// x%1" and then stops.
std::string Replace(std::string text, const std::string& mark, const std::string& value) {
  for (std::size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
  return text;
}

// Asks the link core who owns the device and which advice fits, picks the matching template, then
// fills %1 with the device, %2 with the group, %3 with the owner and %4 with the mode text.
std::string NoPermission(const std::string& device) {
  const DeviceAccess access = LookAtDevice(device);
  std::string text;
  switch (AdviseOnAccess(access)) {
    case AccessAdvice::kJoinGroup:
      text = Pick("无法打开端口%1：没有权限。该设备属于%2组：请执行 sudo adduser $USER %2，然后重新登录。",
                  "Cannot open port %1: no permission. The device belongs to the group %2: run "
                  "sudo adduser $USER %2, then log in again.");
      break;
    case AccessAdvice::kLogInAgain:
      text = Pick("无法打开端口%1：没有权限。您已加入%2组，但要注销并重新登录后才生效。",
                  "Cannot open port %1: no permission. You have joined the group %2, but that "
                  "takes effect only after you log out and in again.");
      break;
    case AccessAdvice::kNoGroupHelps:
      text = Pick("无法打开端口%1：没有权限。该设备（%3:%2，%4）只允许%3读写，加入用户组也无济于事："
                  "请执行 sudo setfacl -m u:$USER:rw %1（重新插拔后失效），"
                  "或为它写一条带 TAG+=\"uaccess\" 的udev规则。",
                  "Cannot open port %1: no permission. Only %3 may read and write the device "
                  "(%3:%2, %4), so joining a group does not help: run sudo setfacl -m "
                  "u:$USER:rw %1 (lost when it is plugged in again), or write a udev rule with "
                  "TAG+=\"uaccess\" for it.");
      break;
    case AccessAdvice::kUnknown:
      text = Pick("无法打开端口%1：没有权限。", "Cannot open port %1: no permission.");
      break;
  }
  // A template may lack some of the four marks; Replace then finds nothing and returns the text
  // unchanged, so the same four calls serve every advice.
  text = Replace(text, "%1", device);
  text = Replace(text, "%2", access.group);
  text = Replace(text, "%3", access.owner);
  return Replace(text, "%4", ModeText(access.mode));
}

}  // namespace

// Only an English result from LanguageOfLocale gives English; every other result gives Chinese.
// The four values are passed on exactly as getenv returned them.
Language ChooseLanguage(const char* languageList, const char* lcAll, const char* lcMessages,
                        const char* lang) {
  return LanguageOfLocale(languageList, lcAll, lcMessages, lang) == LocaleLanguage::kEnglish
             ? Language::kEnglish
             : Language::kChinese;
}

void SetLanguage(Language language) { g_language = language; }

// A byte with no SettingName gives an empty string, which marks a setting that no window names.
std::string SettingNameText(std::size_t byte) {
  const SettingName* name = FindSettingName(byte);
  if (!name) return {};
  return English() ? EnglishName(*name) : ChineseName(*name);
}

// Zero changes gets a sentence of its own; one change and several changes differ only in their
// wording. With path "a.txt" and 3 changes, the English text reads: Sending "a.txt" would change 3
// settings on VELM (VELM's value -> the file's):
std::string DiffText(const std::string& path, std::size_t changes) {
  if (changes == 0) {
    return Replace(Pick("发送%1不会改变VELM中的任何设置：文件中的设置与VELM中的相同。",
                        "Sending %1 would change nothing on VELM: its settings are the same as "
                        "VELM's."),
                   "%1", Quoted(path));
  }
  std::string text = changes == 1 ? Pick("发送%1将更改VELM中的1项设置（VELM中的值 -> 文件中的值）：",
                                         "Sending %1 would change 1 setting on VELM (VELM's value "
                                         "-> the file's):")
                                  : Pick("发送%1将更改VELM中的以下%2项设置（VELM中的值 -> "
                                         "文件中的值）：",
                                         "Sending %1 would change %2 settings on VELM (VELM's "
                                         "value -> the file's):");
  // The count goes in before the quoted path, so a "%2" inside the path is not replaced.
  text = Replace(text, "%2", std::to_string(changes));
  return Replace(text, "%1", Quoted(path));
}

std::string PlaceText(SettingPlace place) {
  return English() ? EnglishPlaceName(place) : ChinesePlaceName(place);
}
Language CurrentLanguage() { return g_language; }

// Returns string literals, which live for the whole run, so callers may keep the pointer.
// kAskOverwrite, kNeedsForce, kTargetFolder, kTargetNotFile and kTargetLoop still contain "%1",
// and the caller must fill it in.
const char* Say(Text text) {
  const bool en = English();
  switch (text) {
    case Text::kNotConnected:
      return en ? "VELM is not connected!" : "VELM尚未连接！";
    case Text::kCannotWatch:
      return en ? "The serial ports cannot be followed on this system."
                : "这个系统上无法跟踪串口的变化。";
    case Text::kNoPort:
      return en ? "No port of a VELM found: plug the cable in, or name the port with -p."
                : "没有找到VELM的端口：请插上数据线，或用 -p 指定端口。";
    case Text::kSeveralPorts:
      return en ? "There are several ports; name one with -p:" : "有多个端口，请用 -p 指定其中一个：";
    case Text::kNoAnswer:
      return en ? "VELM does not answer. Check that it is powered and has passed its self-test."
                : "VELM没有应答。请检查VELM是否通电并通过了自检。";
    case Text::kNothingDiffers:
      return en ? "The settings in the file are the same as those in VELM; nothing was sent."
                : "配置文件中的设置与VELM中的相同，没有发送任何数据。";
    case Text::kAskSend:
      return en ? "Send these changes to VELM? [y/N] " : "把这些更改发送到VELM？[y/N] ";
    case Text::kAskOverwrite:
      return en ? "%1 is there already. Overwrite it? [y/N] " : "%1已存在。覆盖它吗？[y/N] ";
    case Text::kNeedsForce:
      return en ? "%1 is there already, and there is no terminal to ask on: add --force to "
                  "overwrite it. Nothing was written."
                : "%1已存在，且没有可以询问的终端：覆盖请加 --force。没有写入任何数据。";
    case Text::kNotOverwritten:
      return en ? "Nothing was written." : "没有写入任何数据。";
    case Text::kTargetEmpty:
      return en ? "The backup needs a file name: the path is empty."
                : "备份需要一个文件名：路径是空的。";
    case Text::kTargetFolder:
      return en ? "%1 is a folder: give the name of a file in it."
                : "%1是一个文件夹：请给出其中的一个文件名。";
    case Text::kTargetNotFile:
      return en ? "%1 is no regular file (a device or a pipe): a backup is written only to a "
                  "regular file."
                : "%1不是普通文件（设备或管道）：备份只写入普通文件。";
    case Text::kTargetLoop:
      return en ? "%1 is a symbolic link that leads nowhere (a loop, or too many links)."
                : "%1是无法到达目标的符号链接（循环或层次太多）。";
    case Text::kNothingSent:
      return en ? "Nothing was sent." : "没有发送任何数据。";
    case Text::kNeedsYes:
      return en ? "No terminal to ask on: add --yes to send. Nothing was sent."
                : "没有可以询问的终端：确认发送请加 --yes。没有发送任何数据。";
    case Text::kRestored:
      return en ? "Backup restored!" : "备份已恢复！";
    case Text::kSettingsRestored:
      return en ? "Settings restored!" : "设置已恢复！";
    case Text::kNotTaken:
      return en ? "VELM did not take these settings (in brackets what it holds now):"
                : "VELM没有接受这些设置（括号中是它现在的值）：";
    case Text::kBackupSaved:
      return en ? "Backup saved: " : "备份已保存：";
    case Text::kBackupFailed:
      return en ? "The backup of VELM's settings could not be saved to "
                : "VELM当前设置的备份无法保存到";
    case Text::kWaitingForLoader:
      return en ? "Waiting for VELM's loader (power VELM up again if it does not start)..."
                : "等待VELM的引导程序（若没有开始，请给VELM重新通电）…";
    case Text::kAskFlash:
      return en ? "Upgrade VELM's firmware with this file? [y/N] "
                : "用这个文件升级VELM的固件？[y/N] ";
    case Text::kMonitorEnded:
      return en ? "The link to VELM is gone." : "与VELM的连接已断开。";
  }
  // Reached only for a value outside the listed enumerators, for example one cast from an integer.
  return "";
}

// Sorts first by the step that failed and then by errno. kOpened gives an empty string and kNoPort
// gives the not-connected text. Failures at the line, setup or reader step report the strerror
// text, except ENOTTY at the line step, which falls through to the errno switch.
std::string PortOpenText(const PortOpenResult& r) {
  const std::string& device = r.device;
  // Copied at once, because strerror may reuse its buffer on a later call.
  const std::string reason = std::strerror(r.error);
  switch (r.step) {
    case PortStep::kOpened:
      return {};
    case PortStep::kNoPort:
      return Say(Text::kNotConnected);
    case PortStep::kOpen:
      break;
    case PortStep::kLine:
      // ENOTTY while the line is being set up means the device is no terminal. It breaks out to
      // the errno switch and is reported as "not a serial device" instead of as a setup error.
      if (r.error == ENOTTY) break;
      [[fallthrough]];
    case PortStep::kSetup:
    case PortStep::kReader:
      return Replace(Replace(Pick("无法设置端口%1：%2。", "Cannot set up port %1: %2."), "%1", device),
                     "%2", reason);
  }
  std::string text;
  // Permission errors get the full group or ACL advice from NoPermission. A busy port, a missing
  // device and a device that is not a tty each get a hint. Any other errno is shown as its
  // strerror text.
  switch (r.error) {
    case EACCES:
    case EPERM:
      return NoPermission(device);
    case EBUSY:
      text = Pick("无法打开端口%1：端口正被其他程序使用，请先关闭该程序（如串口终端）。",
                  "Cannot open port %1: another program is using it; close that program (a "
                  "serial terminal, say) first.");
      break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
      text = Pick("无法打开端口%1：设备不存在。请检查USB数据线是否插好。",
                  "Cannot open port %1: no such device. Check that the USB cable is plugged in.");
      break;
    case ENOTTY:
    case EISDIR:
      text = Pick("无法打开端口%1：这不是串口设备。", "Cannot open port %1: it is not a serial device.");
      break;
    default:
      // %2 is filled before the device goes in at %1, so a "%2" inside the device name is left
      // alone.
      text = Replace(Pick("无法打开端口%1：%2。", "Cannot open port %1: %2."), "%2", reason);
      break;
  }
  return Replace(text, "%1", device);
}

// kNone gives an empty string. The phrases have no closing stop because SettingsFileText inserts
// them mid-sentence at %2.
std::string BackupDamageText(BackupDamage damage) {
  switch (damage) {
    case BackupDamage::kNone:
      return {};
    case BackupDamage::kNoImage:
      return Pick("其中没有完整的设置副本（文件可能被截断）",
                  "it holds no whole copy of the settings (the file may have been cut short)");
    case BackupDamage::kBrokenImage:
      return Pick("其中的设置副本已残缺", "its copy of the settings is broken");
    case BackupDamage::kWrongCheck:
      return Pick("其中的设置副本与校验值不符", "its copy of the settings does not match its check");
  }
  return {};
}

// Ok gives an empty string, which callers can test for. Unreadable and WriteFailed fill %2 with
// strerror(r.error), and Damaged fills it with BackupDamageText. The quoted path goes in last.
std::string SettingsFileText(const SettingsFileResult& r, const std::string& path) {
  std::string text;
  switch (r.status) {
    case SettingsFileStatus::Ok:
      return {};
    case SettingsFileStatus::Missing:
      text = Pick("找不到配置文件%1。", "There is no settings file %1.");
      break;
    case SettingsFileStatus::NotRegular:
      text = Pick("%1不是普通文件，不能作为配置文件读取。",
                  "%1 is not a regular file and cannot be read as a settings file.");
      break;
    case SettingsFileStatus::TooLarge:
      text = Pick("%1太大，不是配置文件。", "%1 is too large to be a settings file.");
      break;
    case SettingsFileStatus::NoSettings:
      text = Pick("%1中没有任何VELM设置。", "%1 holds no VELM settings.");
      break;
    case SettingsFileStatus::NotText:
      text = Pick("%1不是普通文本文件，写入会损坏它。",
                  "%1 is not a plain text file; writing would damage it.");
      break;
    case SettingsFileStatus::Unreadable:
      text = Replace(Pick("无法读取配置文件%1：%2。", "Cannot read settings file %1: %2."), "%2",
                     std::strerror(r.error));
      break;
    case SettingsFileStatus::WriteFailed:
      text = Replace(Pick("配置文件保存失败：%1（%2）。", "Saving the settings file failed: %1 (%2)."),
                     "%2", std::strerror(r.error));
      break;
    case SettingsFileStatus::Damaged:
      text = Replace(Pick("备份%1已损坏：%2。它不能恢复，没有发送任何数据。",
                          "The backup %1 is damaged: %2. It cannot be restored; nothing was sent."),
                     "%2", BackupDamageText(r.damage));
      break;
  }
  return Replace(text, "%1", Quoted(path));
}

// A successful read is still refused when `size` is 0. Statuses not listed here take the default
// branch and report strerror(r.error). Every refusal ends with the nothing-sent sentence, appended
// after the marks are filled; the English tail starts with a space and the Chinese one does not.
std::string FirmwareFileText(const FileReadResult& r, std::size_t size, const std::string& path) {
  std::string text;
  switch (r.status) {
    case FileRead::Ok:
      if (size > 0) return {};
      text = Pick("升级文件%1是空的（0字节），不是固件。", "The firmware file %1 is empty (0 bytes).");
      break;
    case FileRead::Missing:
      text = Pick("找不到升级文件%1。", "There is no firmware file %1.");
      break;
    case FileRead::NotRegular:
      text = Pick("%1不是普通文件，不能作为升级文件。", "%1 is not a regular file, so no firmware.");
      break;
    case FileRead::TooLarge:
      text = Pick("%1太大，不是VELM的固件。", "%1 is too large to be VELM's firmware.");
      break;
    default:
      text = Replace(Pick("无法读取升级文件%1：%2。", "Cannot read the firmware file %1: %2."), "%2",
                     std::strerror(r.error));
      break;
  }
  return Replace(text, "%1", Quoted(path)) + Pick("未发送任何数据。", " Nothing was sent.");
}

namespace {

// "约1分12秒" without the "约": whole seconds, rounded up.
std::string Duration(double ms) {
  // Never below one second, so 0 ms reads "1 s". Values are rounded up, so 1500 ms gives 2 s and
  // 59001 ms gives 60 s.
  const long seconds = std::max(1L, static_cast<long>(std::ceil(ms / 1000.0)));
  const std::string s = std::to_string(seconds % 60);
  // Under a minute only seconds are shown. From 60 s on, minutes and the remaining seconds are
  // shown: 72000 ms gives "1 min 12 s" and 60000 ms gives "1 min 0 s".
  if (seconds < 60) return Replace(Pick("%1秒", "%1 s"), "%1", std::to_string(seconds));
  return Replace(Replace(Pick("%1分%2秒", "%1 min %2 s"), "%1", std::to_string(seconds / 60)), "%2",
                 s);
}

}  // namespace

std::string FlashSummary(const std::string& path, std::size_t bytes) {
  std::string text = Pick(
      "固件文件：%1\n大小：%2字节（%3个数据包）\n预计用时：约%4（9600波特）\n"
      "不会备份VELM的设置：要备份，请先运行 velm-cli backup。",
      "Firmware file: %1\nSize: %2 bytes (%3 packets)\n"
      "Expected time: about %4 (9600 baud)\n"
      "No backup of VELM's settings is made: run velm-cli backup first for one.");
  // The path last: a "%2" in a file's name stays as it is.
  text = Replace(text, "%2", std::to_string(bytes));
  // The "9600 baud" in both templates is literal text; PacketsFor and WireTimeMs supply only the
  // numbers.
  text = Replace(text, "%3", std::to_string(PacketsFor(bytes)));
  text = Replace(text, "%4", Duration(WireTimeMs(bytes)));
  return Replace(text, "%1", path);
}

// kRunning gives an empty string. Several cases return their own finished text early. The others
// build a template whose %1 (block), %2 (packets) and %3 (tries) are filled in at the end.
std::string UpgradeText(const UpgradeEnding& e) {
  // Appended to the failures after which VELM stays in its loader. The English form begins with a
  // space because it follows a finished sentence.
  const std::string again = Pick("VELM仍在引导程序中，请重新升级。",
                                 " VELM is still in its loader: run the upgrade again.");
  // Progress as "block of packets", used by the cancelled, line-lost and interrupted endings. It
  // is built on every call, even when unused.
  const std::string sent = Replace(
      Replace(Pick("已发送%1/%2个数据包", "%1 of %2 packets sent"), "%1", std::to_string(e.block)),
      "%2", std::to_string(e.packets));
  std::string text;
  switch (e.result) {
    case UpgradeResult::kRunning:
      return {};
    case UpgradeResult::kNoFile:
      return Pick("请先打开升级文件！", "Open a firmware file first!");
    case UpgradeResult::kNoLoader:
      return Pick(
          "VELM的引导程序没有应答，固件没有改变。请检查数据线和端口，给VELM重新通电，然后重新升级"
          "。",
          "VELM's loader did not answer; the firmware is unchanged. Check the cable and the "
          "port, power VELM up again, then run the upgrade again.");
    case UpgradeResult::kHandshakeFailed:
      return Pick(
          "握手失败：VELM发来了数据，但不是引导程序的应答，固件没有改变。请给VELM重新通电，然后重新"
          "升级。",
          "Handshake failed: VELM sent data, but not its loader's answer; the firmware is "
          "unchanged. Power VELM up again, then run the upgrade again.");
    // Both this template and the refused one use all three marks, which are filled after the
    // switch.
    case UpgradeResult::kBlockUnanswered:
      text = Pick("升级超时：第%1个数据包（共%2个）发送了%3次，VELM都没有应答。",
                  "Upgrade timed out: packet %1 of %2 went out %3 times and VELM never answered.") +
             again;
      break;
    case UpgradeResult::kBlockRefused:
      text = Pick("接收错误：VELM拒收了第%1个数据包（共%2个），共发送了%3次。",
                  "Receive error: VELM refused packet %1 of %2, sent %3 times.") +
             again;
      break;
    case UpgradeResult::kCancelled:
      return Replace(Pick("传输已被VELM取消（%1）。", "VELM cancelled the transfer (%1)."), "%1",
                     sent) +
             again;
    // This template has no %1, so the Replace for the block number changes nothing here.
    case UpgradeResult::kEndRefused:
      text = Pick("全部%2个数据包已传输，但VELM拒绝了传输结束（共发送了%3次）。",
                  "All %2 packets went through, but VELM refused the end of the transfer (sent %3 "
                  "times).") +
             again;
      break;
    case UpgradeResult::kEndUnconfirmed:
      text = Pick(
          "全部%"
          "2个数据包已传输，但VELM没有确认传输结束。请给VELM重新通电并连接；若连接不上，请重新升级"
          "。",
          "All %2 packets went through, but VELM did not confirm the end of the transfer. "
          "Power VELM up again and connect; if it does not connect, run the upgrade again.");
      break;
    // If the loader never answered, the firmware cannot have changed. Otherwise the progress goes
    // into the text, since VELM may be left in its loader.
    case UpgradeResult::kLineLost:
      if (!e.inLoader) {
        return Pick("与VELM的连接已断开，固件没有改变。请插好数据线，然后重新升级。",
                    "The link to VELM is gone; the firmware is unchanged. Plug the cable in, then "
                    "run the upgrade again.");
      }
      return Replace(
          Pick("升级中与VELM的连接断开了（%"
               "1）。VELM可能仍在引导程序中：请插好数据线，然后重新升级。",
               "The link to VELM went away during the upgrade (%1). VELM may still be in "
               "its loader: plug the cable in, then run the upgrade again."),
          "%1", sent);
    // Same split as for a lost line: without an answer from the loader nothing was changed; with
    // one, the progress is shown and `again` is appended.
    case UpgradeResult::kInterrupted:
      if (!e.inLoader) {
        return Pick("升级已中断：VELM的引导程序还没有应答过，固件没有改变。请给VELM重新通电。",
                    "The upgrade was interrupted: VELM's loader had not answered yet; the firmware "
                    "is unchanged. Power VELM up again.");
      }
      return Replace(Pick("升级已中断（%1）。", "The upgrade was interrupted (%1)."), "%1", sent) +
             again;
    case UpgradeResult::kComplete:
      text =
          Pick("固件更新完成！VELM已确认收到全部%2个数据包。可用 velm-cli info 查看新固件的版本。",
               "Firmware upgrade complete! VELM confirmed all %2 packets. velm-cli info shows "
               "the new firmware's version.");
      break;
  }
  // All three values are numbers, so none can bring in a mark. With block 5, packets 120 and tries
  // 3, kBlockUnanswered reads: packet 5 of 120 went out 3 times.
  text = Replace(text, "%1", std::to_string(e.block));
  text = Replace(text, "%2", std::to_string(e.packets));
  return Replace(text, "%3", std::to_string(e.tries));
}

}  // namespace velm::cli
