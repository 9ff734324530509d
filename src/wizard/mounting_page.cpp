#include "wizard/mounting_page.h"

#include "controls/framework/app_context.h"

namespace velm {

MountingPage::MountingPage(AppContext& context, QWidget* parent)
    : ChoicePage(context, 175, parent, MountingModel(context.unit()),
                 {
                     {1066, 187, 1, QT_TRANSLATE_NOOP("DialogTemplate", "请确认使用安装方式一！")},
                     {1067, 188, 2, QT_TRANSLATE_NOOP("DialogTemplate", "请确认使用安装方式二！")},
                     {1068, 189, 3, QT_TRANSLATE_NOOP("DialogTemplate", "请确认使用安装方式三！")},
                 }) {}

}  // namespace velm
