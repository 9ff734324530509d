// What sending a set of settings would change on the unit, shown before
// anything is sent: every setting that differs, by its label, with the
// unit's value and the new one, and a button that sends and one that
// does not.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <vector>

#include "settings_file/settings_diff.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velm {

class SkinEngine;

// The changes into a table of three columns: the setting, the unit's value
// and the new value under `newColumn`.
void ShowChanges(QTableWidget* table, const std::vector<SettingChange>& changes,
                 const QString& newColumn);
// A table for ShowChanges, named for the screen reader.
QTableWidget* MakeChangesTable(QWidget* parent);

class ChangesDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ChangesDialog)

 public:
  // `intro` says what is about to happen; `newColumn` heads the new values
  // ("文件中的值"); `send` names the button that sends ("上传"). Without
  // `send` the dialog only reports, with one button that closes it.
  ChangesDialog(SkinEngine& skin, QWidget* parent, const QString& intro,
             const std::vector<SettingChange>& changes, const QString& newColumn,
             const QString& send);

  QTableWidget* Table() const { return table_; }
  QPushButton* SendButton() const { return send_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QTableWidget* table_;
  QPushButton* send_;
  QPushButton* cancel_;
};

}  // namespace velm
