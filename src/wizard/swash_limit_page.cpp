#include "wizard/swash_limit_page.h"

namespace velm {

CStep10::CStep10(AppContext& context, QWidget* parent)
    : SliderPage(context, 213, parent,
                 {
                     {1025, 1106, 20, 125, 145, &SettingsRecord::AileronLimit, AileronLimit},
                     {1105, 1107, 20, 125, 145, &SettingsRecord::ElevatorLimit, ElevatorLimit},
                 },
                 /*enterWritesRecord=*/false) {
  AddPicture(250, {10, 180});
  AddPicture(214, {450, 180});
}

void CStep10::OnInitDialog() {
  SliderPage::OnInitDialog();
  SetUpSlider(0, 15, /*skinFirst=*/true);
  SetUpSlider(1, 15, /*skinFirst=*/true);
  ShowEdits();
  // Follows the record while hidden as well: a confirmed value goes to the
  // image only and shows here once the unit has answered.
  StartRefreshTimer();
}

void CStep10::UpdateControls() {
  RefreshFields();
}

}  // namespace velm
