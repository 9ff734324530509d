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

// One field: the image byte it edits, and whether it must hold the byte's
// range when confirmed (not the hidden values and the collective zero,
// which is only shown).
struct AdvancedField {
  ImageByte byte;
  bool ranged;
  int Minimum() const { return ByteSpec(byte).minimum; }
  int Maximum() const { return ByteSpec(byte).maximum; }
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

  // The AUX channel switches the tail gain (0) or the conditions (1):
  // asked for and sent.
  void ChooseAux(int index);
  // The condition (index 0 or 1) goes to the unit in a control frame.
  void ChooseCondition(int index);
  // The unit measures the collective-compensation zero again and reports
  // its settings.
  void ResetCollectiveZero() { unit_.ZeroCollectiveCompensation(); }

  // Confirming, once every field is checked: every field but the collective
  // zero, and the governor mode, asked for and sent in one settings frame.
  void Apply();
  // Every field, the lists and the governor mode from the store.
  void Reload();
  // Field `byte` from the store (its box is not being typed in).
  void Reload(ImageByte byte) { values_[byte] = unit_.Settings().Value(byte); }
  // Whether the field was asked for and has not gone to the unit.
  bool NotOnUnit(ImageByte byte) const;

 private:
  Unit& unit_;
  std::array<int, kImageSize> values_{};
  int auxIndex_ = 0;
  int conditionIndex_ = 0;
  int governorMode_ = 0;
};

}  // namespace velm
