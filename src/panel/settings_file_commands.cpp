#include "panel/settings_file_commands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <utility>
#include <vector>

#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/changes_dialog.h"
#include "panel/error_texts.h"
#include "panel/restore_backup_dialog.h"
#include "panel/transfer_runner.h"
#include "settings_file/settings_diff.h"
#include "settings_file/settings_file.h"
#include "settings_file/settings_path.h"

namespace velm {
namespace {

TransferRunner::Words UploadWords() {
  return {QCoreApplication::translate("MainForm", "配置文件上传完成！"),
          QCoreApplication::translate("MainForm",
                                      "VELM尚未连接，配置文件没有上传：没有发送任何数据。"
                                      "请先连接VELM。"),
          QCoreApplication::translate("SettingsFileCommands",
                                      "配置文件中的设置与VELM中的相同，没有发送任何数据。")};
}

TransferRunner::Words RestoreWords(const QString& done) {
  return {done,
          QCoreApplication::translate(
              "SettingsFileCommands",
              "VELM尚未连接，备份没有恢复：没有发送任何数据。请先连接VELM。"),
          QCoreApplication::translate("SettingsFileCommands",
                                      "备份与VELM中的设置相同，没有发送任何数据。")};
}

}  // namespace

SettingsFileCommands::SettingsFileCommands(AppContext& context, MainWindow* frame,
                                           TransferRunner& runner, QWidget* form)
    : context_(context), frame_(frame), runner_(runner), form_(form) {}

QString SettingsFileCommands::Choose(bool save) {
  MessageService& messages = context_.messages();
  const QString filter = QCoreApplication::translate("MainForm", "配置文件 (*.ini)|*.ini||");
  const QString path =
      save ? messages.SaveFile(form_, filter,
                               QCoreApplication::translate("MainForm", "保存配置文件"))
           : messages.OpenFile(form_, filter,
                               QCoreApplication::translate("MainForm", "选择配置文件"));
  if (path.isEmpty()) return {};
  if (IsSettingsPathTooShort(path.toLocal8Bit().toStdString())) {
    messages.Message(form_, QCoreApplication::translate("MainForm", "文件名太短，请重新选择"));
    return {};
  }
  return path;
}

void SettingsFileCommands::Open() {
  const QString path = Choose(false);
  if (path.isEmpty()) return;
  SettingsStore& store = context_.unit().Settings();
  // Read over what the tool shows: a file that cannot be read, or is none
  // of ours, changes nothing at all.
  SettingsImage target;
  const SettingsFileResult r =
      ReadSettingsTarget(path.toLocal8Bit().toStdString(), store.Values(), /*whole=*/false, target);
  if (!r.ok()) {
    context_.messages().Message(form_, SettingsReadText(r, path), MessageService::Icon::kError);
    return;
  }
  // Nothing goes to the unit: the file's values are asked for, shown and
  // marked until "上传配置文件" or a change sends them.
  store.AskAll(target);
}

void SettingsFileCommands::Save() {
  const QString chosen = Choose(true);
  if (chosen.isEmpty()) return;
  const std::string path = SettingsSavePath(chosen.toLocal8Bit().toStdString());
  const SettingsFileResult r = WriteSettingsValues(path, context_.unit().Settings().Values());
  if (!r.ok()) {
    // The file on disk is as it was; the pilot has to know the settings are
    // not in it.
    context_.messages().Message(form_, SettingsSaveText(r, QString::fromLocal8Bit(path.c_str())),
                                MessageService::Icon::kError);
  }
}

void SettingsFileCommands::Upload() {
  const Unit& unit = context_.unit();
  const SettingsStore& store = unit.Settings();
  const SettingsImage target = store.Values();
  // What the unit holds is known once it has sent its settings: the pilot
  // sees what would change and chooses, and what it had goes into a backup.
  if (unit.Connected() && store.HasReport()) {
    const std::vector<SettingChange> changes = CompareImages(store.Reported(), target);
    if (!changes.empty()) {
      const auto count = changes.size();
      ChangesDialog confirm(
          context_.skin(), form_,
          [count] { return tr("上传配置文件将更改VELM中的以下%1项设置：").arg(count); },
          changes, [] { return tr("文件中的值"); }, [] { return tr("上传"); });
      if (context_.messages().Exec(confirm) != QDialog::Accepted) return;
    }
  }
  runner_.Run(target, BackupAction::kUpload, UploadWords());
}

void SettingsFileCommands::Restore() {
  const SettingsStore& store = context_.unit().Settings();
  const Unit& unit = context_.unit();
  RestoreBackupDialog choose(context_, form_, context_.backups(), store,
                             unit.Connected() ? context_.unitIdentity(unit.Device()) : std::string());
  if (context_.messages().Exec(choose) != QDialog::Accepted || !choose.Chosen()) return;
  runner_.Run(*choose.Chosen(), BackupAction::kRestore, RestoreWords(tr("备份已恢复！")));
}

void SettingsFileCommands::UpgradeDone(const std::string& backupPath) {
  // Kept in the configuration, so that quitting before the unit is back
  // does not lose the offer.
  context_.settings().SetPendingRestore(QFile::decodeName(backupPath.c_str()));
}

void SettingsFileCommands::OnConnected() {
  const QString pending = context_.settings().PendingRestore();
  if (pending.isEmpty() || !context_.unit().Settings().HasReport()) return;
  // Made once: answered or not, it is not made again.
  context_.settings().SetPendingRestore(QString());
  // After the connect has finished its work: the offer is a dialog of its own.
  QTimer::singleShot(0, form_, [this, path = std::string(QFile::encodeName(pending))] {
    OfferRestore(path);
  });
}

void SettingsFileCommands::OfferRestore(const std::string& backupPath) {
  const Unit& unit = context_.unit();
  if (!unit.Connected()) return;
  SettingsImage target;
  const SettingsFileResult read =
      ReadSettingsTarget(backupPath, unit.Settings().Reported(), /*whole=*/true, target);
  if (!read.ok()) {
    context_.messages().Message(
        form_,
        tr("固件升级前的备份无法读取：%1")
            .arg(SettingsReadText(read, QFile::decodeName(backupPath.c_str()))),
        MessageService::Icon::kError);
    return;
  }
  const std::vector<SettingChange> changes = CompareImages(unit.Settings().Reported(), target);
  if (changes.empty()) return;
  ChangesDialog offer(
      context_.skin(), form_,
      [] {
        return tr("固件升级后，VELM中的设置与升级前的备份不同（新固件可能已恢复出厂设置）。"
                  "恢复升级前的设置吗？");
      },
      changes, [] { return tr("备份中的值"); }, [] { return tr("恢复"); });
  offer.setObjectName(QStringLiteral("restoreAfterUpgradeDialog"));
  if (context_.messages().Exec(offer) != QDialog::Accepted) return;
  runner_.Run(target, BackupAction::kRestore, RestoreWords(tr("升级前的设置已恢复！")));
}

}  // namespace velm
