/*
 * Describes the main form as template 101, a static table of controls placed in dialog units. It
 * also binds the built widgets to typed pointers and supplies the tip texts. MainFormTemplate
 * hands out the table so the form can be built, and BindMainForm must run only after that build,
 * because it looks controls up by the ids in the table. Those ids must agree with MainFormId,
 * kPanelValueIds and kPresetButtonIds in the header, or a lookup comes back with the wrong
 * control. QT_TRANSLATE_NOOP marks each caption for translation under the "DialogTemplate" context
 * but stores the untranslated source text. The scale marks beside each slider are plain labels and
 * do not follow the ranges in PanelValues. For example, an agility slider's 15 to 60 is marked 60,
 * 45, 30, 15 at y 140, 184, 227, 271, about 44 units for each 15.
 */
#include "panel/main_form_template.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <iterator>

#include "controls/drop_down_combo.h"
#include "controls/framework/dialog_form.h"
#include "controls/png_button.h"

namespace velm {
namespace {

// Template 101 in dialog units (SimSun 10). The scale marks sit beside each
// slider, spread over its travel from the largest value at the top.
const ControlSpec kControls[] = {
    {-1, ControlKind::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "预设参数"), 4, 14, 450, 76, 0},
    {-1, ControlKind::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "主旋翼"), 8, 95, 246, 246, 0},
    {-1, ControlKind::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "滚转"), 24, 110, 105, 205, 0},
    {-1, ControlKind::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰"), 134, 110, 105, 205, 0},
    {-1, ControlKind::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼"), 261, 95, 167, 246, 0},
    {1006, ControlKind::kPngButton, "", 10, 30, 55, 30, 0},
    {1007, ControlKind::kPngButton, "", 98, 30, 55, 30, 0},
    {1008, ControlKind::kPngButton, "", 186, 30, 55, 30, 0},
    {1018, ControlKind::kPngButton, "", 274, 30, 55, 30, 0},
    {1019, ControlKind::kPngButton, "", 362, 30, 55, 30, 0},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "敏捷性"), 25, 125, 44, 8, kStyleCentre},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "感度"), 73, 125, 44, 8, kStyleCentre},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "敏捷性"), 140, 125, 44, 8, kStyleCentre},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "感度"), 185, 125, 44, 8, kStyleCentre},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "左自旋速度"), 273, 125, 44, 8, kStyleCentre},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "右自旋速度"), 319, 125, 44, 8, kStyleCentre},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "感度"), 365, 125, 44, 8, kStyleCentre},
    {1010, ControlKind::kTrackBarVert, "", 35, 135, 25, 149, kStyleTicksBoth},
    {1013, ControlKind::kTrackBarVert, "", 83, 135, 25, 149, kStyleTicksBoth},
    {1002, ControlKind::kTrackBarVert, "", 150, 135, 25, 149, kStyleTicksBoth},
    {1003, ControlKind::kTrackBarVert, "", 195, 135, 25, 149, kStyleTicksBoth},
    {1011, ControlKind::kTrackBarVert, "", 283, 135, 25, 149, kStyleTicksBoth},
    {1025, ControlKind::kTrackBarVert, "", 329, 135, 25, 149, kStyleTicksBoth},
    {1012, ControlKind::kTrackBarVert, "", 375, 135, 25, 149, kStyleTicksBoth},
    {-1, ControlKind::kLabel, "60", 60, 140, 16, 8, 0},
    {-1, ControlKind::kLabel, "45", 60, 184, 16, 8, 0},
    {-1, ControlKind::kLabel, "30", 60, 227, 16, 8, 0},
    {-1, ControlKind::kLabel, "15", 60, 271, 16, 8, 0},
    {-1, ControlKind::kLabel, "125", 108, 140, 16, 8, 0},
    {-1, ControlKind::kLabel, "110", 108, 157, 16, 8, 0},
    {-1, ControlKind::kLabel, "95", 108, 174, 16, 8, 0},
    {-1, ControlKind::kLabel, "75", 108, 197, 16, 8, 0},
    {-1, ControlKind::kLabel, "60", 108, 214, 16, 8, 0},
    {-1, ControlKind::kLabel, "45", 108, 231, 16, 8, 0},
    {-1, ControlKind::kLabel, "30", 108, 248, 16, 8, 0},
    {-1, ControlKind::kLabel, "10", 108, 271, 16, 8, 0},
    {-1, ControlKind::kLabel, "60", 175, 140, 16, 8, 0},
    {-1, ControlKind::kLabel, "45", 175, 184, 16, 8, 0},
    {-1, ControlKind::kLabel, "30", 175, 227, 16, 8, 0},
    {-1, ControlKind::kLabel, "15", 175, 271, 16, 8, 0},
    {-1, ControlKind::kLabel, "125", 220, 140, 16, 8, 0},
    {-1, ControlKind::kLabel, "110", 220, 157, 16, 8, 0},
    {-1, ControlKind::kLabel, "95", 220, 174, 16, 8, 0},
    {-1, ControlKind::kLabel, "75", 220, 197, 16, 8, 0},
    {-1, ControlKind::kLabel, "60", 220, 214, 16, 8, 0},
    {-1, ControlKind::kLabel, "45", 220, 231, 16, 8, 0},
    {-1, ControlKind::kLabel, "30", 220, 248, 16, 8, 0},
    {-1, ControlKind::kLabel, "10", 220, 271, 16, 8, 0},
    {-1, ControlKind::kLabel, "60", 308, 140, 16, 8, 0},
    {-1, ControlKind::kLabel, "45", 308, 184, 16, 8, 0},
    {-1, ControlKind::kLabel, "30", 308, 227, 16, 8, 0},
    {-1, ControlKind::kLabel, "15", 308, 271, 16, 8, 0},
    {-1, ControlKind::kLabel, "60", 354, 140, 16, 8, 0},
    {-1, ControlKind::kLabel, "45", 354, 184, 16, 8, 0},
    {-1, ControlKind::kLabel, "30", 354, 227, 16, 8, 0},
    {-1, ControlKind::kLabel, "15", 354, 271, 16, 8, 0},
    {-1, ControlKind::kLabel, "125", 400, 140, 16, 8, 0},
    {-1, ControlKind::kLabel, "110", 400, 157, 16, 8, 0},
    {-1, ControlKind::kLabel, "95", 400, 174, 16, 8, 0},
    {-1, ControlKind::kLabel, "75", 400, 197, 16, 8, 0},
    {-1, ControlKind::kLabel, "60", 400, 214, 16, 8, 0},
    {-1, ControlKind::kLabel, "45", 400, 231, 16, 8, 0},
    {-1, ControlKind::kLabel, "30", 400, 248, 16, 8, 0},
    {-1, ControlKind::kLabel, "10", 400, 271, 16, 8, 0},
    {1014, ControlKind::kEdit, "", 35, 285, 33, 14, kStyleCentre | kStyleAutoHScroll},
    {1015, ControlKind::kEdit, "", 83, 285, 33, 14, kStyleCentre | kStyleAutoHScroll},
    {1004, ControlKind::kEdit, "", 145, 285, 33, 14, kStyleCentre | kStyleAutoHScroll},
    {1005, ControlKind::kEdit, "", 195, 285, 33, 14, kStyleCentre | kStyleAutoHScroll},
    {1016, ControlKind::kEdit, "", 282, 285, 33, 14, kStyleCentre | kStyleAutoHScroll},
    {1128, ControlKind::kEdit, "", 330, 285, 33, 14, kStyleCentre | kStyleAutoHScroll},
    {1017, ControlKind::kEdit, "", 375, 285, 33, 14, kStyleCentre | kStyleAutoHScroll},
    {1020, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "重置"), 191, 320, 50, 14, 0},
    {1021, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "重置"), 361, 320, 50, 14, 0},
    {1000, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "连接"), 461, 33, 65, 19, 0},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "端口"), 461, 60, 15, 10, 0},
    {1169, ControlKind::kComboDropDown, "", 476, 58, 48, 30, 0},
    {1001, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "调机界面"), 461, 76, 65, 19, 0},
    {1009, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "高级"), 461, 106, 65, 19, 0},
    {1164, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "全部重置"), 461, 136, 65, 19, 0},
    {-1, ControlKind::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "固件升级"), 444, 171, 80, 35, 0},
    {1023, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "打开"), 449, 181, 25, 19, 0},
    {1024, ControlKind::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "开始升级"), 484, 181, 35, 19, 0},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "固件版本:"), 443, 295, 35, 8, 0},
    {1207, ControlKind::kLabel, "", 477, 295, 40, 8, 0},
    {-1, ControlKind::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "软件版本:V4.0"), 443, 310, 51, 8, 0},
};

