/*
 * Keeps one working value per byte beside the unit's settings store. The values are loaded from
 * the store on construction and by Reload, changed by the window through Drag or SetValue, and
 * written back through Release or Commit. Each write asks for one byte and sends.
 */
#include "models/limited_settings_model.h"

#include <algorithm>

namespace velm {

LimitedSettingsModel::LimitedSettingsModel(Unit& unit, std::vector<ImageByte> bytes)
    : unit_(unit), bytes_(std::move(bytes)), values_(bytes_.size(), 0) {
  Reload();
}

void LimitedSettingsModel::Reload() {
  for (std::size_t i = 0; i < bytes_.size(); ++i) Reload(i);
}

void LimitedSettingsModel::Reload(std::size_t i) {
  values_[i] = unit_.Settings().Value(bytes_[i]);
}

void LimitedSettingsModel::Release(std::size_t i) {
  unit_.Settings().Ask(bytes_[i], static_cast<std::int8_t>(values_[i]));
  unit_.SendSettings();
}

void LimitedSettingsModel::Commit(std::size_t i) {
  // Only the typed path clamps; a release sends the dragged value as it is held.
  values_[i] = std::clamp(values_[i], Minimum(i), Maximum(i));
  Release(i);
}

bool LimitedSettingsModel::NotOnUnit(std::size_t i) const {
  return unit_.Settings().State(bytes_[i]) == AskState::kUnsent;
}

LimitedSettingsModel SwashLimitModel(Unit& unit) {
  return LimitedSettingsModel(unit, {AileronLimit, ElevatorLimit});
}

LimitedSettingsModel CollectiveModel(Unit& unit) {
  return LimitedSettingsModel(unit, {TotalCoefficient});
}

LimitedSettingsModel TailModel(Unit& unit) {
  return LimitedSettingsModel(unit, {TailPoint, TailLimitA, TailLimitB});
}

}  // namespace velm
