#include "wizard/collective_page.h"

#include <QPushButton>

namespace velm {

CStep11::CStep11(AppContext& context, QWidget* parent)
    : SliderPage(context, 215, parent,
                 {{1025, 1110, -125, 125, 0, &SettingsRecord::TotalCoefficient, TotalCoefficient}},
                 /*enterWritesRecord=*/true) {
  AddPicture(218, {60, 80});  // initial position
  AddPicture(217, {60, 80});  // measuring
}

void CStep11::OnInitDialog() {
  SliderPage::OnInitDialog();
  SetUpSlider(0, 50, /*skinFirst=*/false);
  ShowEdits();
  // The two picture buttons are in the template but never shown.
  connect(form_.ItemAs<QPushButton>(1111), &QPushButton::clicked, this, [this] {
    pictureState_ = -1;
    update();
  });
  connect(form_.ItemAs<QPushButton>(1112), &QPushButton::clicked, this, [this] {
    pictureState_ = 1;
    update();
  });
}

// The page keeps the value it was opened with; a refresh only writes it
// back into the box.
void CStep11::UpdateControls() {
  ShowEdits();
}

}  // namespace velm
