/*
 * Pairs each image byte that a window names with the place that shows it and its Chinese and
 * English group, label and channel, all in the one constant table `kNames`. Every lookup walks
 * that table in order: `SettingNames` exposes the whole table, and `FindSettingName` scans it for
 * a byte. The two name builders feed one row's fields through `Joined`. The place names come from
 * two switches that share a fallback text. The local `TEXT` macro leaves each literal as it is, so
 * the table holds plain `const char*` strings and builds without Qt.
 */
#include "settings_file/setting_names.h"

#include <iterator>

// The Chinese names are the windows' texts, translated there in the
// "DialogTemplate" context: this marks them for lupdate the way Qt's own
// macro does (same definition), without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velm {
namespace {

// `TEXT` expands to the literal unchanged, and the table keeps the Chinese source text. The
// "DialogTemplate" argument only tells lupdate which context the windows translate these words in.
#define TEXT(s) QT_TRANSLATE_NOOP("DialogTemplate", s)

using P = SettingPlace;

// Rows follow the order `SettingNames` promises: main window, wizard, advanced dialog, then
// `kNowhere`. A row with a null group is named by its label alone. Rows that share a label differ
// only by channel: the `ServoDirCH1` row gives "舵机方向 CH1", and the `ServoDirCH2` row gives "舵机方向
// CH2". The channel is shared by both languages, so no English channel field exists. A byte with
// no row here, such as `Condition`, makes `FindSettingName` return null.
constexpr SettingName kNames[] = {
    // The main window.
    {RollAgility, P::kMainWindow, TEXT("滚转"), TEXT("敏捷性"), nullptr, "Roll", "Agility"},
    {RollGain, P::kMainWindow, TEXT("滚转"), TEXT("感度"), nullptr, "Roll", "Gain"},
    {PitchAgility, P::kMainWindow, TEXT("俯仰"), TEXT("敏捷性"), nullptr, "Pitch", "Agility"},
    {PitchGain, P::kMainWindow, TEXT("俯仰"), TEXT("感度"), nullptr, "Pitch", "Gain"},
    {YawAgility, P::kMainWindow, nullptr, TEXT("左自旋速度"), nullptr, nullptr, "Left spin"},
    {YawRight, P::kMainWindow, nullptr, TEXT("右自旋速度"), nullptr, nullptr, "Right spin"},
    {YawGain, P::kMainWindow, TEXT("尾旋翼"), TEXT("感度"), nullptr, "Tail rotor", "Gain"},
    // The setup wizard.
    {ReceiverType, P::kWizard, nullptr, TEXT("接收机类型"), nullptr, nullptr, "Receiver"},
    {FixMode, P::kWizard, nullptr, TEXT("安装方向"), nullptr, nullptr, "Mounting"},
    {ServoType, P::kWizard, nullptr, TEXT("舵机类型"), nullptr, nullptr, "Servo type"},
    {SwashPlateType, P::kWizard, nullptr, TEXT("斜盘类型"), nullptr, nullptr, "Swash type"},
    {ServoDirCH1, P::kWizard, nullptr, TEXT("舵机方向"), "CH1", nullptr, "Servo direction"},
    {ServoDirCH2, P::kWizard, nullptr, TEXT("舵机方向"), "CH2", nullptr, "Servo direction"},
    {ServoDirCH3, P::kWizard, nullptr, TEXT("舵机方向"), "CH3", nullptr, "Servo direction"},
    {ServoAdjustCH1, P::kWizard, nullptr, TEXT("舵机微调"), "CH1", nullptr, "Servo trim"},
    {ServoAdjustCH2, P::kWizard, nullptr, TEXT("舵机微调"), "CH2", nullptr, "Servo trim"},
    {ServoAdjustCH3, P::kWizard, nullptr, TEXT("舵机微调"), "CH3", nullptr, "Servo trim"},
    {AileronLimit, P::kWizard, nullptr, TEXT("副翼行程极限"), nullptr, nullptr, "Aileron limit"},
    {ElevatorLimit, P::kWizard, nullptr, TEXT("升降舵行程极限"), nullptr, nullptr,
     "Elevator limit"},
    {TotalCoefficient, P::kWizard, nullptr, TEXT("总距系数"), nullptr, nullptr, "Collective"},
    {TailPoint, P::kWizard, nullptr, TEXT("尾桨中立点"), nullptr, nullptr, "Tail centre"},
    {TailLimitA, P::kWizard, nullptr, TEXT("尾桨行程A"), nullptr, nullptr, "Tail travel A"},
    {TailLimitB, P::kWizard, nullptr, TEXT("尾桨行程B"), nullptr, nullptr, "Tail travel B"},
    {ServoDirCH4, P::kWizard, nullptr, TEXT("舵机方向"), "CH4", nullptr, "Servo direction"},
    {PitchDir, P::kWizard, nullptr, TEXT("升降修正方向"), nullptr, nullptr, "Elevator correction"},
    {RollDir, P::kWizard, nullptr, TEXT("副翼修正方向"), nullptr, nullptr, "Aileron correction"},
    {YawDir, P::kWizard, nullptr, TEXT("尾桨修正方向"), nullptr, nullptr, "Tail correction"},
    {OptimizationDir, P::kWizard, nullptr, TEXT("自旋优化"), nullptr, nullptr, "Pirouette"},
    // The advanced dialog.
    {RollGainP, P::kAdvanced, nullptr, TEXT("滚转感度P"), nullptr, nullptr, "Roll gain P"},
    {RollGainI, P::kAdvanced, nullptr, TEXT("滚转感度I"), nullptr, nullptr, "Roll gain I"},
    {RollGainD, P::kAdvanced, nullptr, TEXT("滚转感度D"), nullptr, nullptr, "Roll gain D"},
    {PitchGainP, P::kAdvanced, nullptr, TEXT("俯仰感度P"), nullptr, nullptr, "Pitch gain P"},
    {PitchGainI, P::kAdvanced, nullptr, TEXT("俯仰感度I"), nullptr, nullptr, "Pitch gain I"},
    {PitchGainD, P::kAdvanced, nullptr, TEXT("俯仰感度D"), nullptr, nullptr, "Pitch gain D"},
    {Acc1, P::kAdvanced, TEXT("主旋翼"), TEXT("加速性能"), nullptr, "Main rotor", "Acceleration"},
    {Acc2, P::kAdvanced, TEXT("主旋翼"), TEXT("刹车性能"), nullptr, "Main rotor", "Braking"},
    {HardCoef, P::kAdvanced, nullptr, TEXT("暴力系数"), nullptr, nullptr, "Aggressiveness"},
    {DeadBand1, P::kAdvanced, nullptr, TEXT("主旋翼摇杆死区"), nullptr, nullptr,
     "Main rotor stick dead band"},
    {DeadBand2, P::kAdvanced, nullptr, TEXT("主旋翼传感器死区"), nullptr, nullptr,
     "Main rotor sensor dead band"},
    {TailGainP, P::kAdvanced, nullptr, TEXT("尾旋翼感度P"), nullptr, nullptr, "Tail gain P"},
    {TailGainI, P::kAdvanced, nullptr, TEXT("尾旋翼感度I"), nullptr, nullptr, "Tail gain I"},
    {TailGainD, P::kAdvanced, nullptr, TEXT("尾旋翼感度D(刹车)"), nullptr, nullptr,
     "Tail gain D (stop)"},
    {DeadBand3, P::kAdvanced, nullptr, TEXT("方向摇杆死区"), nullptr, nullptr, "Rudder dead band"},
    {DeadBand4, P::kAdvanced, nullptr, TEXT("尾旋翼传感器死区"), nullptr, nullptr,
     "Tail rotor sensor dead band"},
    {Acc3, P::kAdvanced, nullptr, TEXT("左自旋加速性"), nullptr, nullptr, "Left spin accel."},
    {Acc4, P::kAdvanced, nullptr, TEXT("右自旋加速性"), nullptr, nullptr, "Right spin accel."},
    {Acc6, P::kAdvanced, nullptr, TEXT("左自旋刹车速度"), nullptr, nullptr, "Left spin stop"},
    {Acc5, P::kAdvanced, nullptr, TEXT("右自旋刹车速度"), nullptr, nullptr, "Right spin stop"},
    {TailCompsate1, P::kAdvanced, nullptr, TEXT("总距摇杆对尾桨补偿"), nullptr, nullptr,
     "Collective to tail comp."},
    {TailCompsate2, P::kAdvanced, nullptr, TEXT("副翼和升降摇杆对尾桨补偿"), nullptr, nullptr,
     "Aileron/elevator to tail compensation"},
    {AuxFunction, P::kAdvanced, nullptr, TEXT("AUX通道功能"), nullptr, nullptr, "AUX function"},
    {CollectiveCompZero, P::kAdvanced, nullptr, TEXT("总距补偿零点"), nullptr, nullptr,
     "Collective comp. zero"},
    {GovernorMode, P::kAdvanced, nullptr, TEXT("定速设置"), nullptr, nullptr, "Governor"},
    {RPMTotalGain, P::kAdvanced, nullptr, TEXT("定速总感度"), nullptr, nullptr, "Governor gain"},
    {RPMGainP, P::kAdvanced, nullptr, TEXT("定速感度P"), nullptr, nullptr, "Governor gain P"},
    {RPMGainI, P::kAdvanced, nullptr, TEXT("定速感度I"), nullptr, nullptr, "Governor gain I"},
    {RPMGainD, P::kAdvanced, nullptr, TEXT("定速感度D"), nullptr, nullptr, "Governor gain D"},
    {RPMCompensate1, P::kAdvanced, nullptr, TEXT("定速总距补偿"), nullptr, nullptr,
     "Governor collective compensation"},
    {RPMCompensate2, P::kAdvanced, nullptr, TEXT("定速副翼和升降补偿"), nullptr, nullptr,
     "Governor aileron/elevator compensation"},
    // The governor's older values, never shown but in the settings.
    {ExtraParam1, P::kNowhere, nullptr, TEXT("电机类型"), nullptr, nullptr, "Motor type"},
    {ExtraParam2, P::kNowhere, nullptr, TEXT("最大油门"), nullptr, nullptr, "Max throttle"},
    {ExtraParam3, P::kNowhere, nullptr, TEXT("怠速油门"), nullptr, nullptr, "Idle throttle"},
    {ExtraParam4, P::kNowhere, nullptr, TEXT("最小油门"), nullptr, nullptr, "Min throttle"},
    {RPMCompensate3, P::kNowhere, nullptr, TEXT("转速补偿3"), nullptr, nullptr,
     "RPM compensation 3"},
};

#undef TEXT

// Puts the group, the label and the channel together with single spaces, leaving out each null
// part. For example, "Roll" + "Agility" gives "Roll Agility", and a null group with "Servo
// direction" and "CH1" gives "Servo direction CH1". `label` is dereferenced unconditionally, so
// every row needs one, and every row in the table has one.
std::string Joined(const char* group, const char* label, const char* channel) {
  std::string text = group ? std::string(group) + " " + label : std::string(label);
  if (channel) text += std::string(" ") + channel;
  return text;
}

}  // namespace

