#include "wizard/wizard_templates.h"

#include <iterator>

namespace velm {
namespace {

using K = ControlKind;
constexpr TemplateFont kFont = TemplateFont::kTahoma10;

// Template 171, the host.
const ControlSpec kHost[] = {
    {kIdWizardTabs, K::kTabControl, "Tab1", 5, 5, 515, 270, 0, "调机步骤"},
    {kIdWizardCancel, K::kPushButton, "取消", 10, 280, 50, 14},
    {kIdWizardPrevious, K::kPushButton, "上一步", 65, 280, 50, 14},
    {kIdWizardNext, K::kPushButton, "下一步", 420, 280, 50, 14},
    {kIdWizardFinish, K::kPushButton, "完成", 475, 280, 50, 14},
    {kIdWizardOk, K::kDefPushButton, "OK", 120, 280, 15, 14, kStyleHidden},
};

// 172: transmitter.
const ControlSpec kStep1[] = {
    {1035, K::kLabel,
     "◆打开发射机，新建一个直升机模型，选择没有任何混控功能的倾斜盘模式(非CCPM模式，Futaba：H1；"
     "JR：1 servo NORM)。",
     4, 5, 470, 10},
    {1037, K::kLabel,
     "◆设置所有通道的微调值(Trim)和内部菜单的微调值(Sub-trim)为零，确保所有和倾斜盘、尾桨有关的混控"
     "功能处于关闭状态，螺距曲线先不要调整,保持为一条直线。",
     4, 25, 485, 20},
    {1064, K::kLabel, "◆下面以DX7和8FG为例列举相关的设置项的参考值", 4, 55, 285, 10},
};

// 173: receiver. The fourteen help lines are filled for the chosen row.
const ControlSpec kStep2[] = {
    {1179, K::kComboDropDown, "", 404, 10, 95, 30, 0, "接收机类型"},
    {-1, K::kLabel, "接收机类型", 356, 12, 43, 10},
    {1035, K::kLabel, "", 5, 5, 345, 10},    {1038, K::kLabel, "", 5, 18, 345, 10},
    {1037, K::kLabel, "", 5, 31, 345, 10},   {1064, K::kLabel, "", 5, 44, 345, 10},
    {1065, K::kLabel, "", 5, 57, 345, 10},   {1198, K::kLabel, "", 5, 70, 345, 10},
    {1199, K::kLabel, "", 5, 83, 345, 10},   {1200, K::kLabel, "", 5, 96, 345, 10},
    {1201, K::kLabel, "", 5, 109, 345, 10},  {1202, K::kLabel, "", 5, 122, 345, 10},
    {1203, K::kLabel, "", 5, 134, 345, 10},  {1204, K::kLabel, "", 5, 147, 345, 10},
    {1205, K::kLabel, "", 5, 159, 345, 10},  {1206, K::kLabel, "", 5, 170, 345, 10},
};

// 174: signal monitor. The six "Static" controls become the channel bars.
const ControlSpec kStep3[] = {
    {1038, K::kLabel,
     "◆分别单独移动4个摇杆，显示器上应该只有相应一个通道的数值在变化，其余通道不变。", 4, 8, 500,
     10},
    {1065, K::kLabel, "◆调整发射机中4个通道的正反，使4个摇杆移动的方向和显示器上信号移动的方向相同。",
     4, 27, 370, 10},
    {1037, K::kLabel,
     "◆调整发射机中内部菜单的微调（Sub-trim），使摇杆回中时显示器上的4个通道信号为0。", 4, 44, 500,
     10},
    {1064, K::kLabel,
     "◆分别移动4个通道的摇杆到正反极限位置，调整发射机相应通道的舵机行程功能，使信号值为100。", 4,
     62, 500, 10},
    {-1, K::kLabel,
     "◆拨动发射机感度切换开关到锁尾模式，显示信号应该在锁尾模式一侧；拨动到非锁尾模式，显示信号应该"
     "在非锁尾模式一侧。",
     4, 81, 500, 10},
    {-1, K::kLabel, "建议先设置发射机使显示器中的感度值为36左右。", 4, 90, 365, 15},
    {-1, K::kLabel,
     "◆设置失控保护：在使用DSM2/DSMJ/DSMX卫星接收机时，移动油门摇杆到需要的油门和总距信号，点击\"设置"
     "失控保护\"按钮；如果不设置此项，默认的失控保护值为：关电机，总距回中；其余通道失控时自动回中。",
     4, 109, 481, 20},
    {1162, K::kPushButton, "设置失控保护", 15, 135, 75, 20},
    {-1, K::kLabel, "油门", 19, 160, 18, 8},
    {1048, K::kLabel, "总距", 82, 160, 17, 8},
    {1044, K::kLabel, "升降舵", 137, 160, 25, 8},
    {1061, K::kLabel, "副翼", 353, 160, 17, 8},
    {1062, K::kLabel, "方向舵", 340, 195, 30, 8},
    {1063, K::kLabel, "尾桨感度", 335, 230, 35, 8},
    {1183, K::kLabel, "Static", 22, 170, 10, 60, 0, "油门"},
    {1043, K::kLabel, "Static", 82, 170, 10, 60, 0, "总距"},
    {1039, K::kLabel, "Static", 142, 170, 10, 60, 0, "升降舵"},
    {1040, K::kLabel, "Static", 372, 160, 65, 8, 0, "副翼"},
    {1041, K::kLabel, "Static", 372, 195, 65, 8, 0, "方向舵"},
    {1042, K::kLabel, "Static", 372, 230, 65, 8, 0, "尾桨感度"},
    {1184, K::kLabel, "0", 37, 196, 20, 8, 0, "油门值"},
    {1050, K::kLabel, "0", 97, 196, 20, 8, 0, "总距值"},
    {1163, K::kLabel, "0", 157, 196, 20, 8, 0, "升降舵值"},
    {1053, K::kLabel, "0", 400, 149, 20, 8, 0, "副翼值"},
    {1056, K::kLabel, "0", 402, 185, 20, 8, 0, "方向舵值"},
    {1059, K::kLabel, "0", 402, 220, 20, 8, 0, "尾桨感度值"},
    {1052, K::kLabel, "左", 370, 149, 9, 8},
    {1054, K::kLabel, "右", 430, 149, 9, 8},
    {1055, K::kLabel, "左", 372, 185, 9, 8},
    {1057, K::kLabel, "右", 432, 185, 9, 8},
    {1045, K::kLabel, "推杆", 157, 170, 17, 8},
    {1047, K::kLabel, "拉杆", 157, 225, 17, 8},
    {1049, K::kLabel, "上", 97, 170, 10, 8},
    {1051, K::kLabel, "下", 97, 225, 15, 8},
    {1058, K::kLabel, "锁尾", 427, 219, 30, 8},
    {1060, K::kLabel, "非锁尾", 361, 219, 30, 8},
};

// 175: mounting direction.
const ControlSpec kStep4[] = {
    {1035, K::kLabel, "◆陀螺仪有三种安装方向。", 0, 5, 150, 15},
    {1038, K::kLabel, "◆按照需要的安装方位点击按钮，红色为被选中。", 0, 20, 200, 15},
    {1044, K::kLabel, "安装方式一", 47, 100, 60, 8},
    {1045, K::kLabel, "安装方式二", 207, 100, 55, 8},
    {1046, K::kLabel, "安装方式三", 370, 100, 50, 8},
    {1066, K::kPngButton, "安装方式一", 42, 115, 50, 14},
    {1067, K::kPngButton, "安装方式二", 202, 115, 50, 14},
    {1068, K::kPngButton, "安装方式三", 365, 115, 50, 14},
};

// 177: servo type. The buttons carry their captions in their pictures.
const ControlSpec kStep6[] = {
    {1035, K::kLabel, "◆请选择舵机类型，有以下六种类型", 0, 5, 220, 8},
    {-1, K::kLabel, "◆四旋翼构型请选择1或3。", 0, 20, 130, 10},
    {1130, K::kPngButton, "", 130, 33, 235, 20, 0, "1：尾舵机与斜盘舵机均为1520µs模拟舵机"},
    {1131, K::kPngButton, "", 130, 64, 235, 20, 0, "2：尾舵机1520µs数字舵机，斜盘舵机1520µs模拟舵机"},
    {1132, K::kPngButton, "", 130, 95, 235, 20, 0, "3：尾舵机1520µs数字舵机，斜盘舵机1520µs数字舵机"},
    {1009, K::kPngButton, "", 130, 126, 235, 20, 0, "4：尾舵机760µs数字舵机，斜盘舵机1520µs模拟舵机"},
    {1133, K::kPngButton, "", 130, 157, 235, 20, 0, "5：尾舵机760µs数字舵机，斜盘舵机1520µs数字舵机"},
    {1134, K::kPngButton, "", 130, 188, 235, 20, 0, "6：尾舵机960µs数字舵机，斜盘舵机1520µs数字舵机"},
};

#define VELM_TEMPLATE(id, w, h, controls) \
  DialogTemplate { id, "", kFont, w, h, controls, std::size(controls) }

const DialogTemplate kHostTemplate = {171, "调机界面", kFont, 529, 297, kHost, std::size(kHost)};

// Every page template; the pages of the later steps have only their size.
const DialogTemplate kPageTemplates[] = {
    VELM_TEMPLATE(172, 499, 237, kStep1),
    VELM_TEMPLATE(173, 517, 222, kStep2),
    VELM_TEMPLATE(174, 507, 247, kStep3),
    VELM_TEMPLATE(175, 477, 242, kStep4),
    VELM_TEMPLATE(177, 472, 242, kStep6),
    {190, "", kFont, 502, 267, nullptr, 0},
    {197, "", kFont, 492, 232, nullptr, 0},
    {204, "", kFont, 482, 232, nullptr, 0},
    {213, "", kFont, 512, 222, nullptr, 0},
    {215, "", kFont, 467, 227, nullptr, 0},
    {219, "", kFont, 497, 267, nullptr, 0},
    {216, "", kFont, 512, 252, nullptr, 0},
    {226, "", kFont, 414, 208, nullptr, 0},
};

#undef VELM_TEMPLATE

const std::array<WizardPageSpec, kWizardPageCount> kPages = {{
    {"发射机", "CStep1", 172},
    {"接收机", "CStep2", 173},
    {"信号监视", "CStep3", 174},
    {"安装方向", "CStep4", 175},
    {"舵机类型", "CStep6", 177},
    {"斜盘类型", "CStep7", 190},
    {"舵机方向", "CStep8", 197},
    {"舵机微调", "CStep9", 204},
    {"斜盘舵机极限", "CStep10", 213},
    {"总距系数", "CStep11", 215},
    {"尾桨设置", "CStep13", 219},
    {"修正方向", "CStep12", 216},
    {"自旋优化", "CStep14", 226},
}};

const std::array<const char*, kReceiverRows> kRows = {
    "常规接收机", "Futaba S-BUS", "DSM2-1", "DSM2-2", "DSM2-3",
    "DSM2-4",     "DSMJ",         "DSMX-1", "DSMX-2",
};

const std::array<int, kReceiverHelpLines> kHelpIds = {
    1035, 1038, 1037, 1064, 1065, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206,
};

const std::array<const char*, kReceiverHelpLines> kHelpNone = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};

// The channel table is aligned with spaces, as the unit's manual prints it.
const std::array<const char*, kReceiverHelpLines> kHelpSbus = {
    "◆进入发射机的FUNCTION菜单，定义发射机的各通道功能，依次为:",
    "                                   美国手    日本手",
    "1  AILERON(副翼)          J1   T1     J1   T1",
    "2  ELEVAROR(升降舵)   J2   T2     J3   T3",
    "3  THROTTLE(油门)      J3   T3     J2   T2",
    "4  RUDDER(方向舵)       J4   T4     J4   T4",
    "5  GYRO(尾桨感度)       --    --      --    --",
    "6  PITCH(总螺距)          J3   --      J2   --",
    "◆把S-Bus转接线的短端插入接收机的S-Bus插口，",
    "长端插入VELM-S的RUD插口",
    "",
    "",
    "",
    "",
};

const std::array<const char*, kReceiverHelpLines> kHelpDsm = {
    "DSM2 -1：发射机为DX 7等(可以使用VELM-S对频) ",
    "DSM2 -2：发射机为DX 8、DSX9等 (建议使用6、7通道接收机对频)",
    "DSM2 -3：发射机为DX 8、DSX9等 (建议使用9通道接收机对频)",
    "DSM2 -4：发射机使用DM8、DM9高频头(建议使用6、7通道接收机对频)",
    "DSMJ：    发射机为DSMJ制式(可以使用VELM-S对频)",
    "DSMX-1：发射机为DX 8等11ms模式（建议使用配套接收机对频)",
    "DSMX-2：发射机为DX 8等22ms模式（建议使用配套接收机对频)",
    "如果使用VELM-S给DSM2/DSMJ卫星接收机和发射机对频，",
    "把VELM-S标配的双头数据线插入VELM-S的PIT/ELE/AUX",
    "和AIL插口，把DSM2/DSMJ卫星接收机通过转接线插",
    "入VELM-S的RUD插口，VELM-S通电后DSM2/DSMJ卫星接",
    "收机即进入对频模式，按照发射机的对频方法正确",
    "对频即可，对频成功后，移除PIT/ELE/AUX和AIL插",
    "口的数据线。",
};

}  // namespace

const DialogTemplate& WizardTemplate() { return kHostTemplate; }

const DialogTemplate& PageTemplate(int id) {
  for (const DialogTemplate& t : kPageTemplates) {
    if (t.id == id) return t;
  }
  return kPageTemplates[0];
}

const std::array<WizardPageSpec, kWizardPageCount>& WizardPages() { return kPages; }

const std::array<const char*, kReceiverRows>& ReceiverRows() { return kRows; }

const std::array<int, kReceiverHelpLines>& ReceiverHelpIds() { return kHelpIds; }

const std::array<const char*, kReceiverHelpLines>& ReceiverHelp(int row) {
  if (row == 0) return kHelpNone;
  if (row == 1) return kHelpSbus;
  return kHelpDsm;
}

}  // namespace velm
