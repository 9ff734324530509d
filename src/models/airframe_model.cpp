#include "models/airframe_model.h"

#include <algorithm>

namespace velm {
namespace {

constexpr std::int8_t SettingsRecord::*kTrimFields[AirframeModel::kOutputs] = {
    &SettingsRecord::ServoAdjustCH1, &SettingsRecord::ServoAdjustCH2,
    &SettingsRecord::ServoAdjustCH3, &SettingsRecord::TailPoint};
constexpr ImageByte kTrimBytes[AirframeModel::kOutputs] = {ServoAdjustCH1, ServoAdjustCH2,
                                                           ServoAdjustCH3, TailPoint};
constexpr std::int8_t SettingsRecord::*kServoDirs[AirframeModel::kOutputs] = {
    &SettingsRecord::ServoDirCH1, &SettingsRecord::ServoDirCH2, &SettingsRecord::ServoDirCH3,
    &SettingsRecord::ServoDirCH4};

}  // namespace

AirframeModel::AirframeModel(Unit& unit)
    : unit_(unit),
      directions_(unit, {{&SettingsRecord::ServoDirCH1, ServoDirCH1},
                         {&SettingsRecord::ServoDirCH2, ServoDirCH2},
                         {&SettingsRecord::ServoDirCH3, ServoDirCH3},
                         {&SettingsRecord::ServoDirCH4, ServoDirCH4},
                         {&SettingsRecord::RollDir, RollDir},
                         {&SettingsRecord::PitchDir, PitchDir},
                         {&SettingsRecord::YawDir, YawDir}}) {
  const SettingsRecord& r = unit.record;
  if (r.SwashPlateType >= kFirstLayoutCode && r.SwashPlateType < kFirstLayoutCode + 4) {
    layout_ = static_cast<AirframeLayout>(r.SwashPlateType - kFirstLayoutCode);
  }
  for (std::size_t i = 0; i < kOutputs; ++i) trims_[i] = r.*kTrimFields[i];
}

void AirframeModel::ChooseLayout(AirframeLayout layout) {
  layout_ = layout;
  const auto code = static_cast<std::int8_t>(kFirstLayoutCode + static_cast<int>(layout));
  unit_.record.SwashPlateType = code;
  unit_.image[SwashPlateType] = code;
  unit_.SendSettings();
}

void AirframeModel::StepTrim(int output, int up) {
  const std::size_t i = static_cast<std::size_t>(output - 1);
  const int d = unit_.record.*kServoDirs[i];
  if (d == 1) trims_[i] += up;
  if (d == -1) trims_[i] -= up;
  trims_[i] = std::clamp(trims_[i], -kTrimLimit, kTrimLimit);
  unit_.record.*kTrimFields[i] = static_cast<std::int8_t>(trims_[i]);
  unit_.image[kTrimBytes[i]] = static_cast<std::int8_t>(trims_[i]);
  unit_.SendSettings();
}

}  // namespace velm
