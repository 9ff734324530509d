/*
 * Turns the failure codes from the link, firmware upgrade and settings file layers into translated
 * sentences for the pilot. Each function switches on a status enum, and an empty string means
 * nothing went wrong. Cases that carry a system error word it through ErrorText. Most refusals
 * then append a shared tail that says what did not happen: nothing sent, settings unchanged, or
 * the file kept. On non-Windows builds, a port refused for lack of permission is looked at again
 * through LookAtDevice, so NoPermissionText can advise from its owner, group and mode.
 */
#include "panel/error_texts.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "controls/framework/main_window.h"

namespace velm {
namespace {

// Wraps the path in curly quotes so names with spaces stand apart from the surrounding sentence.
QString Path(const QString& path) { return QStringLiteral("“%1”").arg(path); }

}  // namespace

#ifndef _WIN32
// AdviseOnAccess picks the sentence. kUnknown breaks out to a plain sentence, which adds owner,
// group and mode only when the lookup succeeded.
QString NoPermissionText(const QString& device, const DeviceAccess& access) {
  const QString owner = QString::fromLocal8Bit(access.owner.c_str());
  const QString group = QString::fromLocal8Bit(access.group.c_str());
  const QString mode = QString::fromLatin1(ModeText(access.mode).c_str());
  // In the advice cases %2 is used twice in one template, so a single arg call fills both places
  // with the group.
  switch (AdviseOnAccess(access)) {
    case AccessAdvice::kJoinGroup:
      return QCoreApplication::translate(
                 "ErrorTexts",
                 "无法打开端口%1：没有权限。该设备属于%2组：请执行 sudo adduser $USER %2，"
                 "然后重新登录。")
          .arg(device, group);
    case AccessAdvice::kLogInAgain:
      return QCoreApplication::translate(
                 "ErrorTexts",
                 "无法打开端口%1：没有权限。您已加入%2组，但要注销并重新登录后才生效。")
          .arg(device, group);
    case AccessAdvice::kNoGroupHelps:
      return QCoreApplication::translate(
                 "ErrorTexts",
                 "无法打开端口%1：没有权限。该设备（%2:%3，%4）只允许%2读写，加入用户组也无济于事："
                 "请执行 sudo setfacl -m u:$USER:rw %1（重新插拔后失效），"
                 "或为它写一条带 TAG+=\"uaccess\" 的udev规则。")
          .arg(device, owner, group, mode);
    case AccessAdvice::kUnknown:
      break;
  }
  // When access.known is false, the owner, group and mode strings are left out rather than shown.
  if (!access.known) {
    return QCoreApplication::translate("ErrorTexts", "无法打开端口%1：没有权限。").arg(device);
  }
  return QCoreApplication::translate("ErrorTexts", "无法打开端口%1：没有权限（%2:%3，%4）。")
      .arg(device, owner, group, mode);
}
#endif

// Known errno values get short fixed phrases, and 0 is worded as an unknown error. Any other
// value, for example ETIMEDOUT, falls to strerror's text in the local encoding followed by the
// number.
QString ErrorText(int error) {
  switch (error) {
    case 0:
      return QCoreApplication::translate("ErrorTexts", "未知错误");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("ErrorTexts", "没有访问权限");
    case ENOENT:
      return QCoreApplication::translate("ErrorTexts", "文件或设备不存在");
    case ENODEV:
    case ENXIO:
      return QCoreApplication::translate("ErrorTexts", "设备不存在");
    case EBUSY:
      return QCoreApplication::translate("ErrorTexts", "设备正被其他程序使用");
    case EIO:
      return QCoreApplication::translate("ErrorTexts", "输入/输出错误");
    case ENOTTY:
      return QCoreApplication::translate("ErrorTexts", "不是串口设备");
    case EISDIR:
      return QCoreApplication::translate("ErrorTexts", "是一个文件夹");
    case ENOSPC:
      return QCoreApplication::translate("ErrorTexts", "磁盘空间不足");
    case EROFS:
      return QCoreApplication::translate("ErrorTexts", "只读的文件系统");
    case ELOOP:
      return QCoreApplication::translate("ErrorTexts", "符号链接太多");
    case ENAMETOOLONG:
      return QCoreApplication::translate("ErrorTexts", "名称太长");
    case EINVAL:
      return QCoreApplication::translate("ErrorTexts", "参数无效");
    default: break;
  }
  // The first arg fills %1 with strerror's text, and the second fills %2 with the number.
  return QCoreApplication::translate("ErrorTexts", "%1（错误%2）")
      .arg(QString::fromLocal8Bit(std::strerror(error)))
      .arg(error);
}

// kOpened gives an empty string, and kNoPort reuses the main window's not-connected text. The
// line, setup and reader steps name the step that failed. Open failures, and a line step refused
// with ENOTTY, fall through to the per-error advice below.
QString PortOpenText(const PortOpenResult& r) {
  const QString device = QString::fromLocal8Bit(r.device.c_str());
  switch (r.step) {
    case PortStep::kOpened: return {};
    case PortStep::kNoPort:
      return QCoreApplication::translate("MainWindow", kTextNotConnected);
    case PortStep::kOpen: break;
    case PortStep::kLine:
      // ENOTTY while setting line parameters means the device is no serial port, so it takes the
      // open path's "not a serial device" sentence.
      if (r.error == ENOTTY) break;
      return QCoreApplication::translate("ErrorTexts",
                                         "无法设置端口%1的通信参数（9600，8N1）：%2。")
          .arg(device, ErrorText(r.error));
    case PortStep::kSetup:
      return QCoreApplication::translate("ErrorTexts", "无法设置端口%1：%2。")
          .arg(device, ErrorText(r.error));
    case PortStep::kReader:
      return QCoreApplication::translate("ErrorTexts", "无法启动端口%1的接收线程：%2。")
          .arg(device, ErrorText(r.error));
  }
#ifdef _WIN32
  // On Windows every open error gets the same sentence with ErrorText.
  return QCoreApplication::translate("ErrorTexts", "无法打开端口%1：%2。")
      .arg(device, ErrorText(r.error));
#else
  switch (r.error) {
    case EACCES:
    case EPERM:
      // The device is inspected at the moment the message is made, so the advice reflects its
      // current owner, group and mode.
      return NoPermissionText(device, LookAtDevice(r.device));
    case EBUSY:
      return QCoreApplication::translate(
                 "ErrorTexts",
                 "无法打开端口%1：端口正被其他程序使用，请先关闭该程序（如串口终端）。")
          .arg(device);
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return QCoreApplication::translate(
                 "ErrorTexts",
                 "无法打开端口%1：设备不存在。请检查USB数据线是否插好，然后重新选择端口。")
          .arg(device);
    case ENOTTY:
      return QCoreApplication::translate(
                 "ErrorTexts", "无法打开端口%1：这不是串口设备，请在端口列表中选择VELM的端口。")
          .arg(device);
    default:
      return QCoreApplication::translate("ErrorTexts", "无法打开端口%1：%2。")
          .arg(device, ErrorText(r.error));
  }
#endif
}

// size only matters for FileRead::Ok: 0 bytes is refused as no firmware, and any larger size
// passes with an empty string.
QString FirmwareFileText(const FileReadResult& r, std::size_t size, const QString& path) {
  const QString nothing = QCoreApplication::translate("ErrorTexts", "未发送任何数据。");
  switch (r.status) {
    case FileRead::Ok:
      if (size > 0) return {};
      return QCoreApplication::translate("ErrorTexts", "升级文件%1是空的（0字节），不是固件。")
                 .arg(Path(path)) +
             nothing;
    case FileRead::Missing:
      // Missing stands for no file chosen, which is why it has no path and no tail.
      return QCoreApplication::translate("ErrorTexts", "请先打开升级文件！");
    case FileRead::NotRegular:
      return QCoreApplication::translate("ErrorTexts", "%1不是普通文件，不能作为升级文件。")
                 .arg(Path(path)) +
             nothing;
    case FileRead::TooLarge:
      return QCoreApplication::translate("ErrorTexts",
                                         "升级文件%1太大（超过%2 MiB），不是VELM的固件。")
                 .arg(Path(path))
                 .arg(kFirmwareFileLimit >> 20) +
             nothing;
    case FileRead::Failed:
      break;
  }
  // Failed is the only status that reaches here, with the error number that stopped the read.
  return QCoreApplication::translate("ErrorTexts", "无法完整读取升级文件%1：%2。")
             .arg(Path(path), ErrorText(r.error)) +
         nothing;
}

// The icon of an upgrade's ending: information for the upgrade done, a warning for
// one not started, stopped by the pilot or not confirmed at its end, an
// error for one that failed.
MessageService::Icon UpgradeIcon(UpgradeResult result) {
  // kRunning counts as a warning. The failure cases break out, so the error icon after the switch
  // also covers any value not listed.
  switch (result) {
    case UpgradeResult::kComplete:
      return MessageService::Icon::kInformation;
    case UpgradeResult::kRunning:
    case UpgradeResult::kNoFile:
    case UpgradeResult::kInterrupted:
    case UpgradeResult::kEndUnconfirmed:
      return MessageService::Icon::kWarning;
    case UpgradeResult::kNoLoader:
    case UpgradeResult::kHandshakeFailed:
    case UpgradeResult::kBlockUnanswered:
    case UpgradeResult::kBlockRefused:
    case UpgradeResult::kCancelled:
    case UpgradeResult::kEndRefused:
    case UpgradeResult::kLineLost:
      break;
  }
  return MessageService::Icon::kError;
}

// kNone gives an empty string, as does any value outside the switch.
QString BackupDamageText(BackupDamage damage) {
  switch (damage) {
    case BackupDamage::kNone:
      return {};
    case BackupDamage::kNoImage:
      return QCoreApplication::translate("ErrorTexts",
                                         "其中没有完整的设置副本（文件可能被截断）");
    case BackupDamage::kBrokenImage:
      return QCoreApplication::translate("ErrorTexts", "其中的设置副本已残缺");
    case BackupDamage::kWrongCheck:
      return QCoreApplication::translate("ErrorTexts", "其中的设置副本与校验值不符");
  }
  return {};
}

// The tail says the parameters did not change. Unreadable, NotText and WriteFailed share the final
// sentence with ErrorText.
QString SettingsReadText(const SettingsFileResult& r, const QString& path) {
  const QString nothing = QCoreApplication::translate("ErrorTexts", "参数没有改变。");
  switch (r.status) {
    case SettingsFileStatus::Ok: return {};
    case SettingsFileStatus::Missing:
      return QCoreApplication::translate("ErrorTexts", "找不到配置文件%1。").arg(Path(path)) +
             nothing;
    case SettingsFileStatus::NotRegular:
      return QCoreApplication::translate("ErrorTexts", "%1不是普通文件，不能作为配置文件读取。")
                 .arg(Path(path)) +
             nothing;
    case SettingsFileStatus::TooLarge:
      return QCoreApplication::translate("ErrorTexts", "%1太大（超过1 MiB），不是配置文件。")
                 .arg(Path(path)) +
             nothing;
    case SettingsFileStatus::NoSettings:
      return QCoreApplication::translate("ErrorTexts", "%1不是配置文件：其中没有任何参数。")
                 .arg(Path(path)) +
             nothing;
    case SettingsFileStatus::Damaged:
      // The damage reason from BackupDamageText is set inside the sentence as %2.
      return QCoreApplication::translate("ErrorTexts", "备份%1已损坏：%2。它不能恢复。")
                 .arg(Path(path), BackupDamageText(r.damage)) +
             nothing;
    case SettingsFileStatus::Unreadable:
    case SettingsFileStatus::NotText:
    case SettingsFileStatus::WriteFailed:
      break;
  }
  return QCoreApplication::translate("ErrorTexts", "无法读取配置文件%1：%2。")
             .arg(Path(path), ErrorText(r.error)) +
         nothing;
}

// Every status except WriteFailed is worded as a problem with the file already at path, which the
// tail says was left unchanged.
QString SettingsSaveText(const SettingsFileResult& r, const QString& path) {
  const QString kept =
      QCoreApplication::translate("ErrorTexts", "配置文件没有保存，原有文件保持不变。");
  switch (r.status) {
    case SettingsFileStatus::Ok: return {};
    case SettingsFileStatus::NotText:
      return QCoreApplication::translate("ErrorTexts",
                                         "%1不是普通文本文件（例如UTF-16编码），写入会损坏它。")
                 .arg(Path(path)) +
             kept;
    case SettingsFileStatus::NotRegular:
      return QCoreApplication::translate("ErrorTexts", "%1不是普通文件。").arg(Path(path)) + kept;
    case SettingsFileStatus::TooLarge:
      return QCoreApplication::translate("ErrorTexts", "%1太大（超过1 MiB），不是配置文件。")
                 .arg(Path(path)) +
             kept;
    case SettingsFileStatus::Unreadable:
    case SettingsFileStatus::Missing:
    case SettingsFileStatus::NoSettings:
    case SettingsFileStatus::Damaged:
      // Missing, NoSettings and Damaged are treated like Unreadable here, each worded with
      // r.error.
      return QCoreApplication::translate("ErrorTexts", "无法读取已有的文件%1：%2。")
                 .arg(Path(path), ErrorText(r.error)) +
             kept;
    case SettingsFileStatus::WriteFailed:
      break;
  }
  // WriteFailed shows the path without quotes and without the kept tail.
  return QCoreApplication::translate("ErrorTexts", "配置文件保存失败：%1（%2）。")
      .arg(path, ErrorText(r.error));
}

}  // namespace velm
