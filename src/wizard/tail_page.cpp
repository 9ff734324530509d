/*
 * A slider page over the tail neutral point and the two tail limits, plus a button that flips the
 * tail servo's direction and names the current one in its caption. Each refresh redoes both the
 * fields and the caption.
 */
#include "wizard/tail_page.h"

#include <QCoreApplication>
#include <QPushButton>

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {

// The neutral field's positionBase of 0 maps value 125 to position -125 and -125 to 125. The
// limits use 145, as on the swash limit page.
TailPage::TailPage(AppContext& context, QWidget* parent)
    : SliderPage(context, 219, parent, TailModel(context.unit()),
                 {{kIdTailNeutralSlider, kIdTailNeutralEdit, 0},
                  {kIdTailLimitASlider, kIdTailLimitAEdit, 145},
                  {kIdTailLimitBSlider, kIdTailLimitBEdit, 145}}),
      direction_(context.unit(), {ServoDirCH4}) {
  AddPicture(224, {30, 80});
  AddPicture(225, {265, 365});
}

void TailPage::OnInitDialog() {
  SliderPage::OnInitDialog();
  directionButton_ = form_.Bind<QPushButton>(kIdTailDirection);
  // The neutral bar gets tick 50 and no skin first, while the two limit bars get tick 15 and the
  // skin first.
  SetUpSlider(kTailNeutral, 50, /*skinFirst=*/false);
  SetUpSlider(kTailLimitA, 15, /*skinFirst=*/true);
  SetUpSlider(kTailLimitB, 15, /*skinFirst=*/true);
  ShowEdits();
  ShowDirection();
  // The caption is redrawn right after the flip rather than waiting for the next throttled
  // refresh.
  connect(directionButton_, &QPushButton::clicked, this, [this] {
    direction_.Flip(0);
    ShowDirection();
  });
}

void TailPage::ShowDirection() {
  directionButton_->setText(direction_.Normal(0)
                                ? QCoreApplication::translate("TailPage", "尾桨舵机(正向)")
                                : QCoreApplication::translate("TailPage", "尾桨舵机(反向)"));
}

void TailPage::UpdateControls() {
  RefreshFields();
  ShowDirection();
}

}  // namespace velm
