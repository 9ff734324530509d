#include "wizard/swash_type_page.h"

#include "controls/framework/app_context.h"
#include "controls/png_button.h"
#include "dialogs/airframe_dlg.h"

namespace velm {
namespace {

constexpr int kIdAirframe = 1170;

}  // namespace

// 140CCPM is 1079 and 90CCPM 1078: their ids are not in value order.
CStep7::CStep7(AppContext& context, QWidget* parent)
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

void CStep7::OnInitDialog() {
  CPngButton* airframe = form_.Bind<CPngButton>(kIdAirframe);
  airframe->SetImage(263, "PNG");
  connect(airframe, &CPngButton::clicked, this, [this] { OnAirframe(); });
  ChoicePage::OnInitDialog();
}

void CStep7::OnAirframe() {
  // The dialog sends its own changes. This page keeps the link's
  // notifications meanwhile and goes on refreshing behind it.
  CAirframeDlg dialog(context_, this);
  dialog.exec();
  // A multirotor or fixed-wing layout is no swash type of this page's.
  if (context_.unit().record.SwashPlateType > static_cast<int>(SwashType::kCcpm90)) SelectNone();
}

}  // namespace velm
