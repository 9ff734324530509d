#include "models/limited_settings_model.h"

#include <algorithm>

namespace velm {

LimitedSettingsModel::LimitedSettingsModel(Unit& unit, std::vector<LimitedSetting> settings)
    : unit_(unit), settings_(std::move(settings)), values_(settings_.size(), 0) {
  Reload();
}

void LimitedSettingsModel::Reload() {
  for (std::size_t i = 0; i < settings_.size(); ++i) Reload(i);
}

void LimitedSettingsModel::Reload(std::size_t i) {
  values_[i] = unit_.record.*settings_[i].record;
}

void LimitedSettingsModel::Drag(std::size_t i, int value) {
  values_[i] = value;
  unit_.record.*settings_[i].record = static_cast<std::int8_t>(value);
}

void LimitedSettingsModel::Release(std::size_t i) {
  unit_.image[settings_[i].byte] = static_cast<std::int8_t>(values_[i]);
  unit_.SendSettings();
}

void LimitedSettingsModel::Commit(std::size_t i) {
  const LimitedSetting& s = settings_[i];
  values_[i] = std::clamp(values_[i], s.minimum, s.maximum);
  unit_.image[s.byte] = static_cast<std::int8_t>(values_[i]);
  // The record too: a refresh from it would otherwise show the old value
  // again while the unit has the new one.
  unit_.record.*s.record = static_cast<std::int8_t>(values_[i]);
  unit_.SendSettings();
}

LimitedSettingsModel SwashLimitModel(Unit& unit) {
  return LimitedSettingsModel(unit, {{&SettingsRecord::AileronLimit, AileronLimit, 20, 125},
                                     {&SettingsRecord::ElevatorLimit, ElevatorLimit, 20, 125}});
}

LimitedSettingsModel CollectiveModel(Unit& unit) {
  return LimitedSettingsModel(unit,
                              {{&SettingsRecord::TotalCoefficient, TotalCoefficient, -125, 125}});
}

LimitedSettingsModel TailModel(Unit& unit) {
  return LimitedSettingsModel(unit, {{&SettingsRecord::TailPoint, TailPoint, -125, 125},
                                     {&SettingsRecord::TailLimitA, TailLimitA, 20, 125},
                                     {&SettingsRecord::TailLimitB, TailLimitB, 20, 125}});
}

}  // namespace velm
