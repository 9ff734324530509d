/*
 * Decides whether a backup is due and writes it through the app's backup store, labelled with the
 * unit's identity and name. When writing fails, the pilot decides whether the action goes on.
 */
#include "panel/backup_guard.h"

#include <QFile>
#include <ctime>

#include "controls/framework/app_context.h"
#include "panel/error_texts.h"

namespace velm {

bool BackupGuard::WouldSave(AppContext& context, BackupAction action) {
  const Unit& unit = context.unit();
  if (!context.backups().Enabled() || !unit.Settings().HasReport()) return false;
  // A firmware upgrade is backed up even with the port closed; every other action needs the port
  // open.
  return action == BackupAction::kFirmware || unit.PortOpen();
}

BackupOutcome BackupGuard::Before(AppContext& context, QWidget* parent, BackupAction action) {
  const Unit& unit = context.unit();
  const BackupStore& store = context.backups();
  if (!WouldSave(context, action)) return {};
  // Which unit it is, so that the list of backups can tell the pilot's
  // helicopters apart.
  BackupUnit of;
  of.identity = context.unitIdentity(unit.Device());
  of.name = context.unitName(of.identity).toStdString();
  const BackupResult saved = store.Save(action, unit.Settings().Reported(),
                                        unit.FirmwareVersion(), std::time(nullptr), of);
  if (saved.ok()) return {true, saved.path};
  // The failing file's path, or the backup folder when no path came back, converted from the file
  // system's encoding.
  const QString where = QFile::decodeName(
      (saved.path.empty() ? store.Folder() : saved.path).c_str());
  const bool goOn = context.messages().Ask(
      parent, tr("VELM当前设置的备份无法保存到%1（%2）。\n\n"
                 "不备份也继续吗？选择“否”则不发送任何数据。")
                  .arg(where, ErrorText(saved.file.error)));
  // Going on after a failure reports no backup path.
  return {goOn, {}};
}

}  // namespace velm
