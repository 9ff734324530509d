/*
 * Keeps an editable copy of the advanced settings for the window, backed by the unit's settings
 * store. The field table lists each image byte the page edits and whether its range is checked.
 * Reload fills the copy from the store, and Apply asks for every field but the collective zero,
 * plus the governor mode, in one settings frame. The AUX and condition choices skip the copy and
 * go to the unit at once.
 */
#include "models/advanced_model.h"

#include <utility>

namespace velm {
namespace {

// Table order is the order AdvancedFields hands out; false marks the collective zero and the
// hidden values, whose range is not enforced.
constexpr AdvancedField kFields[] = {
    {RollGainP, true},
    {RollGainI, true},
    {RollGainD, true},
    {PitchGainP, true},
    {PitchGainI, true},
    {PitchGainD, true},
    {Acc1, true},
    {Acc2, true},
    {DeadBand1, true},
    {DeadBand2, true},
    {HardCoef, true},
    {TailGainP, true},
    {TailGainI, true},
    {TailGainD, true},
    {Acc3, true},
    {Acc4, true},
    {Acc6, true},
    {Acc5, true},
    {DeadBand3, true},
    {DeadBand4, true},
    {TailCompsate1, true},
    {TailCompsate2, true},
    {CollectiveCompZero, false},
    {RPMTotalGain, true},
    {RPMGainP, true},
    {RPMGainI, true},
    {RPMGainD, true},
    {RPMCompensate1, true},
    {RPMCompensate2, true},
    {ExtraParam1, false},
    {ExtraParam2, false},
    {ExtraParam3, false},
    {ExtraParam4, false},
    {RPMCompensate3, false},
    {ExtraParam5, false},
    {ExtraParam6, false},
};

// What the governor reset puts in the fields.
constexpr std::pair<ImageByte, int> kGovernorDefaults[] = {
    {RPMGainP, 20},       {RPMGainI, 80},       {RPMGainD, 20},
    {RPMCompensate1, 60}, {RPMCompensate2, 40}, {RPMTotalGain, 30},
};

}  // namespace

std::span<const AdvancedField> AdvancedFields() {
  return kFields;
}

const AdvancedField* FindAdvancedField(ImageByte byte) {
  for (const AdvancedField& f : kFields) {
    // First match in the table; nullptr for a byte the page does not edit.
    if (f.byte == byte) return &f;
  }
  return nullptr;
}

AdvancedModel::AdvancedModel(Unit& unit) : unit_(unit) {
  // Reload leaves the governor mode alone, so it is read only here and later reports do not
  // override the pilot's choice.
  Reload();
  // The governor's buttons are the pilot's until he confirms: a report
  // meanwhile leaves them alone.
  governorMode_ = unit.Settings().Value(velm::GovernorMode);
}

void AdvancedModel::ResetGovernor() {
  // Only these six values change; the governor mode stays, and nothing is sent until Apply.
  for (const auto& [byte, value] : kGovernorDefaults) values_[byte] = value;
}

void AdvancedModel::ChooseAux(int index) {
  auxIndex_ = index;
  unit_.Settings().Ask(AuxFunction, static_cast<std::int8_t>(index));
  unit_.SendSettings();
}

void AdvancedModel::ChooseCondition(int index) {
  conditionIndex_ = index;
  // Index 0 is condition 1 and index 1 is condition 2; it travels in a control frame, not a
  // settings frame.
  unit_.ChooseCondition(static_cast<std::int8_t>(index + 1));
}

void AdvancedModel::Apply() {
  SettingsStore& store = unit_.Settings();
  for (const AdvancedField& f : kFields) {
    if (f.byte == CollectiveCompZero) continue;  // shown only
    // Each value is narrowed to a signed byte; ranges are the window's to check beforehand.
    store.Ask(f.byte, static_cast<std::int8_t>(values_[f.byte]));
  }
  store.Ask(velm::GovernorMode, static_cast<std::int8_t>(governorMode_));
  // Until the unit has reported its settings, SendSettings sends nothing and the asks stay in the
  // store.
  unit_.SendSettings();
}

void AdvancedModel::Reload() {
  const SettingsStore& store = unit_.Settings();
  for (const AdvancedField& f : kFields) values_[f.byte] = store.Value(f.byte);
  auxIndex_ = store.Value(AuxFunction);
  // The store holds condition 1 or 2, so the index becomes 0 or 1.
  conditionIndex_ = store.Value(Condition) - 1;
}

bool AdvancedModel::NotOnUnit(ImageByte byte) const {
  return unit_.Settings().State(byte) == AskState::kUnsent;
}

}  // namespace velm
