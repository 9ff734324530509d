// The advanced settings dialog over its model: gains, acceleration and
// braking, dead bands, tail compensation, the aggressiveness coefficient,
// the AUX function and condition, the head-speed governor and the
// collective-compensation zero. Most values take effect on "确定"; the two
// lists and the zero reset act at once. While it is open it takes the
// link's notifications and follows what the unit reports.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "controls/framework/dialog_form.h"
#include "controls/framework/link_listener.h"
#include "models/advanced_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;

namespace velm {

class AppContext;
class CInfoTip;

class CAdvancedDlg : public QDialog, public LinkListener {
 public:
  CAdvancedDlg(AppContext& context, QWidget* parent);
  ~CAdvancedDlg() override;

  const DialogForm& Form() const { return form_; }
  // The value the dialog holds for edit box `editId`.
  int Field(int editId) const;
  int GovernorMode() const { return model_.GovernorMode(); }
  int AuxIndex() const { return model_.AuxIndex(); }
  int ConditionIndex() const { return model_.ConditionIndex(); }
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
  // The dialog's controls by name.
  struct Controls {
    std::vector<QLineEdit*> edits;  // in the order of AdvancedEdits()
    QComboBox* aux = nullptr;
    QComboBox* condition = nullptr;
    QPushButton* zeroReset = nullptr;
    QRadioButton* governorOff = nullptr;
    QRadioButton* governorOn = nullptr;
    QPushButton* governorReset = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
  };

  // The two help signs, on the dialog or on its scrolled page.
  void PaintHelpSigns(QPainter& painter) const;
  void BindControls();
  void OnInitDialog();
  // Every field into its box; from a reload (`reload`), not into a box the
  // pilot is typing in.
  void ShowFields(bool reload = false);
  void ShowGovernor();
  bool ReadAll();

  AppContext& context_;
  AdvancedModel model_;
  DialogForm form_;
  Controls controls_;
  QLabel* linkLine_ = nullptr;
  bool scrolled_ = false;
  bool accepting_ = false;  // "确定" is reading the boxes (a message may be open)
  CInfoTip* tips_ = nullptr;
  QPixmap tipIcon_;
  QImage help_;
};

}  // namespace velm
