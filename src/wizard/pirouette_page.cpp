#include "wizard/pirouette_page.h"

#include <QCoreApplication>
#include <QPushButton>

#include "controls/framework/app_context.h"

namespace velm {
namespace {

constexpr int kIdCheck = 1135;
constexpr int kIdDirection = 1123;

}  // namespace

CStep14::CStep14(AppContext& context, QWidget* parent)
    : WizardPage(context, 226, parent), direction_(context.unit().record.OptimizationDir) {
  AddPicture(229, {500, 10});
  AddPicture(240, {10, 420});  // the 40-second banner
}

void CStep14::OnInitDialog() {
  ShowDirection();
  form_.Item(kIdDirection)->setEnabled(false);
  connect(form_.ItemAs<QPushButton>(kIdCheck), &QPushButton::clicked, this, [this] { OnCheck(); });
  connect(form_.ItemAs<QPushButton>(kIdDirection), &QPushButton::clicked, this,
          [this] { OnDirection(); });
  StartRefreshTimer();
}

void CStep14::ShowDirection() {
  // Only a real direction has a caption of its own; anything else keeps
  // whatever the button said.
  if (direction_ != 1 && direction_ != -1) return;
  form_.ItemAs<QPushButton>(kIdDirection)
      ->setText(direction_ == 1 ? QCoreApplication::translate("CStep14", "优化方向(正向)")
                                : QCoreApplication::translate("CStep14", "优化方向(反向)"));
}

void CStep14::OnCheck() {
  Unit& unit = context_.unit();
  auto* check = form_.ItemAs<QPushButton>(kIdCheck);
  if (check_ == 0) {
    check_ = kControlOptimizeStart;
    unit.StartPirouetteCheck();
    check->setText(QCoreApplication::translate("CStep14", "退出检查"));
    form_.Item(kIdDirection)->setEnabled(true);
  } else if (check_ == kControlOptimizeStart) {
    check_ = kControlOptimizeEnd;
    unit.StopPirouetteCheck();
    check->setText(QCoreApplication::translate("CStep14", "检查优化方向"));
    form_.Item(kIdDirection)->setEnabled(false);
  }
}

void CStep14::OnDirection() {
  direction_ = direction_ == 1 ? -1 : 1;
  ShowDirection();
  Unit& unit = context_.unit();
  unit.record.OptimizationDir = static_cast<std::int8_t>(direction_);
  unit.image[OptimizationDir] = static_cast<std::int8_t>(direction_);
  unit.SendSettings();
}

void CStep14::UpdateControls() {
  direction_ = context_.unit().record.OptimizationDir;
  ShowDirection();
}

}  // namespace velm
