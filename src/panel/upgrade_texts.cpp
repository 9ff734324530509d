/*
 * Builds the translatable texts the main window shows around a firmware upgrade: the confirmation
 * before it starts, the question when the window is closed mid-transfer, and one message for each
 * way the upgrade can end. Every text goes through QCoreApplication::translate in the
 * "UpgradeTexts" context, so translations are keyed on the source strings, and editing one
 * detaches its translation. Packet counts and the time estimate come from PacketsFor and
 * WireTimeMs. Endings are read from an UpgradeEnding's result, block, packets, tries and inLoader
 * fields.
 */
#include "panel/upgrade_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace velm {
namespace {

// "已发送3/157个数据包": how far the transfer got.
QString Sent(const UpgradeEnding& e) {
  // Here block is read as the number of packets sent so far; the kCancelled, kLineLost and
  // kInterrupted texts embed this phrase.
  return QCoreApplication::translate("UpgradeTexts", "已发送%1/%2个数据包")
      .arg(e.block)
      .arg(e.packets);
}

}  // namespace

QString DurationText(double ms) {
  // Rounds up to whole seconds and never shows less than one: 0 ms gives "1秒", and 72400 ms gives
  // ceil(72.4)=73, then 73/60=1 and 73%60=13.
  const long seconds = std::max(1L, static_cast<long>(std::ceil(ms / 1000.0)));
  // Only under a minute uses the seconds-only form; 59001 ms rounds to 60 and falls through to
  // minutes with a zero remainder.
  if (seconds < 60) return QCoreApplication::translate("UpgradeTexts", "%1秒").arg(seconds);
  return QCoreApplication::translate("UpgradeTexts", "%1分%2秒")
      .arg(seconds / 60)
      .arg(seconds % 60);
}

QString UpgradeQuestion(const QString& fileName, std::size_t bytes, UpgradeBackup backup) {
  QString note;
  // No default: an UpgradeBackup value added without a case here leaves the note empty.
  switch (backup) {
    case UpgradeBackup::kMade:
      note = QCoreApplication::translate("UpgradeTexts", "开始前，VELM当前的设置会先保存为备份。");
      break;
    case UpgradeBackup::kNoSettings:
      note = QCoreApplication::translate(
          "UpgradeTexts", "VELM的设置还没有读取过，所以不会备份：要备份，请先按“连接”。");
      break;
    case UpgradeBackup::kNoBackups:
      note = QCoreApplication::translate("UpgradeTexts", "不会备份VELM的设置。");
      break;
  }
  return QCoreApplication::translate(
             "UpgradeTexts",
             "用这个文件升级VELM的固件吗？\n\n文件：%1\n大小：%2字节（%3个数据包）\n"
             "预计用时：约%4（9600波特）\n\n%5")
      // In one go: a "%2" in the file's name stays as it is.
      .arg(fileName, QString::number(static_cast<qulonglong>(bytes)),
           QString::number(PacketsFor(bytes)), DurationText(WireTimeMs(bytes)), note);
}

QString UpgradeQuitQuestion(bool handshakeDone, int packetsSent, int packets) {
  // Before the handshake no packet has gone out, so no count is shown.
  if (!handshakeDone) {
    return QCoreApplication::translate(
        "UpgradeTexts", "固件升级正在等待VELM的引导程序应答。现在退出会中断升级。\n\n仍要退出吗？");
  }
  return QCoreApplication::translate("UpgradeTexts",
                                     "固件升级正在进行（已发送%1/%2个数据包）。现在退出会中断升级，"
                                     "VELM将停留在引导程序中，需要重新升级。\n\n仍要退出吗？")
      .arg(packetsSent)
      .arg(packets);
}

QString UpgradeText(const UpgradeEnding& e) {
  // Appended straight after texts that already end in punctuation; it goes only where the unit is
  // left waiting in its loader.
  const QString again =
      QCoreApplication::translate("UpgradeTexts", "VELM仍在引导程序中，请重新升级。");
  switch (e.result) {
    // The empty text is what callers get while the upgrade still runs, as the header promises.
    case UpgradeResult::kRunning:
      return {};
    case UpgradeResult::kNoFile:
      return QCoreApplication::translate("UpgradeTexts", "请先打开升级文件！");
    case UpgradeResult::kNoLoader:
      return QCoreApplication::translate(
          "UpgradeTexts",
          "VELM的引导程序没有应答，固件没有改变。请检查数据线和端口，"
          "给VELM重新通电，然后重新升级。");
    case UpgradeResult::kHandshakeFailed:
      return QCoreApplication::translate(
          "UpgradeTexts",
          "握手失败：VELM发来了数据，但不是引导程序的应答，固件没有改变。"
          "请给VELM重新通电，然后重新升级。");
    case UpgradeResult::kBlockUnanswered:
      return QCoreApplication::translate(
                 "UpgradeTexts", "升级超时：第%1个数据包（共%2个）发送了%3次，VELM都没有应答。")
                 .arg(e.block)
                 .arg(e.packets)
                 .arg(e.tries) +
             again;
    case UpgradeResult::kBlockRefused:
      return QCoreApplication::translate(
                 "UpgradeTexts", "接收错误：VELM拒收了第%1个数据包（共%2个），共发送了%3次。")
                 .arg(e.block)
                 .arg(e.packets)
                 .arg(e.tries) +
             again;
    case UpgradeResult::kCancelled:
      return QCoreApplication::translate("UpgradeTexts", "传输已被VELM取消（%1）。").arg(Sent(e)) +
             again;
    case UpgradeResult::kEndRefused:
      return QCoreApplication::translate(
                 "UpgradeTexts", "全部%1个数据包已传输，但VELM拒绝了传输结束（共发送了%2次）。")
                 .arg(e.packets)
                 .arg(e.tries) +
             again;
    case UpgradeResult::kEndUnconfirmed:
      return QCoreApplication::translate("UpgradeTexts",
                                         "全部%1个数据包已传输，但VELM没有确认传输结束。"
                                         "请给VELM重新通电并连接；若连接不上，请重新升级。")
          .arg(e.packets);
    case UpgradeResult::kLineLost:
      // inLoader false means the loader never answered, so the firmware text says nothing changed
      // and no count is given.
      if (!e.inLoader) {
        return QCoreApplication::translate(
            "UpgradeTexts", "与VELM的连接已断开，固件没有改变。请插好数据线，然后重新升级。");
      }
      return QCoreApplication::translate("UpgradeTexts",
                                         "升级中与VELM的连接断开了（%1）。VELM可能仍在引导程序中："
                                         "请插好数据线，然后重新升级。")
          .arg(Sent(e));
    case UpgradeResult::kInterrupted:
      if (!e.inLoader) {
        return QCoreApplication::translate(
            "UpgradeTexts",
            "升级已中断：VELM的引导程序还没有应答过，固件没有改变。请给VELM重新通电。");
      }
      return QCoreApplication::translate("UpgradeTexts", "升级已中断（%1）。").arg(Sent(e)) + again;
    case UpgradeResult::kComplete:
      return QCoreApplication::translate(
                 "UpgradeTexts",
                 "固件更新完成！VELM已确认收到全部%1个数据包。请按“连接”重新连接VELM。")
          .arg(e.packets);
  }
  // Reached only by a value outside the enumerators, such as a cast integer; every case above
  // returns.
  return {};
}

}  // namespace velm
