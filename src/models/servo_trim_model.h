// The sub-trims of the swash servos: stepped one output at a time, in the
// output's own direction, or moved as the swash plate's aileron, elevator
// and collective axes through the mixing of the swash type. Every change is
// held to ±kTrimLimit, asked for and sent. The airframe dialog steps its
// four outputs the same way.
#pragma once

#include <array>

#include "link/unit.h"

namespace velm {

// The swash plate's axes, as the trim page's buttons move them.
enum class Axis { kAileron, kElevator, kCollective };

// A trimmed output: the byte of its trim and the byte of its direction.
struct TrimOutput {
  ImageByte trim;
  ImageByte direction;
};

class ServoTrimModel {
 public:
  // Trims are held to ±124 (not ±125).
  static constexpr int kTrimLimit = 124;
  static constexpr int kServos = 3;  // CH1, CH2, CH3
  // The four outputs: the three swash servos and the tail (its neutral
  // point), each with the direction of its servo.
  static constexpr std::array<TrimOutput, 4> kOutputs = {{{ServoAdjustCH1, ServoDirCH1},
                                                          {ServoAdjustCH2, ServoDirCH2},
                                                          {ServoAdjustCH3, ServoDirCH3},
                                                          {TailPoint, ServoDirCH4}}};

  explicit ServoTrimModel(Unit& unit);

  // Channel 1 to 3 (4: the tail output), as the store holds it.
  int Trim(int channel) const;
  std::array<int, kServos> Trims() const;

  // One step up (+1) or down (-1) of one output (1-4). Up follows the
  // output's direction; a direction of neither 1 nor -1 moves nothing, and
  // the frame still goes out.
  void StepChannel(int channel, int up);
  // The swash plate moved by `step` along `axis`, from the trims held,
  // through the mixing of the swash type.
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
  // The three trims held to the limit, asked for and sent.
  void Store(const std::array<int, kServos>& trims);

  Unit& unit_;
};

}  // namespace velm
