// The multirotor and fixed-wing setup: the layout that turns the unit into
// the controller of a quadcopter, an aeroplane or a delta wing (swash types
// 6 to 9), the four servo and three correction directions, and a trim for
// each of the four outputs, stepped as the servo trim page steps them.
// Every change is sent at once.
#pragma once

#include <array>
#include <optional>

#include "link/unit.h"
#include "models/direction_model.h"
#include "models/servo_trim_model.h"

namespace velm {

enum class AirframeLayout { kPlusQuad, kXQuad, kAeroplane, kDeltaWing };
inline constexpr int kAirframeLayouts = 4;

// The directions, in the dialog's order.
enum AirframeDirection : std::size_t {
  kServo1,
  kServo2,
  kServo3,
  kServo4,
  kRollCorrection,
  kPitchCorrection,
  kYawCorrection,
};

class AirframeModel {
 public:
  static constexpr int kOutputs = 4;
  static constexpr int kFirstLayoutCode = 6;

  explicit AirframeModel(Unit& unit);

  // The layout of a swash type code; none for a helicopter (1 to 5) or a
  // code no layout has.
  static std::optional<AirframeLayout> LayoutOfCode(int code);
  static int CodeOfLayout(AirframeLayout layout);

  // None while the unit flies a helicopter.
  std::optional<AirframeLayout> Layout() const;
  void ChooseLayout(AirframeLayout layout);

  DirectionModel& Directions() { return directions_; }
  const DirectionModel& Directions() const { return directions_; }

  // Output 1 to 4; the fourth is the tail's neutral point.
  int Trim(int output) const { return trims_.Trim(output); }
  // One step up (+1) or down (-1), following the output's direction; a
  // direction of neither 1 nor -1 moves nothing. Held to the trim limit,
  // asked for and sent.
  void StepTrim(int output, int up) { trims_.StepChannel(output, up); }

  // Closing the dialog, whichever way: the unit leaves a pirouette-direction
  // check it may be running.
  void EndCheck() { unit_.StopPirouetteCheck(); }

 private:
  Unit& unit_;
  DirectionModel directions_;
  ServoTrimModel trims_;
};

}  // namespace velm
