/*
 * Describes the advanced dialog as static tables. One lists the template's controls, each with its
 * id, kind, caption, position and size in dialog units, style and accessible name. Others give the
 * settings byte each edit box stands for, the order in which the boxes are read, and the help text
 * for each control. The accessors hand out a reference, spans or pointers into these arrays, which
 * last for the whole program and are never changed at run time. The dialog builds its form from
 * the template, pairs boxes with bytes through the edit table, and reads and explains them through
 * the other two.
 */
#include "dialogs/advanced_template.h"

#include <iterator>

namespace velm {
namespace {

using K = ControlKind;
using R = SettingsRecord;

// Template 248 (SimSun 12). Two columns of boxes in each rotor's group, the
// AUX and condition lists with their help signs at the bottom left, the
// governor at the bottom right. The boxes nobody sets (the motor and
// throttle values of an older governor) are part of the template but never
// shown.
const ControlSpec kAdvancedControls[] = {
    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "主旋翼"), 5, 3, 225, 162},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "滚转感度P"), 12, 18, 62, 10},
    {1136, K::kEdit, "", 76, 16, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "滚转感度P")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "滚转感度I"), 12, 40, 62, 10},
    {1137, K::kEdit, "", 76, 38, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "滚转感度I")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "滚转感度D"), 12, 62, 62, 10},
    {1138, K::kEdit, "", 76, 60, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "滚转感度D")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "加速性能"), 12, 84, 62, 10},
    {1142, K::kEdit, "", 76, 82, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "加速性能")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "刹车性能"), 12, 106, 62, 10},
    {1143, K::kEdit, "", 76, 104, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "刹车性能")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "暴力系数"), 12, 128, 62, 10},
    {1223, K::kEdit, "", 76, 126, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "暴力系数")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰感度P"), 114, 18, 74, 10},
    {1139, K::kEdit, "", 190, 16, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰感度P")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰感度I"), 114, 40, 74, 10},
    {1140, K::kEdit, "", 190, 38, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰感度I")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰感度D"), 114, 62, 74, 10},
    {1141, K::kEdit, "", 190, 60, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰感度D")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "摇杆死区"), 114, 84, 74, 10},
    {1144, K::kEdit, "", 190, 82, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "主旋翼摇杆死区")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "传感器死区"), 114, 106, 74, 10},
    {1145, K::kEdit, "", 190, 104, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "主旋翼传感器死区")},

    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼"), 235, 3, 225, 162},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼感度P"), 242, 18, 70, 10},
    {1148, K::kEdit, "", 314, 16, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼感度P")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼感度I"), 242, 40, 70, 10},
    {1149, K::kEdit, "", 314, 38, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼感度I")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼感度D(刹车)"), 242, 62, 70, 10},
    {1150, K::kEdit, "", 314, 60, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼感度D(刹车)")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "方向摇杆死区"), 242, 84, 70, 10},
    {1155, K::kEdit, "", 314, 82, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "方向摇杆死区")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "传感器死区"), 242, 106, 70, 10},
    {1156, K::kEdit, "", 314, 104, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "尾旋翼传感器死区")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "左自旋加速性"), 348, 18, 76, 10},
    {1151, K::kEdit, "", 426, 16, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "左自旋加速性")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "右自旋加速性"), 348, 40, 76, 10},
    {1152, K::kEdit, "", 426, 38, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "右自旋加速性")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "左自旋刹车速度"), 348, 62, 76, 10},
    {1153, K::kEdit, "", 426, 60, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "左自旋刹车速度")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "右自旋刹车速度"), 348, 84, 76, 10},
    {1154, K::kEdit, "", 426, 82, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "右自旋刹车速度")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "总距摇杆对尾桨补偿"), 348, 106, 76, 10},
    {1159, K::kEdit, "", 426, 104, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "总距摇杆对尾桨补偿")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "副翼和升降摇杆"), 348, 124, 76, 10},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "对尾桨补偿"), 348, 134, 76, 10},
    {1160, K::kEdit, "", 426, 126, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "副翼和升降摇杆对尾桨补偿")},

    {1195, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "AUX通道功能"), 5, 168, 165, 32},
    {kIdAuxList, K::kComboDropDown, "", 15, 180, 110, 60, 0, QT_TRANSLATE_NOOP("DialogTemplate", "AUX通道功能")},
    {1063, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "条件"), 5, 203, 165, 32},
    {kIdConditionList, K::kComboDropDown, "", 15, 215, 110, 60, 0, QT_TRANSLATE_NOOP("DialogTemplate", "条件")},
    {kIdAuxHelp, K::kLabel, "", 175, 177, 15, 17, 0, QT_TRANSLATE_NOOP("DialogTemplate", "AUX通道功能说明")},
    {kIdConditionHelp, K::kLabel, "", 175, 212, 15, 17, 0, QT_TRANSLATE_NOOP("DialogTemplate", "条件说明")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "重设总距补偿零点 "), 5, 249, 85, 10},
    {kIdCollectiveZero, K::kEdit, "", 92, 247, 30, 14, kStyleCentre | kStyleDisabled,
     QT_TRANSLATE_NOOP("DialogTemplate", "总距补偿零点")},
    {kIdZeroReset, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "重设零点"), 127, 246, 50, 16},

    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "定速设置"), 235, 168, 225, 97},
    {kIdGovernorOff, K::kRadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "定速关闭"), 245, 181, 60, 10},
    {kIdGovernorOn, K::kRadioButton, QT_TRANSLATE_NOOP("DialogTemplate", "转速标定开启"), 312, 181, 80, 10},
    {kIdGovernorReset, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "重置"), 400, 178, 50, 14, 0, QT_TRANSLATE_NOOP("DialogTemplate", "定速参数重置")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "定速总感度"), 242, 200, 70, 10},
    {1213, K::kEdit, "", 314, 198, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "定速总感度")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "感度P"), 242, 222, 70, 10},
    {1215, K::kEdit, "", 314, 220, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "定速感度P")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "感度I"), 242, 244, 70, 10},
    {1218, K::kEdit, "", 314, 242, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "定速感度I")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "总距补偿"), 348, 200, 76, 10},
    {1217, K::kEdit, "", 426, 198, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "定速总距补偿")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "副翼和升降补偿"), 348, 222, 76, 10},
    {1216, K::kEdit, "", 426, 220, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "定速副翼和升降补偿")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "感度D"), 348, 244, 76, 10},
    {1214, K::kEdit, "", 426, 242, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "定速感度D")},

    {kIdAdvancedOk, K::kDefPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "确定"), 350, 274, 50, 16},
    {kIdAdvancedCancel, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "取消"), 408, 274, 50, 16},

    // Never shown.
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "电机类型"), 0, 280, 30, 8, kStyleHidden},
    {1208, K::kEdit, "", 0, 280, 20, 12, kStyleHidden},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "最大油门"), 0, 280, 30, 8, kStyleHidden},
    {1210, K::kEdit, "", 0, 280, 20, 12, kStyleHidden},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "怠速油门"), 0, 280, 30, 8, kStyleHidden},
    {1211, K::kEdit, "", 0, 280, 20, 12, kStyleHidden},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "转速补偿3"), 0, 280, 30, 8, kStyleHidden},
    {1212, K::kEdit, "", 0, 280, 20, 12, kStyleHidden},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "最小油门"), 0, 280, 30, 8, kStyleHidden},
    {1219, K::kEdit, "", 0, 280, 20, 12, kStyleHidden},
    {-1, K::kLabel, "1", 0, 280, 10, 8, kStyleHidden},
    {1222, K::kEdit, "", 0, 280, 20, 12, kStyleHidden},
    {-1, K::kLabel, "3", 0, 280, 10, 8, kStyleHidden},
    {1224, K::kEdit, "", 0, 280, 20, 12, kStyleHidden},
    {1166, K::kPushButton, "", 0, 280, 20, 12, kStyleHidden},
    {1167, K::kPushButton, "", 0, 280, 20, 12, kStyleHidden},
    {1220, K::kPushButton, "", 0, 280, 20, 12, kStyleHidden},
};

