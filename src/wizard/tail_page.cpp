#include "wizard/tail_page.h"

#include <QCoreApplication>
#include <QPushButton>

#include "controls/framework/app_context.h"

namespace velm {
namespace {

constexpr int kIdDirection = 1116;

}  // namespace

CStep13::CStep13(AppContext& context, QWidget* parent)
    : SliderPage(context, 219, parent,
                 {
                     {1025, 1119, -125, 125, 0, &SettingsRecord::TailPoint, TailPoint},
                     {1118, 1120, 20, 125, 145, &SettingsRecord::TailLimitA, TailLimitA},
                     {1117, 1121, 20, 125, 145, &SettingsRecord::TailLimitB, TailLimitB},
                 },
                 /*enterWritesRecord=*/false),
      direction_(context.unit().record.ServoDirCH4) {
  AddPicture(224, {30, 80});
  AddPicture(225, {265, 365});
}

void CStep13::OnInitDialog() {
  SliderPage::OnInitDialog();
  SetUpSlider(0, 50, /*skinFirst=*/false);
  SetUpSlider(1, 15, /*skinFirst=*/true);
  SetUpSlider(2, 15, /*skinFirst=*/true);
  ShowEdits();
  ShowDirection();
  connect(form_.ItemAs<QPushButton>(kIdDirection), &QPushButton::clicked, this,
          [this] { OnDirection(); });
  StartRefreshTimer();
}

void CStep13::ShowDirection() {
  form_.ItemAs<QPushButton>(kIdDirection)
      ->setText(direction_ == 1 ? QCoreApplication::translate("CStep13", "尾桨舵机(正向)")
                                : QCoreApplication::translate("CStep13", "尾桨舵机(反向)"));
}

void CStep13::OnDirection() {
  direction_ = direction_ == 1 ? -1 : 1;
  ShowDirection();
  Unit& unit = context_.unit();
  unit.record.ServoDirCH4 = direction_;
  unit.image[ServoDirCH4] = direction_;
  unit.SendSettings();
}

void CStep13::UpdateControls() {
  RefreshFields();
  direction_ = context_.unit().record.ServoDirCH4;
  ShowDirection();
}

}  // namespace velm
