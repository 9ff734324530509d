/*
 * Holds the wizard's dialog templates as static tables. Each control spec gives an id, a kind, a
 * text and a rectangle, and sometimes a style and a further string. Each template pairs a table
 * with its id, caption, shared font and size. PageTemplate finds a page's template by id,
 * WizardPages lists the pages in tab order, and the Receiver functions give the receiver page its
 * rows, its help label ids and the help lines for a row. Texts in QT_TRANSLATE_NOOP are only
 * marked for the DialogTemplate context and are translated where they are shown. Every table lives
 * as long as the program, so the references handed out stay valid.
 */
#include "wizard/wizard_templates.h"

#include <iterator>

namespace velm {
namespace {

using K = ControlKind;
// One font for the host and for every page template, so a change here changes them all. Several
// controls in one table share id -1, so they cannot be told apart by id. The same id also recurs
// across templates, for example 1025 as the first track bar of 213, 215 and 219, so an id names a
// control only within one template.
constexpr TemplateFont kFont = TemplateFont::kTahoma10;

// Template 171, the host.
const ControlSpec kHost[] = {
    {kIdWizardTabs, K::kTabControl, "Tab1", 5, 5, 515, 270, 0, QT_TRANSLATE_NOOP("DialogTemplate", "调机步骤")},
    {kIdWizardCancel, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "取消"), 10, 280, 50, 14},
    {kIdWizardPrevious, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "上一步"), 65, 280, 50, 14},
    {kIdWizardNext, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "下一步"), 420, 280, 50, 14},
    {kIdWizardFinish, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "完成"), 475, 280, 50, 14},
    {kIdWizardOk, K::kDefPushButton, "OK", 120, 280, 15, 14, kStyleHidden},
};

// 172: transmitter.
const ControlSpec kStep1[] = {
    {1035, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆打开发射机，新建一个直升机模型，选择没有任何混控功能的倾斜盘模式(非CCPM模式，Futaba：H1；"
     "JR：1 servo NORM)。"),
     4, 5, 470, 10},
    {1037, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆设置所有通道的微调值(Trim)和内部菜单的微调值(Sub-trim)为零，确保所有和倾斜盘、尾桨有关的混控"
     "功能处于关闭状态，螺距曲线先不要调整,保持为一条直线。"),
     4, 25, 485, 20},
    {1064, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆下面以DX7和8FG为例列举相关的设置项的参考值"), 4, 55, 285, 10},
};

