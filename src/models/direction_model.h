// Directions that the pilot flips between normal (1) and reversed (-1):
// the servos', the correction directions, the tail servo's, the pirouette
// optimisation's. Any value but 1 reads as reversed, and a flip makes it
// normal. A flip is asked for and sent.
#pragma once

#include <cstdint>
#include <vector>

#include "link/unit.h"

namespace velm {

class DirectionModel {
 public:
  DirectionModel(Unit& unit, std::vector<ImageByte> bytes);

  std::size_t Count() const { return bytes_.size(); }
  std::int8_t Direction(std::size_t i) const;
  bool Normal(std::size_t i) const { return Direction(i) == 1; }
  ImageByte Byte(std::size_t i) const { return bytes_[i]; }
  void Flip(std::size_t i);

 private:
  Unit& unit_;
  std::vector<ImageByte> bytes_;
};

// The swash servos CH1-CH3.
DirectionModel ServoDirectionModel(Unit& unit);
// The gyro's corrections: elevator (pitch), aileron (roll), tail (yaw).
DirectionModel CorrectionDirectionModel(Unit& unit);

}  // namespace velm
