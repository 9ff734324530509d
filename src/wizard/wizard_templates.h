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
