#include "wizard/setup_wizard_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "controls/framework/app_context.h"
#include "controls/framework/link_listener.h"
#include "controls/framework/screen_fit.h"
#include "wizard/collective_page.h"
#include "wizard/correction_page.h"
#include "wizard/mounting_page.h"
#include "wizard/pirouette_page.h"
#include "wizard/receiver_page.h"
#include "wizard/servo_direction_page.h"
#include "wizard/servo_trim_page.h"
#include "wizard/servo_type_page.h"
#include "wizard/signal_monitor_page.h"
#include "wizard/swash_limit_page.h"
#include "wizard/swash_type_page.h"
#include "wizard/tail_page.h"
#include "wizard/transmitter_page.h"
#include "wizard/wizard_tab_ctrl.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr int kSkinDialog = 218;
constexpr int kSkinTabs = 214;
constexpr int kPageMonitor = 3;

// Where the wizard says the link is gone: between "上一步" and "下一步".
constexpr TemplateFont kTemplateFont = TemplateFont::kTahoma10;
constexpr QRect kLinkLineAt(120, 281, 295, 12);

}  // namespace

CSetupWizardDlg::CSetupWizardDlg(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  form_.MakeWith(kIdWizardTabs, [](QWidget* host) -> QWidget* { return new CWizardTabCtrl(host); });
  form_.Build(this, WizardTemplate());
  tabs_ = form_.Bind<CWizardTabCtrl>(kIdWizardTabs);
  cancel_ = form_.Bind<QPushButton>(kIdWizardCancel);
  previous_ = form_.Bind<QPushButton>(kIdWizardPrevious);
  next_ = form_.Bind<QPushButton>(kIdWizardNext);
  finish_ = form_.Bind<QPushButton>(kIdWizardFinish);
  connect(previous_, &QPushButton::clicked, this, &CSetupWizardDlg::OnPrevious);
  connect(next_, &QPushButton::clicked, this, &CSetupWizardDlg::OnNext);
  connect(finish_, &QPushButton::clicked, this, &CSetupWizardDlg::OnFinish);
  finish_->setFocusPolicy(Qt::ClickFocus);
  connect(cancel_, &QPushButton::clicked, this, &CSetupWizardDlg::reject);
  OnInitDialog();
  // Tab goes through the page in front first, then along the buttons at the
  // bottom from left to right.
  // Qt orders only controls that take the focus.
  const std::initializer_list<QWidget*> buttons = {cancel_, previous_, next_, finish_};
  QWidget* last = previousInFocusChain();
  while (last != this && (last->focusPolicy() == Qt::NoFocus ||
                          std::find(buttons.begin(), buttons.end(), last) != buttons.end()))
    last = last->previousInFocusChain();
  for (QWidget* b : buttons) {
    if (last != this) QWidget::setTabOrder(last, b);
    last = b;
  }
  FitDialogToScreen(this, AvailableArea(this));
}

CSetupWizardDlg::~CSetupWizardDlg() = default;

CWizardTabCtrl* CSetupWizardDlg::Tabs() const {
  return tabs_;
}

WizardPage* CSetupWizardDlg::Page(int n) const {
  return n >= 1 && n <= static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(n - 1)]
                                                         : nullptr;
}