// 173: receiver. The fourteen help lines are filled for the chosen row.
const ControlSpec kStep2[] = {
    {1179, K::kComboDropDown, "", 404, 10, 95, 30, 0, QT_TRANSLATE_NOOP("DialogTemplate", "接收机类型")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "接收机类型"), 356, 12, 43, 10},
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
     QT_TRANSLATE_NOOP("DialogTemplate", "◆分别单独移动4个摇杆，显示器上应该只有相应一个通道的数值在变化，其余通道不变。"), 4, 8, 500,
     10},
    {1065, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆调整发射机中4个通道的正反，使4个摇杆移动的方向和显示器上信号移动的方向相同。"),
     4, 27, 370, 10},
    {1037, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆调整发射机中内部菜单的微调（Sub-trim），使摇杆回中时显示器上的4个通道信号为0。"), 4, 44, 500,
     10},
    {1064, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆分别移动4个通道的摇杆到正反极限位置，调整发射机相应通道的舵机行程功能，使信号值为100。"), 4,
     62, 500, 10},
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆拨动发射机感度切换开关到锁尾模式，显示信号应该在锁尾模式一侧；拨动到非锁尾模式，显示信号应该"
     "在非锁尾模式一侧。"),
     4, 81, 500, 10},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "建议先设置发射机使显示器中的感度值为36左右。"), 4, 90, 365, 15},
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆设置失控保护：在使用DSM2/DSMJ/DSMX卫星接收机时，移动油门摇杆到需要的油门和总距信号，点击\"设置"
     "失控保护\"按钮；如果不设置此项，默认的失控保护值为：关电机，总距回中；其余通道失控时自动回中。"),
     4, 109, 481, 20},
    {1162, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "设置失控保护"), 15, 135, 75, 20},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "油门"), 19, 160, 18, 8},
    {1048, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "总距"), 82, 160, 17, 8},
    {1044, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "升降舵"), 137, 160, 25, 8},
    {1061, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "副翼"), 353, 160, 17, 8},
    {1062, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "方向舵"), 340, 195, 30, 8},
    {1063, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨感度"), 335, 230, 35, 8},
    {1183, K::kLabel, "Static", 22, 170, 10, 60, 0, QT_TRANSLATE_NOOP("DialogTemplate", "油门")},
    {1043, K::kLabel, "Static", 82, 170, 10, 60, 0, QT_TRANSLATE_NOOP("DialogTemplate", "总距")},
    {1039, K::kLabel, "Static", 142, 170, 10, 60, 0, QT_TRANSLATE_NOOP("DialogTemplate", "升降舵")},
    {1040, K::kLabel, "Static", 372, 160, 65, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "副翼")},
    {1041, K::kLabel, "Static", 372, 195, 65, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "方向舵")},
    {1042, K::kLabel, "Static", 372, 230, 65, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨感度")},
    {1184, K::kLabel, "0", 37, 196, 20, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "油门值")},
    {1050, K::kLabel, "0", 97, 196, 20, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "总距值")},
    {1163, K::kLabel, "0", 157, 196, 20, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "升降舵值")},
    {1053, K::kLabel, "0", 400, 149, 20, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "副翼值")},
    {1056, K::kLabel, "0", 402, 185, 20, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "方向舵值")},
    {1059, K::kLabel, "0", 402, 220, 20, 8, 0, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨感度值")},
    {1052, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "左"), 370, 149, 9, 8},
    {1054, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "右"), 430, 149, 9, 8},
    {1055, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "左"), 372, 185, 9, 8},
    {1057, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "右"), 432, 185, 9, 8},
    {1045, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "推杆"), 157, 170, 17, 8},
    {1047, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "拉杆"), 157, 225, 17, 8},
    {1049, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "上"), 97, 170, 10, 8},
    {1051, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "下"), 97, 225, 15, 8},
    {1058, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "锁尾"), 427, 219, 30, 8},
    {1060, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "非锁尾"), 361, 219, 30, 8},
};

// 175: mounting direction.
const ControlSpec kStep4[] = {
    {1035, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆陀螺仪有三种安装方向。"), 0, 5, 150, 15},
    {1038, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆按照需要的安装方位点击按钮，红色为被选中。"), 0, 20, 200, 15},
    {1044, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "安装方式一"), 47, 100, 60, 8},
    {1045, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "安装方式二"), 207, 100, 55, 8},
    {1046, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "安装方式三"), 370, 100, 50, 8},
    {1066, K::kPngButton, QT_TRANSLATE_NOOP("DialogTemplate", "安装方式一"), 42, 115, 50, 14},
    {1067, K::kPngButton, QT_TRANSLATE_NOOP("DialogTemplate", "安装方式二"), 202, 115, 50, 14},
    {1068, K::kPngButton, QT_TRANSLATE_NOOP("DialogTemplate", "安装方式三"), 365, 115, 50, 14},
};

// 177: servo type. The buttons carry their captions in their pictures.
const ControlSpec kStep6[] = {
    {1035, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆请选择舵机类型，有以下六种类型"), 0, 5, 220, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆四旋翼构型请选择1或3。"), 0, 20, 130, 10},
    {1130, K::kPngButton, "", 130, 33, 235, 20, 0, QT_TRANSLATE_NOOP("DialogTemplate", "1：尾舵机与斜盘舵机均为1520µs模拟舵机")},
    {1131, K::kPngButton, "", 130, 64, 235, 20, 0, QT_TRANSLATE_NOOP("DialogTemplate", "2：尾舵机1520µs数字舵机，斜盘舵机1520µs模拟舵机")},
    {1132, K::kPngButton, "", 130, 95, 235, 20, 0, QT_TRANSLATE_NOOP("DialogTemplate", "3：尾舵机1520µs数字舵机，斜盘舵机1520µs数字舵机")},
    {1009, K::kPngButton, "", 130, 126, 235, 20, 0, QT_TRANSLATE_NOOP("DialogTemplate", "4：尾舵机760µs数字舵机，斜盘舵机1520µs模拟舵机")},
    {1133, K::kPngButton, "", 130, 157, 235, 20, 0, QT_TRANSLATE_NOOP("DialogTemplate", "5：尾舵机760µs数字舵机，斜盘舵机1520µs数字舵机")},
    {1134, K::kPngButton, "", 130, 188, 235, 20, 0, QT_TRANSLATE_NOOP("DialogTemplate", "6：尾舵机960µs数字舵机，斜盘舵机1520µs数字舵机")},
};

