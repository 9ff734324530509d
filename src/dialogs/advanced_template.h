// The advanced dialog's template (248), its edit boxes as data and the
// texts of its tips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "controls/framework/dialog_template.h"
#include "link/settings_image.h"

namespace velm {

enum AdvancedId {
  kIdAdvancedOk = 1,
  kIdAdvancedCancel = 2,
  kIdAuxList = 1168,
  kIdConditionList = 1165,
  kIdZeroReset = 1162,
  kIdGovernorOff = 1069,
  kIdGovernorOn = 1070,
  kIdGovernorReset = 1125,
  kIdCollectiveZero = 1161,
  kIdAuxHelp = 1196,
  kIdConditionHelp = 1197,
};

const DialogTemplate& AdvancedTemplate();

// One edit box and the field of the advanced settings it shows.
struct AdvancedEdit {
  int editId;
  ImageByte byte;
};
std::span<const AdvancedEdit> AdvancedEdits();
const AdvancedEdit* FindAdvancedEdit(int editId);

// The order in which OK reads the boxes and lists (the lists as their ids).
std::span<const int> AdvancedReadOrder();

// (control id, tip text) for every control with a tip.
std::span<const std::pair<int, const char*>> AdvancedTips();

}  // namespace velm
