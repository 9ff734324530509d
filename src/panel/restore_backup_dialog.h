// The backups of the unit's settings, newest first, with which unit each was
// made of and what restoring the chosen one would change on the unit; "恢复"
// chooses it. With "只看这架" (on when the unit on the line is known) only
// that unit's backups are listed. A damaged backup is listed as such and
// cannot be chosen; "打开备份文件夹" shows the folder.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "link/settings_store.h"
#include "settings_file/backup_store.h"
#include "settings_file/settings_diff.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace velm {

class AppContext;

class RestoreBackupDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(RestoreBackupDialog)

 public:
  // `settings` is what the tool knows the unit holds; a backup is compared
  // with what the unit reported, and read over it. `unitIdentity` is the
  // unit on the line; empty when none is, or its port cannot tell.
  RestoreBackupDialog(AppContext& context, QWidget* parent, const BackupStore& store,
                      const SettingsStore& settings, std::string unitIdentity);

  QTableWidget* List() const { return list_; }
  QTableWidget* Changes() const { return changes_; }
  QLabel* Note() const { return note_; }
  QPushButton* RestoreButton() const { return restore_; }
  QPushButton* OpenFolderButton() const { return openFolder_; }
  QCheckBox* OnlyThisUnit() const { return onlyThis_; }
  // Every backup in the folder, listed or not.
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
  QString UnitText(const BackupEntry& entry) const;

  AppContext& context_;
  const SettingsStore& settings_;
  std::string unitIdentity_;
  std::vector<BackupEntry> entries_;
  std::vector<std::size_t> shown_;  // the entries listed, by row
  QString folder_;
  QLabel* where_ = nullptr;
  QCheckBox* onlyThis_;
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