// 190: swash type. The six picture buttons size themselves to their strips.
const ControlSpec kStep7[] = {
    {1035, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆请选择斜盘类型，红色按钮表示当前选中的斜盘类型。"), 3, 5, 210, 8},
    {1075, K::kPngButton, "MIX", 95, 30, 60, 50},
    {1076, K::kPngButton, "120CCPM", 217, 30, 60, 50},
    {1077, K::kPngButton, "135CCPM", 339, 30, 60, 50},
    {1079, K::kPngButton, "140CCPM", 95, 125, 60, 50},
    {1078, K::kPngButton, "90CCPM", 340, 125, 60, 50},
    {1170, K::kPngButton, QT_TRANSLATE_NOOP("DialogTemplate", "四旋翼和固定翼配置"), 201, 169, 90, 24},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "机头方向"), 270, 120, 45, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "机械混控斜盘"), 100, 100, 55, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "120度CCPM"), 225, 100, 41, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "135度CCPM"), 345, 100, 41, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "140度CCPM"), 100, 195, 41, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "90度CCPM"), 350, 195, 37, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "四旋翼和固定翼设置"), 215, 239, 78, 8},
};

// 197: servo directions; the captions carry the state.
const ControlSpec kStep8[] = {
    {1080, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "CH1(正向)"), 310, 45, 60, 50},
    {1081, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "CH2(正向)"), 130, 45, 60, 50},
    {1082, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "CH3(正向)"), 130, 150, 60, 50},
    {1035, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型：机械混合模式"), 290, 175, 100, 8},
};