void CSetupWizardDlg::OnInitDialog() {
  context_.skin().SkinWindow(this, kSkinDialog);
  CWizardTabCtrl* tabs = Tabs();
  context_.skin().SkinWindow(tabs, kSkinTabs);
  // The tabs go in first, so that the height of their row is known; the
  // first one inserted is the selected one.
  for (std::size_t i = 0; i < kWizardPageCount; ++i) {
    tabs->InsertItem(static_cast<int>(i), TemplateText(WizardPages()[i].tab));
  }
  // The pages fill the display area below the tab row.
  pageArea_ = tabs->DisplayRect().adjusted(2, 2, -2, -2).translated(tabs->pos());

  // Every page exists from here on, and the timers of those that have one
  // run while they are hidden.
  AddPage(new CStep1(context_, this));
  AddPage(new CStep2(context_, this));
  AddPage(new CStep3(context_, this));
  AddPage(new CStep4(context_, this));
  AddPage(new CStep6(context_, this));
  AddPage(new CStep7(context_, this));
  AddPage(new CStep8(context_, this));
  AddPage(new CStep9(context_, this));
  AddPage(new CStep10(context_, this));
  AddPage(new CStep11(context_, this));
  AddPage(new CStep13(context_, this));
  AddPage(new CStep12(context_, this));
  AddPage(new CStep14(context_, this));

  // Between the buttons at the bottom: the wizard works without the unit,
  // but the pilot sees that nothing reaches it.
  linkLine_ = new QLabel(
      QCoreApplication::translate("CSetupWizardDlg", "VELM尚未连接！更改不会发送到陀螺仪。"), this);
  linkLine_->setObjectName("linkLine");
  linkLine_->setAccessibleName(linkLine_->text());
  linkLine_->setAlignment(Qt::AlignCenter);
  linkLine_->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
  linkLine_->setGeometry(DluToPixelsX(kLinkLineAt.x(), kTemplateFont),
                         DluToPixelsY(kLinkLineAt.y(), kTemplateFont),
                         DluToPixelsX(kLinkLineAt.width(), kTemplateFont),
                         DluToPixelsY(kLinkLineAt.height(), kTemplateFont));
  ShowLinkAlive(LinkAlive(context_.unit()));
  ShowPage(1);
}

void CSetupWizardDlg::ShowLinkAlive(bool alive) {
  linkLine_->setVisible(!alive);
  for (WizardPage* page : pages_) page->ShowLinkAlive(alive);
}

void CSetupWizardDlg::AddPage(WizardPage* page) {
  page->hide();
  page->Create();
  // The loss of the device reaches the page in front; the whole wizard
  // shows it.
  page->SetLinkLostHandler([this] { ShowLinkAlive(false); });
  page->setGeometry(pageArea_);
  pages_.push_back(page);
  ++pageCount_;
}

void CSetupWizardDlg::ShowPage(int n) {
  Unit& unit = context_.unit();
  for (int k = 1; k <= pageCount_; ++k) {
    WizardPage* page = Page(k);
    if (k != n) {
      page->hide();
      continue;
    }
    page->show();
    context_.router().SetNotifyWindow(page);
    // The unit streams its live channels exactly while the signal monitor
    // is in front: entering it asks for them, entering a neighbour stops them.
    if (n == kPageMonitor) {
      unit.StreamStatus();
    } else if (n == kPageMonitor - 1 || n == kPageMonitor + 1) {
      unit.Quiet();
    }
  }
  if (n >= pageCount_) {
    current_ = pageCount_;
    UpdateNavButtons(NavPosition::kLast);
  } else if (n <= 1) {
    current_ = 1;
    UpdateNavButtons(NavPosition::kFirst);
  } else {
    UpdateNavButtons(NavPosition::kBetween);
  }
}

void CSetupWizardDlg::UpdateNavButtons(NavPosition position) {
  for (QPushButton* b : {cancel_, previous_, next_, finish_}) b->setEnabled(true);
  if (position == NavPosition::kFirst) previous_->setEnabled(false);
  if (position == NavPosition::kLast) next_->setEnabled(false);
}

void CSetupWizardDlg::OnPrevious() {
  --current_;
  ShowPage(current_);
  Tabs()->SetCurSel(current_ - 1);
}

void CSetupWizardDlg::OnNext() {
  ++current_;
  ShowPage(current_);
  Tabs()->SetCurSel(current_ - 1);
}

void CSetupWizardDlg::EndCheckAndQuiet() {
  // Whether or not the pirouette page started a direction check, it ends
  // here; then the unit is asked for nothing further.
  Unit& unit = context_.unit();
  unit.StopPirouetteCheck();
  unit.Quiet();
}

void CSetupWizardDlg::OnFinish() {
  context_.messages().Message(
      this, QCoreApplication::translate("CSetupWizardDlg", "调机向导完成！"));
  EndCheckAndQuiet();
  done(QDialog::Accepted);
}

void CSetupWizardDlg::reject() {
  if (!isVisible() && result() != 0) return;  // already closed by Finish
  EndCheckAndQuiet();
  QDialog::reject();
}

}  // namespace velm
