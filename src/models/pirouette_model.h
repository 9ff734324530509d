// The guided check of the pirouette optimisation direction: the unit tilts
// the swash plate while the check runs, and the direction is flipped only
// then.
#pragma once

#include "link/unit.h"
#include "models/direction_model.h"

namespace velm {

enum class PirouetteCheck { kOff, kRunning };

class PirouetteModel {
 public:
  // The unit levels the swash plate by itself this long after a check
  // starts; the pilot sets the direction within it.
  static constexpr int kCheckSeconds = 40;
  // Whole seconds left of a check that has run `elapsedMs`, rounded up (40
  // at its start, 1 in its last second), 0 once the time is up.
  static int SecondsLeft(std::int64_t elapsedMs);

  explicit PirouetteModel(Unit& unit);

  PirouetteCheck Check() const { return check_; }
  // Starts the check when it is off, stops it when it runs.
  void ToggleCheck();

  std::int8_t Direction() const { return direction_.Direction(0); }
  void FlipDirection() { direction_.Flip(0); }

 private:
  Unit& unit_;
  PirouetteCheck check_ = PirouetteCheck::kOff;
  DirectionModel direction_;
};

}  // namespace velm