// 204: servo trim. The three "Static" controls become the trim bars, the
// arrow buttons colour buttons with icons.
const ControlSpec kStep9[] = {
    {1035, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型：机械混控模式"), 300, 35, 115,
     11},
    {1125, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "清零"), 325, 60, 50, 14},
    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "斜盘"), 270, 75, 160, 133},
    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "总距"), 280, 88, 40, 110},
    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "周期变距"), 325, 88, 95, 110},
    {-1, K::kLabel, "CH1", 60, 155, 15, 8},
    {-1, K::kLabel, "CH2", 105, 155, 15, 8},
    {-1, K::kLabel, "CH3", 150, 155, 15, 8},
    {1085, K::kLabel, "Static", 79, 127, 10, 60, 0, "CH1"},
    {1084, K::kLabel, "Static", 123, 127, 10, 60, 0, "CH2"},
    {1086, K::kLabel, "Static", 168, 127, 10, 60, 0, "CH3"},
    {kIdTrimValueCh1, K::kLabel, "0", 56, 165, 20, 8, kStyleRight,
     QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调 CH1")},
    {kIdTrimValueCh2, K::kLabel, "0", 101, 165, 20, 8, kStyleRight,
     QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调 CH2")},
    {kIdTrimValueCh3, K::kLabel, "0", 146, 165, 20, 8, kStyleRight,
     QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调 CH3")},
    {1089, K::kPushButton, "", 77, 115, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH1 上")},
    {1092, K::kPushButton, "", 77, 189, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH1 下")},
    {1087, K::kPushButton, "", 120, 115, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH2 上")},
    {1088, K::kPushButton, "", 120, 189, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH2 下")},
    {1091, K::kPushButton, "", 166, 115, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH3 上")},
    {1090, K::kPushButton, "", 166, 189, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "CH3 下")},
    {1097, K::kPushButton, "", 293, 105, 15, 10, 0,
     QT_TRANSLATE_NOOP("DialogTemplate", "总距 大步上")},
    {1098, K::kPushButton, "", 293, 125, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "总距 上")},
    {1099, K::kPushButton, "", 293, 150, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "总距 下")},
    {1100, K::kPushButton, "", 293, 170, 15, 10, 0,
     QT_TRANSLATE_NOOP("DialogTemplate", "总距 大步下")},
    {1102, K::kPushButton, "", 365, 107, 15, 10, 0,
     QT_TRANSLATE_NOOP("DialogTemplate", "升降 大步上")},
    {1093, K::kPushButton, "", 365, 122, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "升降 上")},
    {1103, K::kPushButton, "", 365, 157, 15, 10, 0, QT_TRANSLATE_NOOP("DialogTemplate", "升降 下")},
    {1104, K::kPushButton, "", 365, 172, 15, 10, 0,
     QT_TRANSLATE_NOOP("DialogTemplate", "升降 大步下")},
    {1101, K::kPushButton, "", 335, 137, 10, 15, 0,
     QT_TRANSLATE_NOOP("DialogTemplate", "副翼 大步左")},
    {1095, K::kPushButton, "", 350, 137, 10, 15, 0, QT_TRANSLATE_NOOP("DialogTemplate", "副翼 左")},
    {1094, K::kPushButton, "", 385, 137, 10, 15, 0, QT_TRANSLATE_NOOP("DialogTemplate", "副翼 右")},
    {1096, K::kPushButton, "", 400, 137, 10, 15, 0,
     QT_TRANSLATE_NOOP("DialogTemplate", "副翼 大步右")},
};

// 213: swash servo limits.
const ControlSpec kStep10[] = {
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆移动副翼摇杆分别到左右极限位置，调整“副翼行程极限”的值使斜盘不会和主轴卡死，并留有一定的间"
     "隙。"),
     5, 10, 460, 10},
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆移动升降摇杆分别到前后极限位置，调整“升降舵行程极限”的值使斜盘不会和主轴卡死，并留有一定的"
     "间隙。"),
     5, 25, 475, 10},
    {-1, K::kGroupBox, "", 5, 40, 240, 175},
    {-1, K::kGroupBox, "", 250, 40, 250, 175},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "副翼行程极限"), 180, 75, 55, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "升降舵行程极限"), 435, 75, 60, 8},
    {1025, K::kTrackBarVert, "", 196, 90, 25, 95, kStyleTicksBoth, QT_TRANSLATE_NOOP("DialogTemplate", "副翼行程极限")},
    {1105, K::kTrackBarVert, "", 450, 90, 25, 95, kStyleTicksBoth, QT_TRANSLATE_NOOP("DialogTemplate", "升降舵行程极限")},
    {1106, K::kEdit, "", 193, 185, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "副翼行程极限值")},
    {1107, K::kEdit, "", 449, 185, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "升降舵行程极限值")},
    {-1, K::kLabel, "125", 221, 92, 16, 8},  {-1, K::kLabel, "110", 221, 104, 16, 8},
    {-1, K::kLabel, "95", 221, 115, 16, 8},  {-1, K::kLabel, "80", 221, 127, 16, 8},
    {-1, K::kLabel, "65", 221, 139, 16, 8},  {-1, K::kLabel, "50", 221, 150, 16, 8},
    {-1, K::kLabel, "35", 221, 162, 16, 8},  {-1, K::kLabel, "20", 221, 174, 16, 8},
    {-1, K::kLabel, "125", 475, 92, 16, 8},  {-1, K::kLabel, "110", 475, 104, 16, 8},
    {-1, K::kLabel, "95", 475, 115, 16, 8},  {-1, K::kLabel, "80", 475, 127, 16, 8},
    {-1, K::kLabel, "65", 475, 139, 16, 8},  {-1, K::kLabel, "50", 475, 150, 16, 8},
    {-1, K::kLabel, "35", 475, 162, 16, 8},  {-1, K::kLabel, "20", 475, 174, 16, 8},
};

