#include "wizard/swash_type_page.h"

#include "controls/framework/app_context.h"
#include "controls/png_button.h"
#include "dialogs/airframe_dialog.h"

namespace velm {
namespace {

constexpr int kIdAirframe = 1170;

}  // namespace

// 140CCPM is 1079 and 90CCPM 1078: their ids are not in value order.
SwashTypePage::SwashTypePage(AppContext& context, QWidget* parent)
    : ChoicePage(context, 190, parent, SwashTypeModel(context.unit()),
                 {
                     {1075, 191, 1, nullptr},
                     {1076, 192, 2, nullptr},
                     {1077, 193, 3, nullptr},
                     {1079, 194, 4, nullptr},
                     {1078, 195, 5, nullptr},
                 }) {
  AddPicture(196, {410, 220});  // the nose direction
}

void SwashTypePage::OnInitDialog() {
  PngButton* airframe = form_.Bind<PngButton>(kIdAirframe);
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
