/*
 * Describes dialog 253 as a constant table of control specifications and hands it out through
 * AirframeTemplate(). Each row gives a control's id, kind, text, position and size. A row may also
 * give a style and a second string. Rows with id -1 are frames and captions that no code addresses
 * by id. Several rows use bare numbers that equal AirframeId values (1174 is kIdServo1Direction,
 * and 1191 to 1194 are kIdTrimBar1 to kIdTrimBar4), so changing an id in the header means changing
 * its row here too. Rows marked kStyleHidden stay in the template but are not shown.
 */
#include "dialogs/airframe_template.h"

#include <iterator>

namespace velm {
namespace {

using K = ControlKind;

// Template 253 (System 10). The four layout pictures stand in the top part,
// each with its radio button beneath; below them the servo directions, the
// correction directions and the four output trims. The pirouette group and
// "取消" are part of the template but never shown.
const ControlSpec kAirframeControls[] = {
    {kIdPlusQuad, K::kRadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "十字型四旋翼"), 30, 116, 80, 10},
    {kIdXQuad, K::kRadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "X型四旋翼"), 145, 116, 70, 10},
    {kIdAeroplane, K::kRadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "常规布局飞机"), 258, 116, 80, 10},
    {kIdDeltaWing, K::kRadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "三角翼飞机"), 368, 116, 70, 10},

    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "舵机方向"), 5, 135, 150, 70},
    {1174, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "舵机1(正)"), 15, 150, 60, 16},
    {1175, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "舵机2(正)"), 85, 150, 60, 16},
    {1020, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "舵机3(正)"), 15, 178, 60, 16},
    {1021, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "舵机4(正)"), 85, 178, 60, 16},

    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "修正方向"), 165, 135, 80, 120},
    {1113, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "滚转(正)"), 175, 150, 60, 16},
    {1115, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰(正)"), 175, 178, 60, 16},
    {1114, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "偏航(正)"), 175, 206, 60, 16},

    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调"), 255, 135, 195, 120},
    {1185, K::kPushButton, "", 275, 148, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH1 上")},
    {1186, K::kPushButton, "", 320, 148, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH2 上")},
    {1187, K::kPushButton, "", 365, 148, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH3 上")},
    {1190, K::kPushButton, "", 410, 148, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH4 上")},
    {1191, K::kLabel, "Static", 277, 161, 10, 60, 0, "CH1"},
    {1192, K::kLabel, "Static", 322, 161, 10, 60, 0, "CH2"},
    {1193, K::kLabel, "Static", 367, 161, 10, 60, 0, "CH3"},
    {1194, K::kLabel, "Static", 412, 161, 10, 60, 0, "CH4"},
    {kIdTrimValue1, K::kLabel, "0", 289, 187, 22, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调 CH1")},
    {kIdTrimValue2, K::kLabel, "0", 334, 187, 22, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调 CH2")},
    {kIdTrimValue3, K::kLabel, "0", 379, 187, 22, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调 CH3")},
    {kIdTrimValue4, K::kLabel, "0", 424, 187, 22, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调 CH4")},
    {1009, K::kPushButton, "", 275, 224, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH1 下")},
    {1189, K::kPushButton, "", 320, 224, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH2 下")},
    {1188, K::kPushButton, "", 365, 224, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH3 下")},
    {1023, K::kPushButton, "", 410, 224, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH4 下")},
    {-1, K::kLabel, "CH1", 273, 238, 20, 8, kStyleCentre},
    {-1, K::kLabel, "CH2", 318, 238, 20, 8, kStyleCentre},
    {-1, K::kLabel, "CH3", 363, 238, 20, 8, kStyleCentre},
    {-1, K::kLabel, "CH4", 408, 238, 20, 8, kStyleCentre},

    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "自旋优化"), 5, 212, 150, 45, kStyleHidden},
    {1177, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "检查优化方向"), 15, 230, 60, 16, kStyleHidden},
    {1178, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "优化方向(正)"), 85, 230, 60, 16, kStyleHidden},

    {kIdAirframeCancel, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "取消"), 330, 260, 50, 14, kStyleHidden},
    {kIdAirframeExit, K::kDefPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "退出"), 395, 260, 50, 14},
};

// Gives the dialog id 253, the title, the System 10 font and a 459 by 277 size. For example, the
// exit button at 395,260, sized 50 by 14, ends at 445,274, inside that size. std::size keeps the
// control count in step with the table, so adding or removing a row needs no count edited here.
const DialogTemplate kAirframeTemplate = {253,       QT_TRANSLATE_NOOP("DialogTemplate", "四旋翼和固定翼配置"), TemplateFont::kSystem10, 459, 277,
                                  kAirframeControls, std::size(kAirframeControls)};

}  // namespace

// Returns a reference to a namespace-scope constant that lives for the whole program, so callers
// may keep the reference.
const DialogTemplate& AirframeTemplate() { return kAirframeTemplate; }

}  // namespace velm
