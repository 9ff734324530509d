// The main form's settings-file commands: open a file into the panel and
// the working settings, save them, upload them to the unit after showing
// what changes, and restore a backup; after a firmware upgrade, the offer
// to restore the settings the unit had before it.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "settings_file/backup_store.h"

class QWidget;

namespace velm {

class AppContext;
class CMainFrame;
class PanelControls;

struct BackupContents;

class SettingsFileCommands {
  Q_DECLARE_TR_FUNCTIONS(SettingsFileCommands)

 public:
  SettingsFileCommands(AppContext& context, CMainFrame* frame, PanelControls& panel, QWidget* form);

  void Open();
  void Save();
  void Upload();
  // "恢复备份…": the backups, and the chosen one sent as an upload is.
  void Restore();
  // An upgrade that backed up the unit's settings first has finished: the
  // next time the link comes up, the unit's settings are compared with the
  // backup and its restoring offered when they differ.
  void UpgradeDone(const std::string& backupPath) { upgradeBackup_ = backupPath; }
  void OnConnected();

 private:
  // Sends a whole set of settings the pilot has agreed to, after a backup
  // for `action`: the working settings and the panel take it, and the
  // pilot hears how it went.
  void Send(const BackupContents& contents, BackupAction action, const QString& done,
            const QString& failed);
  void OfferRestore(const std::string& backupPath);
  // The path the pilot chose, or empty (cancelled, or a name too short).
  QString Choose(bool save);

  AppContext& context_;
  CMainFrame* frame_;
  PanelControls& panel_;
  QWidget* form_;
  std::string upgradeBackup_;
};

}  // namespace velm
