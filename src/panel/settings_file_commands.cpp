#include "panel/settings_file_commands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <utility>
#include <vector>

#include "controls/framework/app_context.h"
#include "controls/framework/main_frame.h"
#include "panel/backup_guard.h"
#include "panel/changes_dlg.h"
#include "panel/error_texts.h"
#include "panel/panel_controls.h"
#include "panel/restore_backup_dlg.h"
#include "settings_file/settings_diff.h"
#include "settings_file/settings_file.h"
#include "settings_file/settings_path.h"

namespace velm {

SettingsFileCommands::SettingsFileCommands(AppContext& context, CMainFrame* frame,
                                           PanelControls& panel, QWidget* form)
    : context_(context), frame_(frame), panel_(panel), form_(form) {}

QString SettingsFileCommands::Choose(bool save) {
  MessageService& messages = context_.messages();
  const QString filter = QCoreApplication::translate("CDorvanView", "配置文件 (*.ini)|*.ini||");
  const QString path =
      save ? messages.SaveFile(form_, filter,
                               QCoreApplication::translate("CDorvanView", "保存配置文件"))
           : messages.OpenFile(form_, filter,
                               QCoreApplication::translate("CDorvanView", "选择配置文件"));
  if (path.isEmpty()) return {};
  if (IsSettingsPathTooShort(path.toLocal8Bit().toStdString())) {
    messages.Message(form_, QCoreApplication::translate("CDorvanView", "文件名太短，请重新选择"));
    return {};
  }
  return path;
}

void SettingsFileCommands::Open() {
  const QString path = Choose(false);
  if (path.isEmpty()) return;
  std::array<int, kPanelValueCount> values = panel_.Values();
  Unit& unit = context_.unit();
  // Read into copies: a file that cannot be read, or is none of ours,
  // changes nothing at all.
  SettingsRecord record = unit.record;
  SettingsImage image = unit.image;
  const SettingsFileResult r =
      ReadSettingsFile(path.toLocal8Bit().toStdString(), record, image, values);
  if (!r.ok()) {
    context_.messages().Message(form_, SettingsReadText(r, path));
    return;
  }
  // Nothing goes to the unit: the record and the panel take the file's
  // values, and only the governor and aggressiveness bytes of the image.
  unit.record = record;
  unit.image = image;
  panel_.SetValues(values);
}

void SettingsFileCommands::Save() {
  const QString chosen = Choose(true);
  if (chosen.isEmpty()) return;
  const std::string path = SettingsSavePath(chosen.toLocal8Bit().toStdString());
  const std::array<int, kPanelValueCount> values = panel_.Values();
  const SettingsFileResult r =
      WriteSettingsFile(path, context_.unit().record, context_.unit().image, values);
  if (!r.ok()) {
    // The file on disk is as it was; the pilot has to know the settings are
    // not in it.
    context_.messages().Message(form_, SettingsSaveText(r, QString::fromLocal8Bit(path.c_str())));
  }
}

void SettingsFileCommands::Upload() {
  Unit& unit = context_.unit();
  // Without an open port nothing would reach the unit: say so rather than
  // report an upload that did not happen.
  if (!unit.port.IsOpen()) {
    context_.messages().Message(
        form_, QCoreApplication::translate("CDorvanView",
                                           "VELM尚未连接，配置文件没有上传：没有发送任何数据。"
                                           "请先连接VELM。"));
    return;
  }
  const SettingsImage sent = ImageToSend(unit.record, unit.image);
  // What the unit holds is known once it has sent its settings: the pilot
  // sees what would change and chooses, and what it had goes into a backup.
  if (unit.held) {
    const std::vector<SettingChange> changes = CompareImages(*unit.held, sent);
    if (changes.empty()) {
      context_.messages().Message(form_, tr("配置文件中的设置与VELM中的相同，没有发送任何数据。"),
                                  MessageService::Icon::kInformation);
      return;
    }
    ChangesDlg confirm(context_.skin(), form_,
                       tr("上传配置文件将更改VELM中的以下%1项设置：").arg(changes.size()),
                       changes, tr("文件中的值"), tr("上传"));
    if (context_.messages().Exec(confirm) != QDialog::Accepted) return;
    if (!BackupGuard::Before(context_, form_, BackupAction::kUpload).goOn) return;
  }
  frame_->SetProgressPosition(0);
  unit.image = sent;
  frame_->SetProgressPosition(100);
  const bool done = unit.SendSettings();
  context_.messages().Message(
      form_, done ? QCoreApplication::translate("CDorvanView", "配置文件上传完成！")
                  : QCoreApplication::translate(
                        "CDorvanView", "配置文件上传失败：数据没有写入端口。请重新连接后再试。"));
  frame_->SetProgressPosition(0);
}

void SettingsFileCommands::Restore() {
  Unit& unit = context_.unit();
  RestoreBackupDlg choose(context_.skin(), form_, context_.backups(), unit.held, unit.record,
                          unit.image);
  if (context_.messages().Exec(choose) != QDialog::Accepted || !choose.Chosen()) return;
  const BackupContents contents = *choose.Chosen();
  if (!unit.port.IsOpen()) {
    context_.messages().Message(
        form_, tr("VELM尚未连接，备份没有恢复：没有发送任何数据。请先连接VELM。"));
    return;
  }
  if (unit.held && CompareImages(*unit.held, contents.image).empty()) {
    context_.messages().Message(form_, tr("备份与VELM中的设置相同，没有发送任何数据。"),
                                MessageService::Icon::kInformation);
    return;
  }
  Send(contents, BackupAction::kRestore, tr("备份已恢复！"),
       tr("备份恢复失败：数据没有写入端口。请重新连接后再试。"));
}

void SettingsFileCommands::OnConnected() {
  if (upgradeBackup_.empty() || !context_.unit().held) return;
  // After the connect has finished its work: the offer is a dialog of its own.
  QTimer::singleShot(0, form_, [this, path = std::exchange(upgradeBackup_, {})] {
    OfferRestore(path);
  });
}

void SettingsFileCommands::OfferRestore(const std::string& backupPath) {
  Unit& unit = context_.unit();
  if (!unit.held || !unit.port.IsOpen()) return;
  BackupContents contents;
  const SettingsFileResult read =
      ReadBackupContents(backupPath, unit.record, unit.image, contents);
  if (!read.ok()) {
    context_.messages().Message(
        form_, tr("固件升级前的备份无法读取：%1")
                   .arg(SettingsReadText(read, QFile::decodeName(backupPath.c_str()))));
    return;
  }
  const std::vector<SettingChange> changes = CompareImages(*unit.held, contents.image);
  if (changes.empty()) return;
  ChangesDlg offer(context_.skin(), form_,
                   tr("固件升级后，VELM中的设置与升级前的备份不同（新固件可能已恢复出厂设置）。"
                      "恢复升级前的设置吗？"),
                   changes, tr("备份中的值"), tr("恢复"));
  offer.setObjectName(QStringLiteral("restoreAfterUpgradeDialog"));
  if (context_.messages().Exec(offer) != QDialog::Accepted) return;
  Send(contents, BackupAction::kRestore, tr("升级前的设置已恢复！"),
       tr("备份恢复失败：数据没有写入端口。请重新连接后再试。"));
}

void SettingsFileCommands::Send(const BackupContents& contents, BackupAction action,
                                const QString& done, const QString& failed) {
  if (!BackupGuard::Before(context_, form_, action).goOn) return;
  Unit& unit = context_.unit();
  unit.record = contents.record;
  unit.image = contents.image;
  panel_.SetValues(contents.values);
  const bool sent = unit.SendSettings();
  context_.messages().Message(form_, sent ? done : failed,
                              sent ? MessageService::Icon::kInformation
                                   : MessageService::Icon::kWarning);
}

}  // namespace velm