// The fields are id 101, an empty caption, the font, and a size of 532 by 351 units. That width
// holds the right-hand column, which reaches x 526 (461 + 65). std::size counts the rows at
// compile time, so adding a control needs no count kept by hand.
const DialogTemplate kTemplate = {101, "", TemplateFont::kSimSun10, 532, 351, kControls,
                                  std::size(kControls)};

// Gives one (control id, tip) pair for each of seven controls: five of the sliders, the firmware
// "open" button and the connect button. The yaw spin-speed sliders 1011 and 1025 have no tip.
// Lines inside a tip are separated by "\r\n". The connect tip is chosen by _WIN32 at compile time,
// so each build carries exactly one text for id 1000.
const std::pair<int, const char*> kTips[] = {
    {1010, QT_TRANSLATE_NOOP("DialogTemplate", "最大滚转角速率，\r\n增大此项则增加直升机的\r\n最大滚转角速率")},
    {1002, QT_TRANSLATE_NOOP("DialogTemplate", "最大俯仰角速率，\r\n增大此项则增加直升机的\r\n最大俯仰角速率")},
    {1013, QT_TRANSLATE_NOOP("DialogTemplate", "滚转的总感度值，\r\n尽量增加此系数；\r\n如果飞行时出现滚转快速抖动，\r\n则减小此系数")},
    {1003, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰的总感度值，\r\n尽量增加此系数；\r\n如果飞行时出现俯仰快速抖动，\r\n则减小此系数")},
    {1012, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨的总感度值，\r\n尽量增加此系数；\r\n如果飞行时出现快速抖动，\r\n则减小此系数")},
    {1023,
     QT_TRANSLATE_NOOP("DialogTemplate", "1. 使用USB数据线连接VELM和电脑，点击'连接'按钮连接成功，或者手动选择端口。\r\n"
     "2. 点击'打开'按钮，选择固件升级文件并打开。\r\n"
     "3. 保持电脑、USB数据线和VELM的连接，VELM断电，按住'SET'按钮重新通电。\r\n"
     "4. 通电后VELM红灯闪烁，点击'开始升级'按钮，升级后不会改变VELM的参数。\r\n"
     "5. 确保升级文件适用于你的陀螺仪，否则会导致陀螺仪彻底损坏。\r\n"
     "6. 如果升级失败，重复第3、4步。如果升级失败导致VELM无法正常工作，\r\n"
     "      也可以手动选择端口后，从第2步开始升级操作。")},
    // Linux needs no driver; what stops a connection there is the cable, the
    // right port and the permission to open it. Each platform's tip is one
    // text, so that it is translated whole.
    {1000,
#ifdef _WIN32
     QT_TRANSLATE_NOOP("DialogTemplate",
                       "VELM只有通过自检才能和电脑连接成功。\r\n"
                       "1.在'驱动'文件夹下选择并安装与电脑操作系统匹配的USB 数据线驱动程序。\r\n"
                       "2.打开发射机，给VELM和接收机通电，VELM的3颗灯同时闪烁后红灯或蓝灯常亮，初始化和自检完成。\r\n"
                       "3. 如果3颗灯保持全亮，表明VELM没有收到接收机信号或者接收机类型选择错误。\r\n"
                       "4. 如果初始化后黄灯闪烁，表明接收机类型选择错误，或者发射机设置错误；\r\n"
                       "    如果蓝灯闪烁，请重新通电并保持VELM静止。\r\n"
                       "5. 如果出现3和4的情况，按住VELM-S的SET键，可以跳过自检，重新和电脑连接选择接收机类型。")
#else
     QT_TRANSLATE_NOOP("DialogTemplate",
                       "VELM只有通过自检才能和电脑连接成功。\r\n"
                       "1.用USB数据线连接VELM和电脑，在'端口'列表中选择VELM的端口：\r\n"
                       "    通常是/dev/ttyUSB0或/dev/ttyACM0，即插上数据线后新出现的那一个。\r\n"
                       "    装了VELM软件包，常见的USB串口插上即可由当前登录的用户打开；\r\n"
                       "    其他串口须加入它的用户组，如执行 sudo adduser $USER dialout 后重新登录。\r\n"
                       "    连接失败时，状态栏会说明原因。\r\n"
                       "2.打开发射机，给VELM和接收机通电，VELM的3颗灯同时闪烁后红灯或蓝灯常亮，初始化和自检完成。\r\n"
                       "3. 如果3颗灯保持全亮，表明VELM没有收到接收机信号或者接收机类型选择错误。\r\n"
                       "4. 如果初始化后黄灯闪烁，表明接收机类型选择错误，或者发射机设置错误；\r\n"
                       "    如果蓝灯闪烁，请重新通电并保持VELM静止。\r\n"
                       "5. 如果出现3和4的情况，按住VELM-S的SET键，可以跳过自检，重新和电脑连接选择接收机类型。")
#endif
    },
};

}  // namespace

// Returns a reference to the static table, which lives for the whole program, so callers may keep
// it.
const DialogTemplate& MainFormTemplate() { return kTemplate; }

// Gathers each control the panel and form code need into one struct, keyed by the ids from the
// header. Controls that are only decoration, such as labels and group boxes, are not bound.
MainFormControls BindMainForm(DialogForm& form) {
  MainFormControls c;
  // Slot i of sliders and slot i of edits come from the same kPanelValueIds row. That row order
  // matches the order of PanelValues, so index i means the same value to the model, its slider and
  // its box.
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    c.sliders[i] = form.Bind<QSlider>(kPanelValueIds[i].sliderId);
    c.edits[i] = form.Bind<QLineEdit>(kPanelValueIds[i].editId);
  }
  // Preset slot p follows kPresetButtonIds, which lists the same buttons in the same order as the
  // preset table. Button 1006 is therefore preset 0, and button 1019 is preset 4.
  for (std::size_t p = 0; p < kPresetCount; ++p)
    c.presets[p] = form.Bind<PngButton>(kPresetButtonIds[p]);
  // These single controls come from the MainFormId enum; their ids must still match the rows in
  // kControls above.
  c.resetMain = form.Bind<QPushButton>(kIdResetMain);
  c.resetTail = form.Bind<QPushButton>(kIdResetTail);
  c.resetAll = form.Bind<QPushButton>(kIdResetAll);
  c.connect = form.Bind<QPushButton>(kIdConnect);
  c.ports = form.Bind<DropDownComboBox>(kIdPortList);
  c.wizard = form.Bind<QPushButton>(kIdWizard);
  c.advanced = form.Bind<QPushButton>(kIdAdvanced);
  c.firmwareOpen = form.Bind<QPushButton>(kIdFirmwareOpen);
  c.firmwareStart = form.Bind<QPushButton>(kIdFirmwareStart);
  c.version = form.Bind<QLabel>(kIdVersion);
  return c;
}

// Returns the first pair of the static tip table. When `count` is not null it receives the number
// of pairs, seven in every build, because each preprocessor branch supplies exactly one connect
// tip.
const std::pair<int, const char*>* MainFormTips(std::size_t* count) {
  if (count) *count = std::size(kTips);
  return kTips;
}

}  // namespace velm