// 215: collective coefficient. The two buttons stay hidden.
const ControlSpec kStep11[] = {
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆控制总距最大正负角度和总距运动方向，如果需要改变运动方向，将总距系数调整为相反的符号。"), 5, 12,
     445, 15},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "总距系数"), 360, 75, 40, 8},
    {1025, K::kTrackBarVert, "", 365, 90, 25, 95, kStyleTicksBoth, QT_TRANSLATE_NOOP("DialogTemplate", "总距系数")},
    {1110, K::kEdit, "", 365, 185, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "总距系数值")},
    {1111, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "测量"), 215, 120, 50, 14, kStyleHidden},
    {1112, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "初始位置"), 215, 145, 50, 14, kStyleHidden},
    {-1, K::kLabel, "125", 390, 93, 20, 8},  {-1, K::kLabel, "75", 390, 109, 20, 8},
    {-1, K::kLabel, "25", 390, 125, 20, 8},  {-1, K::kLabel, "-25", 390, 142, 20, 8},
    {-1, K::kLabel, "-75", 390, 158, 20, 8}, {-1, K::kLabel, "-125", 390, 174, 20, 8},
};

// 219: tail.
const ControlSpec kStep13[] = {
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆移动方向舵摇杆，调整“尾桨舵机方向”，使尾桨变距方向和摇杆一致。"), 2, 5, 470, 8},
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆调整“尾桨中立点”的值，使尾舵机摇臂和尾桨连杆垂直，调整尾桨连杆的长度使尾桨螺距为8°左右。"), 2,
     20, 480, 8},
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆移动方向舵摇杆到左右极限位置，调整“尾桨行程A”和“尾桨行程B”的值使尾桨变距滑块在不会顶死的情"
     "况下，能移动最大行程。"),
     2, 35, 490, 10},
    {-1, K::kGroupBox, "", 270, 77, 185, 140},
    {1116, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨舵机(正向)"), 75, 180, 70, 50},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨中立点"), 285, 91, 45, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨行程A"), 342, 91, 42, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨行程B"), 395, 90, 42, 8},
    {1025, K::kTrackBarVert, "", 296, 104, 25, 85, kStyleTicksBoth, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨中立点")},
    {1118, K::kTrackBarVert, "", 349, 104, 25, 85, kStyleTicksBoth, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨行程A")},
    {1117, K::kTrackBarVert, "", 400, 103, 25, 85, kStyleTicksBoth, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨行程B")},
    {1119, K::kEdit, "", 296, 190, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨中立点值")},
    {1120, K::kEdit, "", 348, 190, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨行程A值")},
    {1121, K::kEdit, "", 399, 189, 30, 14, kStyleCentre, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨行程B值")},
    {-1, K::kLabel, "125", 322, 107, 18, 8},  {-1, K::kLabel, "75", 322, 121, 18, 8},
    {-1, K::kLabel, "25", 322, 135, 18, 8},   {-1, K::kLabel, "-25", 322, 150, 18, 8},
    {-1, K::kLabel, "-75", 322, 164, 18, 8},  {-1, K::kLabel, "-125", 322, 178, 18, 8},
    {-1, K::kLabel, "125", 376, 106, 16, 8},  {-1, K::kLabel, "110", 376, 116, 16, 8},
    {-1, K::kLabel, "95", 376, 127, 16, 8},   {-1, K::kLabel, "80", 376, 137, 16, 8},
    {-1, K::kLabel, "65", 376, 147, 16, 8},   {-1, K::kLabel, "50", 376, 157, 16, 8},
    {-1, K::kLabel, "35", 376, 168, 16, 8},   {-1, K::kLabel, "20", 376, 178, 16, 8},
    {-1, K::kLabel, "125", 426, 106, 16, 8},  {-1, K::kLabel, "110", 426, 116, 16, 8},
    {-1, K::kLabel, "95", 426, 127, 16, 8},   {-1, K::kLabel, "80", 426, 137, 16, 8},
    {-1, K::kLabel, "65", 426, 147, 16, 8},   {-1, K::kLabel, "50", 426, 157, 16, 8},
    {-1, K::kLabel, "35", 426, 168, 16, 8},   {-1, K::kLabel, "20", 426, 178, 16, 8},
};

// 216: correction directions.
const ControlSpec kStep12[] = {
    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "升降"), 115, 0, 385, 130},
    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "副翼"), 5, 132, 265, 115},
    {-1, K::kGroupBox, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨"), 280, 132, 220, 115},
    {1115, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "正向"), 460, 105, 30, 14, 0, QT_TRANSLATE_NOOP("DialogTemplate", "升降修正方向")},
    {1113, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "正向"), 225, 228, 30, 14, 0, QT_TRANSLATE_NOOP("DialogTemplate", "副翼修正方向")},
    {1114, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "正向"), 460, 228, 30, 14, 0, QT_TRANSLATE_NOOP("DialogTemplate", "尾桨修正方向")},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆检查副翼修正方向"), 20, 20, 85, 15},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆检查升降修正方向"), 20, 37, 85, 15},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆检查尾桨修正方向"), 20, 54, 85, 15},
};

