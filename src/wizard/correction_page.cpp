#include "wizard/correction_page.h"

namespace velm {

CStep12::CStep12(AppContext& context, QWidget* parent)
    : DirectionPage(
          context, 216, parent,
          {
              {1115, &SettingsRecord::PitchDir, PitchDir,
               QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
               QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
              {1113, &SettingsRecord::RollDir, RollDir, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
               QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
              {1114, &SettingsRecord::YawDir, YawDir, QT_TRANSLATE_NOOP("DialogTemplate", "正向"),
               QT_TRANSLATE_NOOP("DialogTemplate", "反向")},
          }) {
  AddPicture(220, {10, 270});
  AddPicture(221, {530, 275});
  AddPicture(222, {320, 10});
}

}  // namespace velm
