#include "models/advanced_model.h"

#include <utility>

namespace velm {
namespace {

using R = SettingsRecord;

constexpr AdvancedField kFields[] = {
    {RollGainP, &R::RollGainP, true, 10, 125},
    {RollGainI, &R::RollGainI, true, 10, 125},
    {RollGainD, &R::RollGainD, true, 0, 125},
    {PitchGainP, &R::PitchGainP, true, 10, 125},
    {PitchGainI, &R::PitchGainI, true, 10, 125},
    {PitchGainD, &R::PitchGainD, true, 0, 125},
    {Acc1, &R::Acc1, true, 7, 125},
    {Acc2, &R::Acc2, true, 7, 125},
    {DeadBand1, &R::DeadBand1, true, 0, 125},
    {DeadBand2, &R::DeadBand2, true, 0, 125},
    {HardCoef, nullptr, true, 0, 125},
    {TailGainP, &R::TailGainP, true, 10, 125},
    {TailGainI, &R::TailGainI, true, 10, 125},
    {TailGainD, &R::TailGainD, true, 0, 125},
    {Acc3, &R::Acc3, true, 7, 125},
    {Acc4, &R::Acc4, true, 7, 125},
    {Acc6, &R::Acc6, true, 7, 125},
    {Acc5, &R::Acc5, true, 7, 125},
    {DeadBand3, &R::DeadBand3, true, 0, 125},
    {DeadBand4, &R::DeadBand4, true, 0, 125},
    {TailCompsate1, &R::TailCompsate1, true, -125, 125},
    {TailCompsate2, &R::TailCompsate2, true, -125, 125},
    {CollectiveCompZero, &R::CollectiveCompZero, false, 0, 0},
    {RPMTotalGain, nullptr, true, 0, 125},
    {RPMGainP, nullptr, true, 0, 125},
    {RPMGainI, nullptr, true, 0, 125},
    {RPMGainD, nullptr, true, 0, 125},
    {RPMCompensate1, nullptr, true, 0, 125},
    {RPMCompensate2, nullptr, true, 0, 125},
    {ExtraParam1, nullptr, false, 0, 0},
    {ExtraParam2, nullptr, false, 0, 0},
    {ExtraParam3, nullptr, false, 0, 0},
    {ExtraParam4, nullptr, false, 0, 0},
    {RPMCompensate3, nullptr, false, 0, 0},
    {ExtraParam5, nullptr, false, 0, 0},
    {ExtraParam6, nullptr, false, 0, 0},
};

// What the governor reset puts in the fields.
constexpr std::pair<ImageByte, int> kGovernorDefaults[] = {
    {RPMGainP, 20},       {RPMGainI, 80},       {RPMGainD, 20},
    {RPMCompensate1, 60}, {RPMCompensate2, 40}, {RPMTotalGain, 30},
};

// The record fields a reload leaves alone.
constexpr std::int8_t SettingsRecord::*kKeptOnReload[] = {&SettingsRecord::AuxFunction,
                                                          &SettingsRecord::ReceiverType};

}  // namespace

std::span<const AdvancedField> AdvancedFields() {
  return kFields;
}

const AdvancedField* FindAdvancedField(ImageByte byte) {
  for (const AdvancedField& f : kFields) {
    if (f.byte == byte) return &f;
  }
  return nullptr;
}

AdvancedModel::AdvancedModel(Unit& unit) : unit_(unit) {
  for (const AdvancedField& f : kFields) {
    values_[f.byte] = f.record ? unit.record.*f.record : unit.image[f.byte];
  }
  auxIndex_ = unit.record.AuxFunction;
  conditionIndex_ = unit.record.Condition - 1;
  governorMode_ = unit.image[velm::GovernorMode];
}

void AdvancedModel::ResetGovernor() {
  for (const auto& [byte, value] : kGovernorDefaults) values_[byte] = value;
}

void AdvancedModel::ChooseAux(int index) {
  auxIndex_ = index;
  unit_.image[AuxFunction] = static_cast<std::int8_t>(index);
  unit_.SendSettings();
  unit_.record.AuxFunction = static_cast<std::int8_t>(index);
}

void AdvancedModel::ChooseCondition(int index) {
  conditionIndex_ = index;
  const auto condition = static_cast<std::int8_t>(index + 1);
  unit_.record.Condition = condition;
  unit_.ChooseCondition(condition);
}

void AdvancedModel::Apply() {
  for (const AdvancedField& f : kFields) {
    if (f.byte == CollectiveCompZero) continue;  // shown only
    unit_.image[f.byte] = static_cast<std::int8_t>(values_[f.byte]);
  }
  unit_.image[velm::GovernorMode] = static_cast<std::int8_t>(governorMode_);
  unit_.SendSettings();
  for (const AdvancedField& f : kFields) {
    if (f.record && f.byte != CollectiveCompZero) {
      unit_.record.*f.record = static_cast<std::int8_t>(values_[f.byte]);
    }
  }
}

void AdvancedModel::Reload() {
  CopyImageToRecordExcept(unit_.image, unit_.record, kKeptOnReload);
  for (const AdvancedField& f : kFields) {
    if (f.record) values_[f.byte] = unit_.record.*f.record;
  }
  conditionIndex_ = unit_.record.Condition - 1;
  auxIndex_ = unit_.record.AuxFunction;
}

bool AdvancedModel::OnAnswer() {
  if (unit_.link.ReplyPending) return false;  // the answer to the last request is still to come
  Reload();
  // A query while the unit already is quiet would only bring another
  // answer, and so another reload and query, for as long as the dialog is
  // open.
  if (!unit_.IsQuiet()) unit_.Quiet();
  return true;
}

}  // namespace velm
