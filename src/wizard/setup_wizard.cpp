#include "wizard/setup_wizard.h"

#include <QEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "controls/framework/app_context.h"
#include "controls/framework/guide_window.h"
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
#include "wizard/wizard_tabs.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr int kPageMonitor = 3;

// Where the wizard says the link is gone: between "上一步" and "下一步".
constexpr TemplateFont kTemplateFont = TemplateFont::kTahoma10;
constexpr QRect kLinkLineAt(120, 281, 295, 12);

}  // namespace

SetupWizard::SetupWizard(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  form_.MakeWith(kIdWizardTabs, [](QWidget* host) -> QWidget* { return new WizardTabs(host); });
  form_.Build(this, WizardTemplate());
  tabs_ = form_.Bind<WizardTabs>(kIdWizardTabs);
  cancel_ = form_.Bind<QPushButton>(kIdWizardCancel);
  previous_ = form_.Bind<QPushButton>(kIdWizardPrevious);
  next_ = form_.Bind<QPushButton>(kIdWizardNext);
  finish_ = form_.Bind<QPushButton>(kIdWizardFinish);
  connect(previous_, &QPushButton::clicked, this, &SetupWizard::OnPrevious);
  connect(next_, &QPushButton::clicked, this, &SetupWizard::OnNext);
  connect(finish_, &QPushButton::clicked, this, &SetupWizard::OnFinish);
  finish_->setFocusPolicy(Qt::ClickFocus);
  connect(cancel_, &QPushButton::clicked, this, &SetupWizard::reject);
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
  // F1 opens the guide at the page in front.
  InstallGuideKey(this, [this] {
    int shown = 0;
    for (int k = 1; k <= pageCount_; ++k) {
      if (!Page(k)->isHidden()) shown = k;
    }
    return QString::fromLatin1(GuideWizardPage(shown));
  });
}

SetupWizard::~SetupWizard() = default;

WizardTabs* SetupWizard::Tabs() const {
  return tabs_;
}

WizardPage* SetupWizard::Page(int n) const {
  return n >= 1 && n <= static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(n - 1)]
                                                         : nullptr;
}

void SetupWizard::OnInitDialog() {
  context_.skin().SkinWindow(this, kSkinDialog);
  WizardTabs* tabs = Tabs();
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
  AddPage(new TransmitterPage(context_, this));
  AddPage(new ReceiverPage(context_, this));
  AddPage(new SignalMonitorPage(context_, this));
  AddPage(new MountingPage(context_, this));
  AddPage(new ServoTypePage(context_, this));
  AddPage(new SwashTypePage(context_, this));
  AddPage(new ServoDirectionPage(context_, this));
  AddPage(new ServoTrimPage(context_, this));
  AddPage(new SwashLimitPage(context_, this));
  AddPage(new CollectivePage(context_, this));
  AddPage(new TailPage(context_, this));
  AddPage(new CorrectionPage(context_, this));
  AddPage(new PirouettePage(context_, this));

  // Between the buttons at the bottom: the wizard works without the unit,
  // but the pilot sees that nothing reaches it.
  linkLine_ = new QLabel(this);
  linkLine_->setObjectName("linkLine");
  NameLinkLine();
  linkLine_->setAlignment(Qt::AlignCenter);
  linkLine_->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
  linkLine_->setGeometry(DluToPixelsX(kLinkLineAt.x(), kTemplateFont),
                         DluToPixelsY(kLinkLineAt.y(), kTemplateFont),
                         DluToPixelsX(kLinkLineAt.width(), kTemplateFont),
                         DluToPixelsY(kLinkLineAt.height(), kTemplateFont));
  ShowLinkAlive(context_.unit().LinkAlive());
  subscription_ = context_.unit().Subscribe(*this);
  ShowPage(1);
}

void SetupWizard::NameLinkLine() {
  linkLine_->setText(
      QCoreApplication::translate("SetupWizard", "VELM尚未连接！更改不会发送到陀螺仪。"));
  linkLine_->setAccessibleName(linkLine_->text());
}

void SetupWizard::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && linkLine_) {
    form_.Retranslate();
    for (std::size_t i = 0; i < kWizardPageCount; ++i) {
      tabs_->SetItemText(static_cast<int>(i), TemplateText(WizardPages()[i].tab));
    }
    NameLinkLine();
  }
  QDialog::changeEvent(event);
}

void SetupWizard::OnLinkState(LinkState state) {
  if (state == LinkState::kLost || state == LinkState::kClosed) ShowLinkAlive(false);
  if (state == LinkState::kConnected) ShowLinkAlive(true);
}

void SetupWizard::ShowLinkAlive(bool alive) {
  linkLine_->setVisible(!alive);
  for (WizardPage* page : pages_) page->ShowLinkAlive(alive);
}

void SetupWizard::AddPage(WizardPage* page) {
  page->hide();
  page->Create();
  page->setGeometry(pageArea_);
  pages_.push_back(page);
  ++pageCount_;
}

void SetupWizard::ShowPage(int n) {
  Unit& unit = context_.unit();
  for (int k = 1; k <= pageCount_; ++k) {
    WizardPage* page = Page(k);
    if (k != n) {
      page->hide();
      continue;
    }
    page->show();
    page->RefreshNow();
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

void SetupWizard::UpdateNavButtons(NavPosition position) {
  for (QPushButton* b : {cancel_, previous_, next_, finish_}) b->setEnabled(true);
  if (position == NavPosition::kFirst) previous_->setEnabled(false);
  if (position == NavPosition::kLast) next_->setEnabled(false);
}

void SetupWizard::OnPrevious() {
  --current_;
  ShowPage(current_);
  Tabs()->SetCurSel(current_ - 1);
}

void SetupWizard::OnNext() {
  ++current_;
  ShowPage(current_);
  Tabs()->SetCurSel(current_ - 1);
}

void SetupWizard::EndCheckAndQuiet() {
  // Whether or not the pirouette page started a direction check, it ends
  // here; then the unit is asked for nothing further.
  Unit& unit = context_.unit();
  unit.StopPirouetteCheck();
  unit.Quiet();
}

void SetupWizard::OnFinish() {
  context_.messages().Message(this, QCoreApplication::translate("SetupWizard", "调机向导完成！"),
                              MessageService::Icon::kInformation);
  EndCheckAndQuiet();
  done(QDialog::Accepted);
}

void SetupWizard::reject() {
  if (!isVisible() && result() != 0) return;  // already closed by Finish
  EndCheckAndQuiet();
  QDialog::reject();
}

}  // namespace velm
