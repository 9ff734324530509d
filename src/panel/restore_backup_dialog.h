// The backups of the unit's settings, newest first, with what restoring the
// chosen one would change on the unit; "恢复" chooses it. A damaged backup
// is listed as such and cannot be chosen; "打开备份文件夹" shows the folder.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "link/settings_store.h"
#include "settings_file/backup_store.h"
#include "settings_file/settings_diff.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velm {

class MessageService;
class SkinEngine;

class RestoreBackupDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(RestoreBackupDialog)

 public:
  // `settings` is what the tool knows the unit holds; a backup is compared
  // with what the unit reported, and read over it.
  RestoreBackupDialog(SkinEngine& skin, QWidget* parent, const BackupStore& store,
                      const SettingsStore& settings, MessageService& messages);

  QTableWidget* List() const { return list_; }
  QTableWidget* Changes() const { return changes_; }
  QLabel* Note() const { return note_; }
  QPushButton* RestoreButton() const { return restore_; }
  QPushButton* OpenFolderButton() const { return openFolder_; }
  const std::vector<BackupEntry>& Entries() const { return entries_; }

  // The settings the chosen backup would send; none when none is chosen or
  // it cannot be read.
  const std::optional<SettingsImage>& Chosen() const { return chosen_; }
  // What restoring the chosen backup changes (empty without a comparison).
  const std::vector<SettingChange>& ChosenChanges() const { return chosenChanges_; }
  const std::string& ChosenPath() const;

 protected:
  // Another language: every text of the dialog in it.
  void changeEvent(QEvent* event) override;

 private:
  void NameControls();
  void FillList();
  void OnChosen();

  const SettingsStore& settings_;
  std::vector<BackupEntry> entries_;
  QString folder_;
  QLabel* where_ = nullptr;
  QTableWidget* list_;
  QLabel* note_;
  QTableWidget* changes_;
  QPushButton* restore_;
  QPushButton* openFolder_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::optional<SettingsImage> chosen_;
  std::vector<SettingChange> chosenChanges_;
};

// An action's name as the list shows it.
QString BackupActionText(BackupAction action);

}  // namespace velm
