/*
 * Times the pirouette check and switches it on and off; the direction itself lives in a
 * DirectionModel over OptimizationDir.
 */
#include "models/pirouette_model.h"

#include <algorithm>

namespace velm {

int PirouetteModel::SecondsLeft(std::int64_t elapsedMs) {
  const std::int64_t left = std::int64_t{kCheckSeconds} * 1000 - std::max<std::int64_t>(elapsedMs, 0);
  // Adding 999 rounds up: 39001 ms elapsed leaves 999 ms, shown as 1.
  return left <= 0 ? 0 : static_cast<int>((left + 999) / 1000);
}

PirouetteModel::PirouetteModel(Unit& unit)
    : unit_(unit), direction_(unit, {OptimizationDir}) {}

void PirouetteModel::ToggleCheck() {
  if (check_ == PirouetteCheck::kOff) {
    check_ = PirouetteCheck::kRunning;
    unit_.StartPirouetteCheck();
  } else {
    check_ = PirouetteCheck::kOff;
    unit_.StopPirouetteCheck();
  }
}

}  // namespace velm
