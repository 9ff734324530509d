/*
 * One setting picked from a fixed list: read live from the store, asked for and sent at once when
 * chosen. The factories give the lists for mounting, servo type and swash type.
 */
#include "models/choice_model.h"

#include <algorithm>

namespace velm {

ChoiceModel::ChoiceModel(Unit& unit, ImageByte byte, std::vector<int> values)
    : unit_(unit), byte_(byte), values_(std::move(values)) {}

int ChoiceModel::Value() const {
  return unit_.Settings().Value(byte_);
}

bool ChoiceModel::Known() const {
  // False when the unit holds an unlisted value, such as swash type 7 for SwashTypeModel.
  return std::find(values_.begin(), values_.end(), Value()) != values_.end();
}

void ChoiceModel::Choose(int value) {
  unit_.Settings().Ask(byte_, static_cast<std::int8_t>(value));
  unit_.SendSettings();
}

ChoiceModel MountingModel(Unit& unit) {
  return ChoiceModel(unit, FixMode, {1, 2, 3});
}

ChoiceModel ServoTypeModel(Unit& unit) {
  return ChoiceModel(unit, ServoType, {0, 1, 2, 3, 4, 5});
}

ChoiceModel SwashTypeModel(Unit& unit) {
  return ChoiceModel(unit, SwashPlateType, {1, 2, 3, 4, 5});
}

}  // namespace velm