// Template 248, titled "高级界面", measures 465 by 297 dialog units in SimSun 12. The control count
// comes from std::size, so adding a row to kAdvancedControls needs no other change here. Rows with
// id -1 are labels and group boxes that nothing binds. The collective zero box carries
// kStyleDisabled, so it shows a value the pilot cannot type into.
const DialogTemplate kAdvancedTemplate = {248,       QT_TRANSLATE_NOOP("DialogTemplate", "高级界面"), TemplateFont::kSimSun12, 465, 297,
                                  kAdvancedControls, std::size(kAdvancedControls)};

// Pairs each edit box id with the settings byte it shows. The order of this table is the order of
// controls_.edits in the dialog. The ids are not in numeric order, and the pairing holds exactly
// as written: 1153 goes with Acc6 and 1154 with Acc5. The hidden boxes (1208, 1210, 1211, 1212,
// 1219, 1222, 1224) are listed too, so their values are filled in and read back like the visible
// ones. Ids must be unique, because FindAdvancedEdit returns the first match.
const AdvancedEdit kEdits[] = {
    {1136, RollGainP},
    {1137, RollGainI},
    {1138, RollGainD},
    {1139, PitchGainP},
    {1140, PitchGainI},
    {1141, PitchGainD},
    {1142, Acc1},
    {1143, Acc2},
    {1144, DeadBand1},
    {1145, DeadBand2},
    {1223, HardCoef},
    {1148, TailGainP},
    {1149, TailGainI},
    {1150, TailGainD},
    {1151, Acc3},
    {1152, Acc4},
    {1153, Acc6},
    {1154, Acc5},
    {1155, DeadBand3},
    {1156, DeadBand4},
    {1159, TailCompsate1},
    {1160, TailCompsate2},
    {1161, CollectiveCompZero},
    {1213, RPMTotalGain},
    {1215, RPMGainP},
    {1218, RPMGainI},
    {1214, RPMGainD},
    {1217, RPMCompensate1},
    {1216, RPMCompensate2},
    {1208, ExtraParam1},
    {1210, ExtraParam2},
    {1211, ExtraParam3},
    {1219, ExtraParam4},
    {1212, RPMCompensate3},
    {1222, ExtraParam5},
    {1224, ExtraParam6},
};

