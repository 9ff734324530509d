#include "wizard/swash_type_page.h"

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"
#include "controls/png_button.h"
#include "dialogs/airframe_dialog.h"

namespace velm {
namespace {


}  // namespace

// The 140 and 90 CCPM buttons are not in value order.
SwashTypePage::SwashTypePage(AppContext& context, QWidget* parent)
    : ChoicePage(context, 190, parent, SwashTypeModel(context.unit()),
                 {
                     {kIdSwashMechanical, 191, 1, nullptr},
                     {kIdSwashCcpm120, 192, 2, nullptr},
                     {kIdSwashCcpm135, 193, 3, nullptr},
                     {kIdSwashCcpm140, 194, 4, nullptr},
                     {kIdSwashCcpm90, 195, 5, nullptr},
                 }) {
  AddPicture(196, {410, 220});  // the nose direction
}

void SwashTypePage::OnInitDialog() {
  PngButton* airframe = form_.Bind<PngButton>(kIdAirframeButton);
  airframe->SetImage(263, "PNG");
  connect(airframe, &PngButton::clicked, this, [this] { OnAirframe(); });
  ChoicePage::OnInitDialog();
}

void SwashTypePage::OnAirframe() {
  // The dialog sends its own changes. This page keeps the link's
  // notifications meanwhile and goes on refreshing behind it.
  AirframeDialog dialog(context_, this);
  dialog.exec();
  // A multirotor or fixed-wing layout is no swash type of this page's.
  if (context_.unit().Settings().Value(SwashPlateType) > static_cast<int>(SwashType::kCcpm90)) SelectNone();
}

}  // namespace velm
