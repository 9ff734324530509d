// The backups of the unit's settings, newest first, with what restoring the
// chosen one would change on the unit; "恢复" chooses it.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "settings_file/backup_store.h"
#include "settings_file/settings_diff.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velm {

class SkinEngine;

// What reading a backup gave: the settings to send and the panel's values.
struct BackupContents {
  SettingsRecord record;
  SettingsImage image;  // as it would be sent
  std::array<int, kPanelKeyCount> values{};
};

// Reads a backup over the settings the tool holds now.
SettingsFileResult ReadBackupContents(const std::string& path, const SettingsRecord& record,
                                      const SettingsImage& image, BackupContents& contents);

class RestoreBackupDlg : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(RestoreBackupDlg)

 public:
  // `held` is what the unit holds, none when the tool has not had its
  // settings; `record` and `image` what the tool holds.
  RestoreBackupDlg(SkinEngine& skin, QWidget* parent, const BackupStore& store,
                   const std::optional<SettingsImage>& held, const SettingsRecord& record,
                   const SettingsImage& image);

  QTableWidget* List() const { return list_; }
  QTableWidget* Changes() const { return changes_; }
  QLabel* Note() const { return note_; }
  QPushButton* RestoreButton() const { return restore_; }
  const std::vector<BackupEntry>& Entries() const { return entries_; }

  // The chosen backup, read; none when none is chosen or it cannot be read.
  const std::optional<BackupContents>& Chosen() const { return chosen_; }
  // What restoring the chosen backup changes (empty without a comparison).
  const std::vector<SettingChange>& ChosenChanges() const { return chosenChanges_; }
  const std::string& ChosenPath() const;

 private:
  void FillList();
  void OnChosen();

  const std::optional<SettingsImage>& held_;
  const SettingsRecord& record_;
  const SettingsImage& image_;
  std::vector<BackupEntry> entries_;
  QTableWidget* list_;
  QLabel* note_;
  QTableWidget* changes_;
  QPushButton* restore_;
  std::optional<BackupContents> chosen_;
  std::vector<SettingChange> chosenChanges_;
};

// An action's name as the list shows it.
QString BackupActionText(BackupAction action);

}  // namespace velm
