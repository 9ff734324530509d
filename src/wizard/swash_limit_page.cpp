#include "wizard/swash_limit_page.h"

#include "controls/framework/app_context.h"

namespace velm {

SwashLimitPage::SwashLimitPage(AppContext& context, QWidget* parent)
    : SliderPage(context, 213, parent, SwashLimitModel(context.unit()),
                 {{1025, 1106, 145}, {1105, 1107, 145}}) {
  AddPicture(250, {10, 180});
  AddPicture(214, {450, 180});
}

void SwashLimitPage::OnInitDialog() {
  SliderPage::OnInitDialog();
  SetUpSlider(kAileronLimit, 15, /*skinFirst=*/true);
  SetUpSlider(kElevatorLimit, 15, /*skinFirst=*/true);
  ShowEdits();
}

void SwashLimitPage::UpdateControls() {
  RefreshFields();
}

}  // namespace velm
