// What sending a set of settings would change on the unit, shown before
// anything is sent: every setting that differs, by its label, with the
// unit's value and the new one, and a button that sends and one that
// does not.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <functional>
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
// Its name in the language installed now.
void NameChangesTable(QTableWidget* table);

// A text said in the language installed when it is asked for.
using LiveText = std::function<QString()>;

class ChangesDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ChangesDialog)

 public:
  // `intro` says what is about to happen; `newColumn` heads the new values
  // ("文件中的值"); `send` names the button that sends ("上传"). Without
  // `send` the dialog only reports, with one button that closes it.
  ChangesDialog(SkinEngine& skin, QWidget* parent, const QString& intro,
             const std::vector<SettingChange>& changes, const QString& newColumn,
             const QString& send);
  // The same with texts made anew when the language changes while the
  // dialog is open.
  ChangesDialog(SkinEngine& skin, QWidget* parent, LiveText intro,
                const std::vector<SettingChange>& changes, LiveText newColumn, LiveText send);

  QTableWidget* Table() const { return table_; }
  QPushButton* SendButton() const { return send_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Every text in the language installed now.
  void Name();

  LiveText intro_, newColumn_, send_text_;
  std::vector<SettingChange> changes_;
  QLabel* text_ = nullptr;
  QTableWidget* table_;
  QPushButton* send_;
  QPushButton* cancel_;
};

}  // namespace velm
