#include "models/direction_model.h"

namespace velm {

DirectionModel::DirectionModel(Unit& unit, std::vector<DirectionSetting> settings)
    : unit_(unit), settings_(std::move(settings)), values_(settings_.size(), 1) {
  Reload();
}

void DirectionModel::Reload() {
  for (std::size_t i = 0; i < settings_.size(); ++i) values_[i] = unit_.record.*settings_[i].record;
}

void DirectionModel::Flip(std::size_t i) {
  values_[i] = values_[i] == 1 ? -1 : 1;
  unit_.record.*settings_[i].record = values_[i];
  unit_.image[settings_[i].byte] = values_[i];
  unit_.SendSettings();
}

DirectionModel ServoDirectionModel(Unit& unit) {
  return DirectionModel(unit, {{&SettingsRecord::ServoDirCH1, ServoDirCH1},
                               {&SettingsRecord::ServoDirCH2, ServoDirCH2},
                               {&SettingsRecord::ServoDirCH3, ServoDirCH3}});
}

DirectionModel CorrectionDirectionModel(Unit& unit) {
  return DirectionModel(unit, {{&SettingsRecord::PitchDir, PitchDir},
                               {&SettingsRecord::RollDir, RollDir},
                               {&SettingsRecord::YawDir, YawDir}});
}

}  // namespace velm
