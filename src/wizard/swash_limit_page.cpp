/*
 * A slider page over the aileron and elevator limits, each a track bar with its box, refreshed
 * through RefreshFields.
 */
#include "wizard/swash_limit_page.h"

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {

// With positionBase 145, a limit of 125 sits at position 20 and a limit of 20 at position 125, so
// larger limits stand higher.
SwashLimitPage::SwashLimitPage(AppContext& context, QWidget* parent)
    : SliderPage(context, 213, parent, SwashLimitModel(context.unit()),
                 {{kIdAileronLimitSlider, kIdAileronLimitEdit, 145},
                  {kIdElevatorLimitSlider, kIdElevatorLimitEdit, 145}}) {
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
