#include "models/pirouette_model.h"

namespace velm {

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
