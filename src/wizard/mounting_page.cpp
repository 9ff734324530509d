/*
 * Builds the mounting page as three picture-button choices over the mounting model, with values 1,
 * 2 and 3. Each choice shows its own confirmation message before its value is taken.
 */
#include "wizard/mounting_page.h"

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {

MountingPage::MountingPage(AppContext& context, QWidget* parent)
    : ChoicePage(context, 175, parent, MountingModel(context.unit()),
                 {
                     {kIdMountingOne, 187, 1, QT_TRANSLATE_NOOP("DialogTemplate", "请确认使用安装方式一！")},
                     {kIdMountingTwo, 188, 2, QT_TRANSLATE_NOOP("DialogTemplate", "请确认使用安装方式二！")},
                     {kIdMountingThree, 189, 3, QT_TRANSLATE_NOOP("DialogTemplate", "请确认使用安装方式三！")},
                 }) {}

}  // namespace velm
