#include "wizard/pirouette_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

// Ticks a few times a second, so the count changes within a quarter of a
// second of each whole second.
constexpr int kTickMs = 250;

}  // namespace

PirouettePage::PirouettePage(AppContext& context, QWidget* parent)
    : WizardPage(context, 226, parent), model_(context.unit()) {
  AddPicture(229, {500, 10});
  AddPicture(240, {10, 420});  // the 40-second banner
}

void PirouettePage::OnInitDialog() {
  check_ = form_.Bind<QPushButton>(kIdPirouetteCheck);
  direction_ = form_.Bind<QPushButton>(kIdPirouetteDirection);
  countdown_ = form_.Bind<QLabel>(kIdPirouetteCountdown);
  QFont bold = countdown_->font();
  bold.setBold(true);
  countdown_->setFont(bold);
  countdown_->hide();
  tick_ = new QTimer(this);
  tick_->setObjectName(QStringLiteral("countdownTick"));
  tick_->setInterval(kTickMs);
  connect(tick_, &QTimer::timeout, this, [this] { ShowSecondsLeft(); });
  ShowDirection();
  // The direction is flipped only while the check shows it.
  direction_->setEnabled(false);
  connect(check_, &QPushButton::clicked, this, [this] { OnCheck(); });
  connect(direction_, &QPushButton::clicked, this, [this] {
    model_.FlipDirection();
    ShowDirection();
  });
}

void PirouettePage::ShowDirection() {
  // Only a real direction has a caption of its own; anything else keeps
  // whatever the button said.
  const int d = model_.Direction();
  if (d != 1 && d != -1) return;
  direction_->setText(d == 1 ? QCoreApplication::translate("PirouettePage", "优化方向(正向)")
                             : QCoreApplication::translate("PirouettePage", "优化方向(反向)"));
}

void PirouettePage::ShowCheck() {
  const bool running = model_.Check() == PirouetteCheck::kRunning;
  check_->setText(running ? QCoreApplication::translate("PirouettePage", "退出检查")
                          : QCoreApplication::translate("PirouettePage", "检查优化方向"));
}

void PirouettePage::OnCheck() {
  model_.ToggleCheck();
  const bool running = model_.Check() == PirouetteCheck::kRunning;
  ShowCheck();
  direction_->setEnabled(running);
  if (running) {
    running_.start();
    tick_->start();
  } else {
    tick_->stop();
  }
  countdown_->setVisible(running);
  ShowSecondsLeft();
}

void PirouettePage::ShowSecondsLeft() {
  if (model_.Check() != PirouetteCheck::kRunning) return;
  const int left = PirouetteModel::SecondsLeft(running_.elapsed());
  // When the time is up the unit has levelled the swash; the check stays
  // open until the pilot ends it, as the banner below says.
  const QString text =
      left > 0 ? QCoreApplication::translate("PirouettePage", "还剩 %1 秒").arg(left)
               : QCoreApplication::translate(
                     "PirouettePage", "时间到，十字盘已回平：请点击“退出检查”，再重新检查。");
  if (left == 0) tick_->stop();
  if (countdown_->text() != text) {
    countdown_->setText(text);
    countdown_->setAccessibleName(text);
  }
}

void PirouettePage::UpdateControls() {
  ShowDirection();
}

void PirouettePage::OnLanguageChange() {
  ShowCheck();
  ShowDirection();
  countdown_->setText(QString());
  ShowSecondsLeft();
}

}  // namespace velm
