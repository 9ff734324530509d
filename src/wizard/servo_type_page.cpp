/*
 * Builds the servo-type wizard page as a ChoicePage over the unit's ServoTypeModel, with six
 * choices and one picture.
 */
#include "wizard/servo_type_page.h"

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {

// Each entry's third number is the ServoType value its control stands for, running 0 to 5 in
// control order.
ServoTypePage::ServoTypePage(AppContext& context, QWidget* parent)
    : ChoicePage(context, 177, parent, ServoTypeModel(context.unit()),
                 {
                     {kIdServoType0, 231, 0, nullptr},
                     {kIdServoType1, 232, 1, nullptr},
                     {kIdServoType2, 233, 2, nullptr},
                     {kIdServoType3, 234, 3, nullptr},
                     {kIdServoType4, 235, 4, nullptr},
                     {kIdServoType5, 236, 5, nullptr},
                 }) {
  AddPicture(239, {10, 420});  // the warning
}

}  // namespace velm
