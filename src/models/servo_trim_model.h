// The sub-trims of the three swash servos: stepped one servo at a time, in
// the servo's own direction, or moved as the swash plate's aileron,
// elevator and collective axes through the mixing of the swash type. Every
// change is held to ±124, stored in the record and the image and sent.
#pragma once

#include <array>

#include "link/unit.h"

namespace velm {

// The swash plate's axes, as the trim page's buttons move them.
enum class Axis { kAileron, kElevator, kCollective };

class ServoTrimModel {
 public:
  static constexpr int kTrimLimit = 124;
  static constexpr int kServos = 3;  // CH1, CH2, CH3

  explicit ServoTrimModel(Unit& unit);

  // Channel 1 to 3.
  int Trim(int channel) const { return trims_[static_cast<std::size_t>(channel - 1)]; }
  const std::array<int, kServos>& Trims() const { return trims_; }

  // The trims the record holds (what the unit reported, or a file).
  void Reload();
  // One step up (+1) or down (-1) of one servo. Up follows the servo's
  // direction; a direction of neither 1 nor -1 moves nothing, and the frame
  // still goes out.
  void StepChannel(int channel, int up);
  // The swash plate moved by `step` along `axis`, from the trims the image
  // holds, through the mixing of the record's swash type.
  void MoveSwash(Axis axis, int step);
  // All three back to 0.
  void Clear();

  // The mixing alone: the three trims after moving `axis` by `step` from
  // servo trims `s` with directions `d` on swash type `swashType`. Types 2
  // to 5 are the CCPM plates (120°, 135°, 140°, 90°); any other moves one
  // servo per axis (aileron CH1, elevator CH2, collective CH3), as a
  // mechanically mixed plate does. `trims` is what the servos not moved
  // keep. Unclamped.
  static std::array<int, kServos> Mix(Axis axis, int step, int swashType,
                                      const std::array<int, kServos>& s,
                                      const std::array<int, kServos>& d,
                                      std::array<int, kServos> trims);

 private:
  void Store();

  Unit& unit_;
  std::array<int, kServos> trims_{};
};

}  // namespace velm
