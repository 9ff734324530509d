// The advanced settings dialog over its model: gains, acceleration and
// braking, dead bands, tail compensation, the aggressiveness coefficient,
// the AUX function and condition, the head-speed governor and the
// collective-compensation zero. Most values take effect on "确定"; the two
// lists and the zero reset act at once. While it is open it follows what the
// unit reports.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "controls/framework/dialog_form.h"
#include "link/unit.h"
#include "models/advanced_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace velm {

class AppContext;
class InfoTip;

class AdvancedDialog : public QDialog, public LinkSubscriber {
 public:
  AdvancedDialog(AppContext& context, QWidget* parent);
  ~AdvancedDialog() override;

  const DialogForm& Form() const { return form_; }
  // The value the dialog holds for edit box `editId`.
  int Field(int editId) const;
  int GovernorMode() const { return model_.GovernorMode(); }
  int AuxIndex() const { return model_.AuxIndex(); }
  int ConditionIndex() const { return model_.ConditionIndex(); }
  InfoTip* Tips() const { return tips_; }

  // OK: every box read and checked in its order; the first failure shows
  // its message and keeps the dialog open with nothing written or sent.
  void accept() override;

  // Every field from the store into its box, but the box the pilot is
  // typing in.
  void ReloadFromStore();

  // LinkSubscriber: what the unit reports shows in the boxes; the loss of
  // the device is shown on the dialog.
  void OnSettings(const SettingsChange& change) override;
  void OnLinkState(LinkState state) override;
  // The line that says the link to the unit is gone.
  QLabel* LinkLine() const { return linkLine_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Another language: every text of the dialog in it, tips included.
  void changeEvent(QEvent* event) override;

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
  void SetGovernorOnText(const char* source);
  // The lists' entries, the link line, and each box's tip and range, in
  // the language installed now.
  void NameControls();
  bool ReadAll();

  AppContext& context_;
  AdvancedModel model_;
  DialogForm form_;
  Controls controls_;
  QLabel* linkLine_ = nullptr;
  bool scrolled_ = false;
  QScrollArea* scroll_ = nullptr;
  const char* governorOnText_ = nullptr;  // what "转速标定开启" says now, by its source
  bool accepting_ = false;  // "确定" is reading the boxes (a message may be open)
  InfoTip* tips_ = nullptr;
  QPixmap tipIcon_;
  QImage help_;
  Unit::Subscription subscription_;
};

}  // namespace velm
