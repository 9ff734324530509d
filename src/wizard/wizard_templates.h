// The setup wizard's dialog templates and the texts its pages show, as data.
#pragma once

#include <array>
#include <cstddef>

#include "controls/framework/dialog_template.h"
#include "models/receiver_model.h"

namespace velm {

// The host (template 171) and its controls.
enum WizardId {
  kIdWizardTabs = 1030,
  kIdWizardCancel = 1026,
  kIdWizardPrevious = 1028,
  kIdWizardNext = 1029,
  kIdWizardFinish = 1027,
  kIdWizardOk = 1,
};
const DialogTemplate& WizardTemplate();

// Controls that the pages reach by name (each binds its own once built).
enum PageControlId {
  kIdSwashCaption = 1035,  // servo direction and servo trim: the swash type's name
  kIdReceiverList = 1179,
  kIdFailsafe = 1162,
  kIdAirframeButton = 1170,
  kIdTrimClear = 1125,
  kIdCollectiveDown = 1111,  // the collective page's two picture buttons
  kIdCollectiveUp = 1112,
  kIdTailDirection = 1116,
  kIdPirouetteCheck = 1135,
  kIdPirouetteDirection = 1123,
  kIdPirouetteCountdown = 1301,  // the seconds left of the check
};

// Each page's own controls, by page. The same number can name different
// controls on different pages: each page has a template of its own.

// Signal monitor: each channel's bar and its value, in the status frame's
// order, and the tail gain channel's caption and end labels.
enum MonitorId {
  kIdAileronBar = 1040,
  kIdAileronValue = 1053,
  kIdElevatorBar = 1039,
  kIdElevatorValue = 1163,
  kIdRudderBar = 1041,
  kIdRudderValue = 1056,
  kIdCollectiveBar = 1043,
  kIdCollectiveValue = 1050,
  kIdTailGainBar = 1042,
  kIdTailGainValue = 1059,
  kIdThrottleBar = 1183,
  kIdThrottleValue = 1184,
  kIdGainCaption = 1063,
  kIdGainLeft = 1060,
  kIdGainRight = 1058,
};

// Mounting: the three ways.
enum MountingId { kIdMountingOne = 1066, kIdMountingTwo = 1067, kIdMountingThree = 1068 };

// Servo type: types 0 to 5 (the fourth's id is out of order).
enum ServoTypeId {
  kIdServoType0 = 1130,
  kIdServoType1 = 1131,
  kIdServoType2 = 1132,
  kIdServoType3 = 1009,
  kIdServoType4 = 1133,
  kIdServoType5 = 1134,
};

// Swash type: mechanical and the four CCPM plates (140 and 90 are not in
// value order).
enum SwashTypeId {
  kIdSwashMechanical = 1075,
  kIdSwashCcpm120 = 1076,
  kIdSwashCcpm135 = 1077,
  kIdSwashCcpm140 = 1079,
  kIdSwashCcpm90 = 1078,
};

// Servo directions CH1 to CH3.
enum ServoDirectionId { kIdServoDirCh1 = 1080, kIdServoDirCh2 = 1081, kIdServoDirCh3 = 1082 };

// Servo trim: the three bars, each servo's up and down, and the swash
// plate's buttons by axis and step.
enum ServoTrimId {
  kIdTrimBarCh1 = 1085,
  kIdTrimBarCh2 = 1084,
  kIdTrimBarCh3 = 1086,
  // Each trim's value as a number, beside its bar.
  kIdTrimValueCh1 = 1302,
  kIdTrimValueCh2 = 1303,
  kIdTrimValueCh3 = 1304,
  kIdTrimUpCh1 = 1089,
  kIdTrimDownCh1 = 1092,
  kIdTrimUpCh2 = 1087,
  kIdTrimDownCh2 = 1088,
  kIdTrimUpCh3 = 1091,
  kIdTrimDownCh3 = 1090,
  kIdCollectivePlus5 = 1097,
  kIdCollectivePlus1 = 1098,
  kIdCollectiveMinus1 = 1099,
  kIdCollectiveMinus5 = 1100,
  kIdElevatorMinus5 = 1102,
  kIdElevatorMinus1 = 1093,
  kIdElevatorPlus1 = 1103,
  kIdElevatorPlus5 = 1104,
  kIdAileronMinus5 = 1101,
  kIdAileronMinus1 = 1095,
  kIdAileronPlus1 = 1094,
  kIdAileronPlus5 = 1096,
};

// The three pages of track bars: each value's track bar and box.
enum SliderPageId {
  kIdAileronLimitSlider = 1025,
  kIdAileronLimitEdit = 1106,
  kIdElevatorLimitSlider = 1105,
  kIdElevatorLimitEdit = 1107,
  kIdCollectiveSlider = 1025,
  kIdCollectiveEdit = 1110,
  kIdTailNeutralSlider = 1025,
  kIdTailNeutralEdit = 1119,
  kIdTailLimitASlider = 1118,
  kIdTailLimitAEdit = 1120,
  kIdTailLimitBSlider = 1117,
  kIdTailLimitBEdit = 1121,
};

// Correction directions: elevator (pitch), aileron (roll), tail (yaw).
enum CorrectionId {
  kIdPitchCorrection = 1115,
  kIdRollCorrection = 1113,
  kIdYawCorrection = 1114,
};

// A page's template by its number (172, 173, ...).
const DialogTemplate& PageTemplate(int id);

// The thirteen pages in their order: tab text, class name, template.
struct WizardPageSpec {
  const char* tab;
  const char* className;
  int templateId;
};
inline constexpr std::size_t kWizardPageCount = 13;
const std::array<WizardPageSpec, kWizardPageCount>& WizardPages();

// The receiver page: the list's nine rows, and the fourteen help lines with
// the texts for a receiver row ("" for an empty line).
inline constexpr std::size_t kReceiverRows = ReceiverModel::kRows;
const std::array<const char*, kReceiverRows>& ReceiverRows();
inline constexpr std::size_t kReceiverHelpLines = 14;
const std::array<int, kReceiverHelpLines>& ReceiverHelpIds();
const std::array<const char*, kReceiverHelpLines>& ReceiverHelp(int row);

// The S-BUS row's table of the transmitter's channels: for each channel its
// function, and the stick and trim it is on with the throttle on the left
// (the first header) and on the right (the second).
struct SbusChannel {
  const char* number;
  const char* function;
  std::array<const char*, 4> cells;  // stick, trim, stick, trim
};
struct SbusChannelTable {
  std::array<const char*, 2> modes;
  std::array<SbusChannel, 6> channels;
};
const SbusChannelTable& ReceiverSbusTable();
// Where the table stands among the help lines: the first and last it
// takes the place of.
inline constexpr std::size_t kSbusTableFirstLine = 1;
inline constexpr std::size_t kSbusTableLastLine = 7;

}  // namespace velm
