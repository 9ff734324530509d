/*
 * Sets up the correction page as three direction toggles over the correction direction model, one
 * each for the pitch, roll and yaw correction buttons. Each toggle has a normal and a reversed
 * caption, and the page places three pictures at fixed spots.
 */
#include "wizard/correction_page.h"

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {

CorrectionPage::CorrectionPage(AppContext& context, QWidget* parent)
    : DirectionPage(context, 216, parent, CorrectionDirectionModel(context.unit()),
                    {
                        {kIdPitchCorrection, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
                        {kIdRollCorrection, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
                        {kIdYawCorrection, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
                    }) {
  AddPicture(220, {10, 270});
  AddPicture(221, {530, 275});
  AddPicture(222, {320, 10});
}

}  // namespace velm
