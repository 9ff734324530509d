#include "panel/setting_labels.h"

#include <iterator>

#include "controls/framework/dialog_form.h"
#include "settings_file/settings_diff.h"

namespace velm {
namespace {

// The window's group (translated, may be none), the label (translated) and
// a channel after it (as it stands, may be none).
struct Label {
  ImageByte byte;
  const char* group;
  const char* text;
  const char* channel;
};

#define TEXT(s) QT_TRANSLATE_NOOP("DialogTemplate", s)

constexpr Label kLabels[] = {
    // The setup wizard.
    {ServoAdjustCH1, nullptr, TEXT("舵机微调"), "CH1"},
    {ServoAdjustCH2, nullptr, TEXT("舵机微调"), "CH2"},
    {ServoAdjustCH3, nullptr, TEXT("舵机微调"), "CH3"},
    {TailPoint, nullptr, TEXT("尾桨中立点"), nullptr},
    {ServoDirCH1, nullptr, TEXT("舵机方向"), "CH1"},
    {ServoDirCH2, nullptr, TEXT("舵机方向"), "CH2"},
    {ServoDirCH3, nullptr, TEXT("舵机方向"), "CH3"},
    {ServoDirCH4, nullptr, TEXT("舵机方向"), "CH4"},
    {TailLimitA, nullptr, TEXT("尾桨行程A"), nullptr},
    {TailLimitB, nullptr, TEXT("尾桨行程B"), nullptr},
    {AileronLimit, nullptr, TEXT("副翼行程极限"), nullptr},
    {ElevatorLimit, nullptr, TEXT("升降舵行程极限"), nullptr},
    {YawDir, nullptr, TEXT("尾桨修正方向"), nullptr},
    {RollDir, nullptr, TEXT("副翼修正方向"), nullptr},
    {PitchDir, nullptr, TEXT("升降修正方向"), nullptr},
    {ServoType, nullptr, TEXT("舵机类型"), nullptr},
    {ReceiverType, nullptr, TEXT("接收机类型"), nullptr},
    {SwashPlateType, nullptr, TEXT("斜盘类型"), nullptr},
    {FixMode, nullptr, TEXT("安装方向"), nullptr},
    {OptimizationDir, nullptr, TEXT("自旋优化"), nullptr},
    {TotalCoefficient, nullptr, TEXT("总距系数"), nullptr},
    // The main window.
    {YawGain, TEXT("尾旋翼"), TEXT("感度"), nullptr},
    {RollGain, TEXT("滚转"), TEXT("感度"), nullptr},
    {PitchGain, TEXT("俯仰"), TEXT("感度"), nullptr},
    {RollAgility, TEXT("滚转"), TEXT("敏捷性"), nullptr},
    {PitchAgility, TEXT("俯仰"), TEXT("敏捷性"), nullptr},
    {YawAgility, nullptr, TEXT("左自旋速度"), nullptr},
    {YawRight, nullptr, TEXT("右自旋速度"), nullptr},
    // The advanced dialog.
    {RollGainP, nullptr, TEXT("滚转感度P"), nullptr},
    {RollGainI, nullptr, TEXT("滚转感度I"), nullptr},
    {RollGainD, nullptr, TEXT("滚转感度D"), nullptr},
    {PitchGainP, nullptr, TEXT("俯仰感度P"), nullptr},
    {PitchGainI, nullptr, TEXT("俯仰感度I"), nullptr},
    {PitchGainD, nullptr, TEXT("俯仰感度D"), nullptr},
    {Acc1, TEXT("主旋翼"), TEXT("加速性能"), nullptr},
    {Acc2, TEXT("主旋翼"), TEXT("刹车性能"), nullptr},
    {HardCoef, nullptr, TEXT("暴力系数"), nullptr},
    {DeadBand1, nullptr, TEXT("主旋翼摇杆死区"), nullptr},
    {DeadBand2, nullptr, TEXT("主旋翼传感器死区"), nullptr},
    {TailGainP, nullptr, TEXT("尾旋翼感度P"), nullptr},
    {TailGainI, nullptr, TEXT("尾旋翼感度I"), nullptr},
    {TailGainD, nullptr, TEXT("尾旋翼感度D(刹车)"), nullptr},
    {DeadBand3, nullptr, TEXT("方向摇杆死区"), nullptr},
    {DeadBand4, nullptr, TEXT("尾旋翼传感器死区"), nullptr},
    {Acc3, nullptr, TEXT("左自旋加速性"), nullptr},
    {Acc4, nullptr, TEXT("右自旋加速性"), nullptr},
    {Acc6, nullptr, TEXT("左自旋刹车速度"), nullptr},
    {Acc5, nullptr, TEXT("右自旋刹车速度"), nullptr},
    {TailCompsate1, nullptr, TEXT("总距摇杆对尾桨补偿"), nullptr},
    {TailCompsate2, nullptr, TEXT("副翼和升降摇杆对尾桨补偿"), nullptr},
    {AuxFunction, nullptr, TEXT("AUX通道功能"), nullptr},
    {CollectiveCompZero, nullptr, TEXT("总距补偿零点"), nullptr},
    {GovernorMode, nullptr, TEXT("定速设置"), nullptr},
    {RPMTotalGain, nullptr, TEXT("定速总感度"), nullptr},
    {RPMGainP, nullptr, TEXT("定速感度P"), nullptr},
    {RPMGainI, nullptr, TEXT("定速感度I"), nullptr},
    {RPMGainD, nullptr, TEXT("定速感度D"), nullptr},
    {RPMCompensate1, nullptr, TEXT("定速总距补偿"), nullptr},
    {RPMCompensate2, nullptr, TEXT("定速副翼和升降补偿"), nullptr},
    // The governor's older boxes, never shown but in the settings.
    {ExtraParam1, nullptr, TEXT("电机类型"), nullptr},
    {ExtraParam2, nullptr, TEXT("最大油门"), nullptr},
    {ExtraParam3, nullptr, TEXT("怠速油门"), nullptr},
    {ExtraParam4, nullptr, TEXT("最小油门"), nullptr},
    {RPMCompensate3, nullptr, TEXT("转速补偿3"), nullptr},
};

#undef TEXT

}  // namespace

QString SettingLabel(ImageByte byte) {
  for (const Label& l : kLabels) {
    if (l.byte != byte) continue;
    QString text = TemplateText(l.text);
    if (l.group) text = TemplateText(l.group) + QLatin1Char(' ') + text;
    if (l.channel) text += QLatin1Char(' ') + QLatin1String(l.channel);
    return text;
  }
  return QString::fromLatin1(ImageByteName(byte));
}

}  // namespace velm
