#include "wizard/pirouette_page.h"

#include <QCoreApplication>
#include <QPushButton>

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {

PirouettePage::PirouettePage(AppContext& context, QWidget* parent)
    : WizardPage(context, 226, parent), model_(context.unit()) {
  AddPicture(229, {500, 10});
  AddPicture(240, {10, 420});  // the 40-second banner
}

void PirouettePage::OnInitDialog() {
  check_ = form_.Bind<QPushButton>(kIdPirouetteCheck);
  direction_ = form_.Bind<QPushButton>(kIdPirouetteDirection);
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

void PirouettePage::OnCheck() {
  model_.ToggleCheck();
  const bool running = model_.Check() == PirouetteCheck::kRunning;
  check_->setText(running ? QCoreApplication::translate("PirouettePage", "退出检查")
                          : QCoreApplication::translate("PirouettePage", "检查优化方向"));
  direction_->setEnabled(running);
}

void PirouettePage::UpdateControls() {
  ShowDirection();
}

}  // namespace velm
