// The main form's settings-file commands: open a file into the settings the
// tool shows (marked until they reach the unit), save what it shows, upload
// it to the unit after showing what changes, and restore a backup; after a
// firmware upgrade, the offer to restore the settings the unit had before
// it. Whatever goes to the unit goes through the verified transfer.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "link/settings_image.h"
#include "settings_file/backup_store.h"

class QWidget;

namespace velm {

class AppContext;
class MainWindow;
class TransferRunner;

class SettingsFileCommands {
  Q_DECLARE_TR_FUNCTIONS(SettingsFileCommands)

 public:
  SettingsFileCommands(AppContext& context, MainWindow* frame, TransferRunner& runner,
                       QWidget* form);

  void Open();
  void Save();
  void Upload();
  // "恢复备份…": the backups, and the chosen one sent as an upload is.
  void Restore();
  // An upgrade that backed up the unit's settings first has finished: the
  // next time the link comes up (in this run or the next), the unit's
  // settings are compared with the backup and its restoring offered when
  // they differ. The offer is made once.
  void UpgradeDone(const std::string& backupPath);
  void OnConnected();

 private:
  void OfferRestore(const std::string& backupPath);
  // The path the pilot chose, or empty (cancelled, or a name too short).
  QString Choose(bool save);

  AppContext& context_;
  MainWindow* frame_;
  TransferRunner& runner_;
  QWidget* form_;
};

}  // namespace velm
