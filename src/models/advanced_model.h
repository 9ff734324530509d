// The advanced settings: the gains of the three axes, acceleration and
// braking, dead bands, the tail compensations, the aggressiveness
// coefficient and the head-speed governor, each with the range it must hold
// when confirmed; the AUX function, the condition and the zero reset, which
// act at once.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "link/unit.h"

namespace velm {

// One field: the image byte it edits, where its value comes from when the
// dialog opens (the record field of the same name, or the image byte), and
// the range it must hold when confirmed (none for the hidden values and the
// collective zero, which is only shown).
struct AdvancedField {
  ImageByte byte;
  std::int8_t SettingsRecord::*record;  // null: the image byte is the source
  bool ranged;
  int minimum;
  int maximum;
};
std::span<const AdvancedField> AdvancedFields();
const AdvancedField* FindAdvancedField(ImageByte byte);

class AdvancedModel {
 public:
  explicit AdvancedModel(Unit& unit);

  int Value(ImageByte byte) const { return values_[byte]; }
  // A value as typed and checked by the window.
  void SetValue(ImageByte byte, int value) { values_[byte] = value; }

  int AuxIndex() const { return auxIndex_; }              // 0 tail gain, 1 conditions
  int ConditionIndex() const { return conditionIndex_; }  // condition - 1
  int GovernorMode() const { return governorMode_; }
  // The lists as the window reads them on confirming.
  void SetAuxIndex(int index) { auxIndex_ = index; }
  void SetConditionIndex(int index) { conditionIndex_ = index; }
  void SetGovernorMode(int mode) { governorMode_ = mode; }
  // The governor's six values back to their defaults; nothing is sent.
  void ResetGovernor();

  // The AUX channel switches the tail gain (0) or the conditions (1): into
  // the image, sent, then into the record.
  void ChooseAux(int index);
  // The condition (index 0 or 1) goes to the unit in a control frame.
  void ChooseCondition(int index);
  // The unit measures the collective-compensation zero again and reports
  // its settings.
  void ResetCollectiveZero() { unit_.ZeroCollectiveCompensation(); }

  // Confirming, once every field is checked: the image, one settings frame,
  // then the record (the gains, accelerations, dead bands and tail
  // compensations; not the collective zero, the AUX function or the
  // condition).
  void Apply();
  // The record from the image but the AUX function and the receiver type,
  // and the fields that the record backs from the record.
  void Reload();
  // A frame from the unit that answers the last request: the dialog
  // reloads, and the unit is told to be quiet when it was asked for
  // something. Returns whether it reloaded.
  bool OnAnswer();

 private:
  Unit& unit_;
  std::array<int, kImageSize> values_{};
  int auxIndex_ = 0;
  int conditionIndex_ = 0;
  int governorMode_ = 0;
};

}  // namespace velm
