#include "models/choice_model.h"

#include <algorithm>

namespace velm {

ChoiceModel::ChoiceModel(Unit& unit, std::int8_t SettingsRecord::*field, ImageByte byte,
                         std::vector<int> values)
    : unit_(unit),
      field_(field),
      byte_(byte),
      values_(std::move(values)),
      value_(unit.record.*field) {}

bool ChoiceModel::Known() const {
  return std::find(values_.begin(), values_.end(), value_) != values_.end();
}

void ChoiceModel::Reload() {
  value_ = unit_.record.*field_;
}

void ChoiceModel::Choose(int value) {
  value_ = value;
  unit_.image[byte_] = static_cast<std::int8_t>(value);
  unit_.record.*field_ = static_cast<std::int8_t>(value);
  unit_.SendSettings();
}

ChoiceModel MountingModel(Unit& unit) {
  return ChoiceModel(unit, &SettingsRecord::FixMode, FixMode, {1, 2, 3});
}

ChoiceModel ServoTypeModel(Unit& unit) {
  return ChoiceModel(unit, &SettingsRecord::ServoType, ServoType, {0, 1, 2, 3, 4, 5});
}

ChoiceModel SwashTypeModel(Unit& unit) {
  return ChoiceModel(unit, &SettingsRecord::SwashPlateType, SwashPlateType, {1, 2, 3, 4, 5});
}

}  // namespace velm
