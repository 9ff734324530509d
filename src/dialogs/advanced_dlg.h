// The advanced settings dialog: gains, acceleration and braking, dead bands,
// tail compensation, the aggressiveness coefficient, the AUX function and
// condition, the head-speed governor and the collective-compensation zero.
// Most values take effect on "确定"; the two lists and the zero reset act at
// once. While it is open it takes the link's notifications and follows what
// the unit reports.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <map>

#include "controls/framework/dialog_form.h"
#include "controls/framework/link_listener.h"

class QLabel;
class QPainter;

namespace velm {

class AppContext;
class CInfoTip;

class CAdvancedDlg : public QDialog, public LinkListener {
 public:
  CAdvancedDlg(AppContext& context, QWidget* parent);
  ~CAdvancedDlg() override;

  const DialogForm& Form() const { return form_; }
  int Field(int editId) const;
  int GovernorMode() const { return governorMode_; }
  int AuxIndex() const { return auxIndex_; }
  int ConditionIndex() const { return conditionIndex_; }
  CInfoTip* Tips() const { return tips_; }

  // OK: every box read and checked in its order; the first failure shows
  // its message and keeps the dialog open with nothing written or sent.
  void accept() override;

  // The record from the image (but AuxFunction and the receiver type), the
  // record-backed fields from the record, and every field into its box.
  void ReloadFromRecord();

  // LinkListener: a frame answering the last request reloads the dialog
  // and quiets the unit; the loss of the device is shown on the dialog.
  void OnUnitFrame(const ReceivedFrame& received) override;
  void OnLinkLost(unsigned portNumber) override;
  // The line that says the link to the unit is gone.
  QLabel* LinkLine() const { return linkLine_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The two help signs, on the dialog or on its scrolled page.
  void PaintHelpSigns(QPainter& painter) const;
  bool scrolled_ = false;
  void OnInitDialog();
  void ShowFields();
  void ShowGovernor();
  void OnAuxChanged(int index);
  void OnConditionChanged(int index);
  void OnZeroReset();
  void OnGovernorReset();
  bool ReadAll();

  AppContext& context_;
  DialogForm form_;
  QLabel* linkLine_ = nullptr;
  std::map<int, int> fields_;  // edit id -> value
  int auxIndex_ = 0;
  int conditionIndex_ = 0;
  int governorMode_ = 0;
  CInfoTip* tips_ = nullptr;
  QPixmap tipIcon_;
  QImage help_;
};

}  // namespace velm