// 226: pirouette optimisation.
const ControlSpec kStep14[] = {
    {1135, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "检查优化方向"), 52, 143, 75, 40},
    {1123, K::kPushButton, QT_TRANSLATE_NOOP("DialogTemplate", "优化方向(正向)"), 137, 143, 75, 40},
    {-1, K::kLabel,
     QT_TRANSLATE_NOOP("DialogTemplate", "◆点击“检查优化方向”后，十字盘会倾斜一个角度。将十字盘作为指南针，认为其倾斜方向即为指向。"), 5,
     10, 220, 20},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆拿起直升机，绕主轴快速旋转90度，观察十字盘是否仍为原来的倾斜方向。"), 5, 37, 225,
     20},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆若方向未变，则保持该优化方向设置。"), 5, 70, 185, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆若方向变反，则点击下方按钮，将优化方向反号。"), 5, 88, 200, 8},
    {-1, K::kLabel, QT_TRANSLATE_NOOP("DialogTemplate", "◆优化方向检查完成后，请点击“退出检查”按钮。"), 5, 108, 190, 8},
    {kIdPirouetteCountdown, K::kLabel, "", 52, 188, 200, 16},
};

// Wraps a control table with an empty caption and the shared font. std::size makes the count
// follow the table: kStep14's eight specs give a count of 8, and adding a spec needs no other
// change. The tick labels beside the swash and tail limit bars step by 15, and those of the tail
// neutral bar by 50, the same numbers those pages pass to SetUpSlider as tick.
#define VELM_TEMPLATE(id, w, h, controls) \
  DialogTemplate { id, "", kFont, w, h, controls, std::size(controls) }

// Built outside the macro because it is the one template with a caption. Its six specs are the tab
// control and five buttons, with the default OK button hidden. Its 529 by 297 size holds the 515
// by 270 tab control placed at 5, 5 and the button row at y 280.
const DialogTemplate kHostTemplate = {171, QT_TRANSLATE_NOOP("DialogTemplate", "调机界面"), kFont, 529, 297, kHost, std::size(kHost)};

// Every page template.
const DialogTemplate kPageTemplates[] = {
    VELM_TEMPLATE(172, 499, 237, kStep1),
    VELM_TEMPLATE(173, 517, 222, kStep2),
    VELM_TEMPLATE(174, 507, 247, kStep3),
    VELM_TEMPLATE(175, 477, 242, kStep4),
    VELM_TEMPLATE(177, 472, 242, kStep6),
    VELM_TEMPLATE(190, 502, 267, kStep7),
    VELM_TEMPLATE(197, 492, 232, kStep8),
    VELM_TEMPLATE(204, 482, 232, kStep9),
    VELM_TEMPLATE(213, 512, 222, kStep10),
    VELM_TEMPLATE(215, 467, 227, kStep11),
    VELM_TEMPLATE(219, 497, 267, kStep13),
    VELM_TEMPLATE(216, 512, 252, kStep12),
    VELM_TEMPLATE(226, 414, 208, kStep14),
};

#undef VELM_TEMPLATE

