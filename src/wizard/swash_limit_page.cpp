#include "wizard/swash_limit_page.h"

#include "controls/framework/app_context.h"

namespace velm {

CStep10::CStep10(AppContext& context, QWidget* parent)
    : SliderPage(context, 213, parent, SwashLimitModel(context.unit()),
                 {{1025, 1106, 145}, {1105, 1107, 145}}) {
  AddPicture(250, {10, 180});
  AddPicture(214, {450, 180});
}

void CStep10::OnInitDialog() {
  SliderPage::OnInitDialog();
  SetUpSlider(kAileronLimit, 15, /*skinFirst=*/true);
  SetUpSlider(kElevatorLimit, 15, /*skinFirst=*/true);
  ShowEdits();
  // Follows the record while hidden as well: a confirmed value goes to the
  // image only and shows here once the unit has answered.
  StartRefreshTimer();
}

void CStep10::UpdateControls() {
  RefreshFields();
}

}  // namespace velm
