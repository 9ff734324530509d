// The setup wizard: thirteen pages shown one at a time over a row of tabs
// that only says where the pilot is, with Previous, Next, Finish and Cancel.
// The pages work on the unit directly; the wizard itself moves the link's
// notifications to the page in front, asks the unit for its live channels
// while the signal monitor is in front, and ends a running direction check
// when it closes.
#pragma once

#include <QDialog>
#include <QRect>
#include <memory>
#include <vector>

#include "controls/framework/dialog_form.h"
#include "link/unit.h"

class QLabel;
class QPushButton;

namespace velm {

class AppContext;
class WizardTabs;
class WizardPage;

class SetupWizard : public QDialog, public LinkSubscriber {
 public:
  SetupWizard(AppContext& context, QWidget* parent);
  ~SetupWizard() override;

  // The page's window is created, hidden, placed and numbered.
  void AddPage(WizardPage* page);
  // Shows page n, sets the link mode for pages 2, 3 and 4, and updates the
  // buttons.
  void ShowPage(int n);
  // Where the page shown stands: the first has no Previous, the last no
  // Next.
  enum class NavPosition { kFirst, kBetween, kLast };
  void UpdateNavButtons(NavPosition position);

  int PageCount() const { return pageCount_; }
  int CurrentPage() const { return current_; }
  WizardPage* Page(int n) const;  // 1-based; null outside
  WizardPage* CurrentPageWindow() const { return Page(current_); }
  WizardTabs* Tabs() const;
  const DialogForm& Form() const { return form_; }
  QRect PageArea() const { return pageArea_; }

  // The line under the pages that says the link to the unit is gone.
  QLabel* LinkLine() const { return linkLine_; }
  // Shows on every page whether the link is there.
  void ShowLinkAlive(bool alive);
  // LinkSubscriber: the loss of the device shows under the pages.
  void OnLinkState(LinkState state) override;

  // Enter (the hidden default button) does nothing.
  void accept() override {}
  // Cancel, Escape and the close box: the direction check ends, the unit is
  // told to be quiet, and the wizard closes.
  void reject() override;

 protected:
  // Another language: the wizard's own texts in it (the pages say theirs).
  void changeEvent(QEvent* event) override;

 private:
  void NameLinkLine();
  void OnInitDialog();
  void OnPrevious();
  void OnNext();
  void OnFinish();
  void EndCheckAndQuiet();

  AppContext& context_;
  DialogForm form_;
  QRect pageArea_;
  int pageCount_ = 0;
  int current_ = 0;
  WizardTabs* tabs_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* finish_ = nullptr;
  QLabel* linkLine_ = nullptr;
  std::vector<WizardPage*> pages_;  // in the order they were added; children of the dialog
  Unit::Subscription subscription_;
};

}  // namespace velm