// The order in which ReadAll reads the boxes and lists, and so which refusal the pilot meets
// first; it starts with the acceleration and braking boxes, not with the first box of the layout.
// Each of the 36 ids in kEdits appears exactly once, with kIdConditionList and kIdAuxList placed
// between 1161 and the hidden boxes. ReadAll treats every id other than the two lists as an edit
// box, so any other id added here must also be in kEdits.
const int kReadOrder[] = {
    1142, 1143, 1151, 1152, 1154, 1153, 1144, 1145, 1155, 1156, 1141, 1140, 1139,
    1138, 1137, 1136, 1159, 1160, 1150, 1149, 1148, 1161, kIdConditionList,
    kIdAuxList, 1208, 1217, 1216, 1212, 1214, 1218, 1215, 1213, 1211, 1210, 1219,
    1222, 1223, 1224,
};

// Help text by control id, with "\r\n" marking line breaks inside a tip. NameControls joins an
// edit box's tip with its range text. The other ids here (1196 and 1197) get their tip alone, and
// only when the form has a control with that id. Edit boxes with no entry, such as 1213 or 1161,
// show only their range, if they have one. 1145 and 1156 share the same text.
const std::pair<int, const char*> kTips[] = {
    {1136, QT_TRANSLATE_NOOP("DialogTemplate", "相当于滚转的角速率反馈系数，\r\n尽量调大此系数；\r\n如果飞行时出现滚转快速抖动，\r\n则减小此系数，\r\n或者减小滚转的总感度。")},
    {1137, QT_TRANSLATE_NOOP("DialogTemplate", "相当于滚转角度反馈系数，\r\n增加此系数可以增强直升机的\r\n滚转稳定性和滚转动作的连贯性；\r\n如果飞行时滚转方向出现慢速摆动现象，\r\n则减小此系数。")},
    {1138, QT_TRANSLATE_NOOP("DialogTemplate", "相当于滚转停止感度系数，\r\n增加此系数可以增强滚转\r\n停止时的刹车效果。")},
    {1139, QT_TRANSLATE_NOOP("DialogTemplate", "相当于俯仰的角速率反馈系数，\r\n尽量调大此系数；\r\n如果飞行时出现俯仰快速抖动，\r\n则减小此系数，\r\n或者减小俯仰的总感度。")},
    {1140, QT_TRANSLATE_NOOP("DialogTemplate", "相当于俯仰角度反馈系数，\r\n增加此系数可以增强直升机的\r\n俯仰稳定性和俯仰动作的连贯性；\r\n如果飞行时俯仰方向出现慢速摆动现象，\r\n则减小此系数。")},
    {1141, QT_TRANSLATE_NOOP("DialogTemplate", "相当于俯仰停止感度系数，\r\n增加此系数可以增强俯仰\r\n停止时的刹车效果。")},
    {1148, QT_TRANSLATE_NOOP("DialogTemplate", "相当于旋转的角速率反馈系数，\r\n尽量调大此系数；\r\n如果飞行时出现快速抖动，\r\n则减小此系数，\r\n或者减小尾旋翼的总感度。")},
    {1149, QT_TRANSLATE_NOOP("DialogTemplate", "相当于锁尾感度系数，\r\n增加此系数可以增强锁尾效果；\r\n如果飞行时出现金鱼尾等慢速摆动现象，\r\n或者自旋停止时出现严重回弹，\r\n则减小此系数。")},
    {1150, QT_TRANSLATE_NOOP("DialogTemplate", "相当于停止感度系数，\r\n增加此系数可以增强刹车效果；\r\n如果自旋停止时尾桨快速抖动，\r\n则减小此系数。")},
    {1151, QT_TRANSLATE_NOOP("DialogTemplate", "数值越大向左自旋时的加速越快")},
    {1152, QT_TRANSLATE_NOOP("DialogTemplate", "数值越大向右自旋时的加速越快")},
    {1153, QT_TRANSLATE_NOOP("DialogTemplate", "数值越大向左自旋停止时的减速越快")},
    {1154, QT_TRANSLATE_NOOP("DialogTemplate", "数值越大向右自旋停止时的减速越快")},
    {1155, QT_TRANSLATE_NOOP("DialogTemplate", "方向舵摇杆在中立点附近的小范围内移动时，\r\n陀螺仪对方向舵摇杆的信号没有响应")},
    {1156, QT_TRANSLATE_NOOP("DialogTemplate", "在直升机震动比较小时，\r\n尽量使用小的传感器死区值")},
    {1145, QT_TRANSLATE_NOOP("DialogTemplate", "在直升机震动比较小时，\r\n尽量使用小的传感器死区值")},
    {1159, QT_TRANSLATE_NOOP("DialogTemplate", "快速改变总螺距时，\r\n开启此功能可以显著提高锁尾效果；\r\n增大参数绝对值可以增强补偿效果；\r\n改变参数的正负号可以改变补偿方向。")},
    {1160, QT_TRANSLATE_NOOP("DialogTemplate", "快速移动升降和副翼摇杆时，\r\n开启此功能可以显著提高锁尾效果；\r\n增大参数绝对值可以增强补偿效果；\r\n改变参数的正负号可以改变补偿方向")},
    {1142, QT_TRANSLATE_NOOP("DialogTemplate", "操纵副翼和升降舵摇杆时\r\n直升机滚转和俯仰转动的加速性能，\r\n数值越大加速越快")},
    {1143, QT_TRANSLATE_NOOP("DialogTemplate", "操纵副翼和升降舵摇杆时\r\n直升机停止转动的减速性能，\r\n数值越大减速越快")},
    {1144, QT_TRANSLATE_NOOP("DialogTemplate", "副翼和升降舵摇杆\r\n在中立点附近的小范围内移动时，\r\n陀螺仪对摇杆的信号没有响应")},
    {1196, QT_TRANSLATE_NOOP("DialogTemplate", "使用遥控器AUX通道来切换尾桨感度，\r\n此时和普通单轴陀螺仪的用法相同；\r\n也可以使用AUX通道来切换VELM内的2组参数（条件1和条件2），\r\n此时VELM一直处于锁尾状态")},
    {1197, QT_TRANSLATE_NOOP("DialogTemplate", "当AUX通道功能选择为切换尾桨感度时，\r\n可以手动切换VELM内的2组参数（条件1和条件2），\r\n这2组参数只包括影响VELM性能的参数，\r\n不包括调机参数")},
    {1215, QT_TRANSLATE_NOOP("DialogTemplate", "增加此项可以提高定速效果，过大会导致转速高频抖动")},
    {1214, QT_TRANSLATE_NOOP("DialogTemplate", "增加此项可以提高定速效果，过大会导致转速高频抖动")},
    {1218, QT_TRANSLATE_NOOP("DialogTemplate", "增加此项可以提高定速效果，过大会导致转速低频抖动")},
    {1223, QT_TRANSLATE_NOOP("DialogTemplate", "增加此项可以增强副翼和升降摇杆的响应速度，\r\n过大会导致操纵摇杆时主旋翼抖动")},
    {1217, QT_TRANSLATE_NOOP("DialogTemplate", "快速改变总螺距时，可以提高定速效果，\r\n但是参数过大反而会干扰定速")},
    {1216, QT_TRANSLATE_NOOP("DialogTemplate", "快速移动副翼和升降摇杆时，可以提高定速效果，\r\n但是参数过大反而会干扰定速")},
};

}  // namespace

// Callers get a reference to the one static template, not a copy.
const DialogTemplate& AdvancedTemplate() { return kAdvancedTemplate; }

// The span covers all 36 entries in table order and stays valid for the whole program, because
// kEdits is static.
std::span<const AdvancedEdit> AdvancedEdits() { return kEdits; }

// Linear search over kEdits. The dialog relies on a null result to tell edit boxes from other
// controls, such as the help tips' ids.
const AdvancedEdit* FindAdvancedEdit(int editId) {
  // Returns the first entry whose editId matches, so a duplicate id later in the table could never
  // be found.
  for (const AdvancedEdit& e : kEdits) {
    if (e.editId == editId) return &e;
  }
  // Reached for any id that is not an edit box, for example kIdAuxList or kIdConditionList.
  return nullptr;
}

// The span covers kReadOrder exactly as written, the two list ids included.
std::span<const int> AdvancedReadOrder() { return kReadOrder; }

// Entries come in table order; where two share an id, NameControls keeps the later one for an edit
// box.
std::span<const std::pair<int, const char*>> AdvancedTips() { return kTips; }

}  // namespace velm