// The span takes its length from the array's type and points into static storage, so it stays
// valid for the whole program.
std::span<const SettingName> SettingNames() {
  return kNames;
}

// A linear scan that returns the first row whose byte matches. Any byte without a row gives null,
// and so does a number past the image's size.
const SettingName* FindSettingName(std::size_t byte) {
  for (const SettingName& n : kNames) {
    if (n.byte == byte) return &n;
  }
  return nullptr;
}

// The window's own words, for example "滚转 敏捷性" for the `RollAgility` row.
std::string ChineseName(const SettingName& name) {
  return Joined(name.group, name.label, name.channel);
}

// The same layout with the English group and label, and the same channel text as the Chinese name.
std::string EnglishName(const SettingName& name) {
  return Joined(name.englishGroup, name.englishLabel, name.channel);
}

// The switch has no default, so `kNowhere` breaks out to the final return. Any value outside the
// enumerators lands there too.
const char* ChinesePlaceName(SettingPlace place) {
  switch (place) {
    case SettingPlace::kMainWindow:
      return "主窗口";
    case SettingPlace::kWizard:
      return "调机界面";
    case SettingPlace::kAdvanced:
      return "高级界面";
    case SettingPlace::kNowhere:
      break;
  }
  return "窗口中不显示";
}

// Mirrors `ChinesePlaceName` case for case, with the same fallback for `kNowhere` and out-of-range
// values.
const char* EnglishPlaceName(SettingPlace place) {
  switch (place) {
    case SettingPlace::kMainWindow:
      return "Main window";
    case SettingPlace::kWizard:
      return "Setup wizard";
    case SettingPlace::kAdvanced:
      return "Advanced settings";
    case SettingPlace::kNowhere:
      break;
  }
  return "Not shown in the windows";
}

}  // namespace velm
