#include "wizard/correction_page.h"

#include "controls/framework/app_context.h"

namespace velm {

CorrectionPage::CorrectionPage(AppContext& context, QWidget* parent)
    : DirectionPage(context, 216, parent, CorrectionDirectionModel(context.unit()),
                    {
                        {1115, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
                        {1113, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
                        {1114, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
                    }) {
  AddPicture(220, {10, 270});
  AddPicture(221, {530, 275});
  AddPicture(222, {320, 10});
}

}  // namespace velm
