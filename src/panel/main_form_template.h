// The main form's template and the texts of its tips.
#pragma once

#include <utility>

#include "controls/dialog_template.h"

namespace velm {

enum MainFormId {
  kIdConnect = 1000,
  kIdWizard = 1001,
  kIdAdvanced = 1009,
  kIdResetMain = 1020,
  kIdResetTail = 1021,
  kIdFirmwareOpen = 1023,
  kIdFirmwareStart = 1024,
  kIdResetAll = 1164,
  kIdPortList = 1169,
  kIdVersion = 1207,
};

const DialogTemplate& MainFormTemplate();

// (control id, tip text) for every control that has a tip.
const std::pair<int, const char*>* MainFormTips(std::size_t* count);

}  // namespace velm