// One entry per wizard tab, in tab order: the translatable tab title, the page's class name, and
// the template id that PageTemplate resolves. Tail (219) comes before the correction directions
// (216), so tab order is not id order. Every id here has an entry in kPageTemplates. The class
// names match the strings the shown pages' ClassName overrides return, such as "SwashLimitPage"
// and "TailPage".
const std::array<WizardPageSpec, kWizardPageCount> kPages = {{
    {QT_TRANSLATE_NOOP("DialogTemplate", "发射机"), "TransmitterPage", 172},
    {QT_TRANSLATE_NOOP("DialogTemplate", "接收机"), "ReceiverPage", 173},
    {QT_TRANSLATE_NOOP("DialogTemplate", "信号监视"), "SignalMonitorPage", 174},
    {QT_TRANSLATE_NOOP("DialogTemplate", "安装方向"), "MountingPage", 175},
    {QT_TRANSLATE_NOOP("DialogTemplate", "舵机类型"), "ServoTypePage", 177},
    {QT_TRANSLATE_NOOP("DialogTemplate", "斜盘类型"), "SwashTypePage", 190},
    {QT_TRANSLATE_NOOP("DialogTemplate", "舵机方向"), "ServoDirectionPage", 197},
    {QT_TRANSLATE_NOOP("DialogTemplate", "舵机微调"), "ServoTrimPage", 204},
    {QT_TRANSLATE_NOOP("DialogTemplate", "斜盘舵机极限"), "SwashLimitPage", 213},
    {QT_TRANSLATE_NOOP("DialogTemplate", "总距系数"), "CollectivePage", 215},
    {QT_TRANSLATE_NOOP("DialogTemplate", "尾桨设置"), "TailPage", 219},
    {QT_TRANSLATE_NOOP("DialogTemplate", "修正方向"), "CorrectionPage", 216},
    {QT_TRANSLATE_NOOP("DialogTemplate", "自旋优化"), "PirouettePage", 226},
}};

// The receiver choices by row index. Only row 0, the conventional receiver, is marked for
// translation; the others are protocol names shown as written. Row 1 is S-BUS and rows 2 to 8 are
// the DSM variants, the same split ReceiverHelp makes.
const std::array<const char*, kReceiverRows> kRows = {
    QT_TRANSLATE_NOOP("DialogTemplate", "常规接收机"), "Futaba S-BUS", "DSM2-1", "DSM2-2", "DSM2-3",
    "DSM2-4",     "DSMJ",         "DSMX-1", "DSMX-2",
};

// The fourteen help labels of template 173, in top-to-bottom order (y 5, 18, 31 and so on down to
// 170), so line i of a help array lands in the i-th label from the top. 1038 comes before 1037
// because the ids do not follow screen order.
const std::array<int, kReceiverHelpLines> kHelpIds = {
    1035, 1038, 1037, 1064, 1065, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206,
};

// Fourteen empty lines, so choosing the conventional receiver blanks every help label.
const std::array<const char*, kReceiverHelpLines> kHelpNone = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};

// The channel table is aligned with spaces, as the unit's manual prints it.
// Lines 1 to 7 are the table of the transmitter's channels, shown as a
// table of its own (kSbusTable) in their place.
const std::array<const char*, kReceiverHelpLines> kHelpSbus = {
    QT_TRANSLATE_NOOP("DialogTemplate",
                      "◆进入发射机的FUNCTION菜单，定义发射机的各通道功能，依次为:"),
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("DialogTemplate", "◆把S-Bus转接线的短端插入接收机的S-Bus插口，"),
    QT_TRANSLATE_NOOP("DialogTemplate", "长端插入VELM-S的RUD插口"),
    "",
    "",
    "",
    "",
};

// Shared by every DSM row. The first seven lines describe DSM2-1 to DSMX-2 in the order of kRows'
// rows 2 to 8, and the last seven give the binding steps through the unit's sockets.
const std::array<const char*, kReceiverHelpLines> kHelpDsm = {
    QT_TRANSLATE_NOOP("DialogTemplate", "DSM2 -1：发射机为DX 7等(可以使用VELM-S对频) "),
    QT_TRANSLATE_NOOP("DialogTemplate", "DSM2 -2：发射机为DX 8、DSX9等 (建议使用6、7通道接收机对频)"),
    QT_TRANSLATE_NOOP("DialogTemplate", "DSM2 -3：发射机为DX 8、DSX9等 (建议使用9通道接收机对频)"),
    QT_TRANSLATE_NOOP("DialogTemplate", "DSM2 -4：发射机使用DM8、DM9高频头(建议使用6、7通道接收机对频)"),
    QT_TRANSLATE_NOOP("DialogTemplate", "DSMJ：    发射机为DSMJ制式(可以使用VELM-S对频)"),
    QT_TRANSLATE_NOOP("DialogTemplate", "DSMX-1：发射机为DX 8等11ms模式（建议使用配套接收机对频)"),
    QT_TRANSLATE_NOOP("DialogTemplate", "DSMX-2：发射机为DX 8等22ms模式（建议使用配套接收机对频)"),
    QT_TRANSLATE_NOOP("DialogTemplate", "如果使用VELM-S给DSM2/DSMJ卫星接收机和发射机对频，"),
    QT_TRANSLATE_NOOP("DialogTemplate", "把VELM-S标配的双头数据线插入VELM-S的PIT/ELE/AUX"),
    QT_TRANSLATE_NOOP("DialogTemplate", "和AIL插口，把DSM2/DSMJ卫星接收机通过转接线插"),
    QT_TRANSLATE_NOOP("DialogTemplate", "入VELM-S的RUD插口，VELM-S通电后DSM2/DSMJ卫星接"),
    QT_TRANSLATE_NOOP("DialogTemplate", "收机即进入对频模式，按照发射机的对频方法正确"),
    QT_TRANSLATE_NOOP("DialogTemplate", "对频即可，对频成功后，移除PIT/ELE/AUX和AIL插"),
    QT_TRANSLATE_NOOP("DialogTemplate", "口的数据线。"),
};

}  // namespace

