#include "wizard/servo_type_page.h"

#include "controls/framework/app_context.h"

namespace velm {

// The fourth button has id 1009.
ServoTypePage::ServoTypePage(AppContext& context, QWidget* parent)
    : ChoicePage(context, 177, parent, ServoTypeModel(context.unit()),
                 {
                     {1130, 231, 0, nullptr},
                     {1131, 232, 1, nullptr},
                     {1132, 233, 2, nullptr},
                     {1009, 234, 3, nullptr},
                     {1133, 235, 4, nullptr},
                     {1134, 236, 5, nullptr},
                 }) {
  AddPicture(239, {10, 420});  // the warning
}

}  // namespace velm
