/*
 * Reads each direction from the unit's settings store and flips it there; the model holds only its
 * list of bytes, so nothing is cached.
 */
#include "models/direction_model.h"

namespace velm {

DirectionModel::DirectionModel(Unit& unit, std::vector<ImageByte> bytes)
    : unit_(unit), bytes_(std::move(bytes)) {}

std::int8_t DirectionModel::Direction(std::size_t i) const {
  return unit_.Settings().Value(bytes_[i]);
}

void DirectionModel::Flip(std::size_t i) {
  // A value of 1 becomes -1; any other value becomes 1.
  unit_.Settings().Ask(bytes_[i], Normal(i) ? -1 : 1);
  unit_.SendSettings();
}

DirectionModel ServoDirectionModel(Unit& unit) {
  return DirectionModel(unit, {ServoDirCH1, ServoDirCH2, ServoDirCH3});
}

DirectionModel CorrectionDirectionModel(Unit& unit) {
  return DirectionModel(unit, {PitchDir, RollDir, YawDir});
}

}  // namespace velm