// The host dialog's template, kept apart from the page templates that PageTemplate searches.
const DialogTemplate& WizardTemplate() { return kHostTemplate; }

// A linear search over the thirteen page templates. An id with no entry, such as the host's 171 or
// an unknown 176, gets the transmitter template (172), the first in the table, rather than an
// error.
const DialogTemplate& PageTemplate(int id) {
  for (const DialogTemplate& t : kPageTemplates) {
    // The first match wins. Since no id repeats in kPageTemplates, the table's order matters only
    // for the fallback.
    if (t.id == id) return t;
  }
  return kPageTemplates[0];
}

const std::array<WizardPageSpec, kWizardPageCount>& WizardPages() { return kPages; }

// Each index here is the row number that ReceiverHelp takes.
const std::array<const char*, kReceiverRows>& ReceiverRows() { return kRows; }

// Paired index by index with the lines of the array ReceiverHelp returns.
const std::array<int, kReceiverHelpLines>& ReceiverHelpIds() { return kHelpIds; }

const SbusChannelTable& ReceiverSbusTable() {
  // Built on the first call as a function-local static, which C++ initialises once even with
  // concurrent callers. The two headings are the two stick layouts. Each of the six rows gives the
  // channel number, its function and four cells. Rows 2 and 3 swap their cell pairs (J2 T2 J3 T3
  // against J3 T3 J2 T2), the gyro row holds only dashes, and the pitch row fills only the first
  // and third cells.
  static const SbusChannelTable table = {
      {QT_TRANSLATE_NOOP("DialogTemplate", "美国手"),
       QT_TRANSLATE_NOOP("DialogTemplate", "日本手")},
      {{
          {"1", QT_TRANSLATE_NOOP("DialogTemplate", "AILERON(副翼)"), {"J1", "T1", "J1", "T1"}},
          {"2", QT_TRANSLATE_NOOP("DialogTemplate", "ELEVAROR(升降舵)"), {"J2", "T2", "J3", "T3"}},
          {"3", QT_TRANSLATE_NOOP("DialogTemplate", "THROTTLE(油门)"), {"J3", "T3", "J2", "T2"}},
          {"4", QT_TRANSLATE_NOOP("DialogTemplate", "RUDDER(方向舵)"), {"J4", "T4", "J4", "T4"}},
          {"5", QT_TRANSLATE_NOOP("DialogTemplate", "GYRO(尾桨感度)"), {"--", "--", "--", "--"}},
          {"6", QT_TRANSLATE_NOOP("DialogTemplate", "PITCH(总螺距)"), {"J3", "--", "J2", "--"}},
      }},
  };
  // Every caller shares this one instance, and its marked strings stay untranslated until they are
  // shown.
  return table;
}

// Row 0 blanks the labels and row 1 gives the S-BUS help. Every other row gets the DSM help,
// including negative rows and rows past the table: row 6 (DSMJ) and row 99 both get kHelpDsm.
const std::array<const char*, kReceiverHelpLines>& ReceiverHelp(int row) {
  if (row == 0) return kHelpNone;
  if (row == 1) return kHelpSbus;
  return kHelpDsm;
}

}  // namespace velm
