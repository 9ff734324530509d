// Directions that the pilot flips between normal (1) and reversed (-1):
// the servos', the correction directions, the tail servo's, the pirouette
// optimisation's. Any value but 1 reads as reversed, and a flip makes it
// normal. A flip goes into the record and the image and is sent.
#pragma once

#include <cstdint>
#include <vector>

#include "link/unit.h"

namespace velm {

struct DirectionSetting {
  std::int8_t SettingsRecord::*record;
  ImageByte byte;
};

class DirectionModel {
 public:
  DirectionModel(Unit& unit, std::vector<DirectionSetting> settings);

  std::size_t Count() const { return settings_.size(); }
  std::int8_t Direction(std::size_t i) const { return values_[i]; }
  bool Normal(std::size_t i) const { return values_[i] == 1; }
  // The directions the record holds.
  void Reload();
  void Flip(std::size_t i);

 private:
  Unit& unit_;
  std::vector<DirectionSetting> settings_;
  std::vector<std::int8_t> values_;
};

// The swash servos CH1-CH3.
DirectionModel ServoDirectionModel(Unit& unit);
// The gyro's corrections: elevator (pitch), aileron (roll), tail (yaw).
DirectionModel CorrectionDirectionModel(Unit& unit);

}  // namespace velm
