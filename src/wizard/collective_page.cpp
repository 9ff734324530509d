#include "wizard/collective_page.h"

#include <QPushButton>

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {

CollectivePage::CollectivePage(AppContext& context, QWidget* parent)
    : SliderPage(context, 215, parent, CollectiveModel(context.unit()), {{kIdCollectiveSlider, kIdCollectiveEdit, 0}}) {
  AddPicture(218, {60, 80});  // initial position
  AddPicture(217, {60, 80});  // measuring
}

void CollectivePage::OnInitDialog() {
  SliderPage::OnInitDialog();
  SetUpSlider(0, 50, /*skinFirst=*/false);
  ShowEdits();
  // The two picture buttons are in the template but never shown.
  connect(form_.Bind<QPushButton>(kIdCollectiveDown), &QPushButton::clicked, this, [this] {
    picture_ = Picture::kMeasuring;
    update();
  });
  connect(form_.Bind<QPushButton>(kIdCollectiveUp), &QPushButton::clicked, this, [this] {
    picture_ = Picture::kInitial;
    update();
  });
}

// The page shows what the unit holds, but a value the pilot is moving or
// typing.
void CollectivePage::UpdateControls() {
  RefreshFields();
}

}  // namespace velm
