/*
 * Maps the four multirotor and fixed-wing layouts to swash type codes 6 to 9 and back, reads the
 * current layout from the store and sends a new one at once. Directions and trims are handled by
 * two models over the same unit.
 */
#include "models/airframe_model.h"

namespace velm {

AirframeModel::AirframeModel(Unit& unit)
    : unit_(unit),
      directions_(unit,
                  {ServoDirCH1, ServoDirCH2, ServoDirCH3, ServoDirCH4, RollDir, PitchDir, YawDir}),
      trims_(unit) {}

std::optional<AirframeLayout> AirframeModel::LayoutOfCode(int code) {
  // Code 8 gives kAeroplane; helicopter codes 1 to 5 give none.
  if (code < kFirstLayoutCode || code >= kFirstLayoutCode + kAirframeLayouts) return std::nullopt;
  return static_cast<AirframeLayout>(code - kFirstLayoutCode);
}

int AirframeModel::CodeOfLayout(AirframeLayout layout) {
  return kFirstLayoutCode + static_cast<int>(layout);
}

std::optional<AirframeLayout> AirframeModel::Layout() const {
  return LayoutOfCode(unit_.Settings().Value(SwashPlateType));
}

void AirframeModel::ChooseLayout(AirframeLayout layout) {
  unit_.Settings().Ask(SwashPlateType, static_cast<std::int8_t>(CodeOfLayout(layout)));
  unit_.SendSettings();
}

}  // namespace velm
