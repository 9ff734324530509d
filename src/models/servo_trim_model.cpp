/*
 * Reads and writes the sub-trims of the four trimmed outputs in the unit's settings store.
 * StepChannel moves one output in its direction. MoveSwash has Mix turn an axis move into new
 * servo trims, and Store clamps them and sends all three in one frame. Mix touches no store.
 */
#include "models/servo_trim_model.h"

#include <algorithm>

namespace velm {
namespace {

// Mixing coefficients A, B, C of the CCPM types; D is 1 for all.
struct Coefficients {
  float a, b, c;
};
// Types 2, 3 and 4 pick their own coefficients; any other value takes the 90° set, and Mix reaches
// that branch only with type 5.
Coefficients CoefficientsOf(int swashType) {
  switch (swashType) {
    case 2:
      return {1.09375f, 0.625f, 1.25f};
    case 3:
      return {0.875f, 0.875f, 1.234f};
    case 4:
      return {0.8125f, 0.969f, 1.266f};
    default:
      return {1.25f, 0.0f, 1.25f};  // 5: 90° CCPM
  }
}

// Toward zero, in single precision as the unit computes it.
int Trunc(float v) {
  // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
  return static_cast<int>(v);
}

}  // namespace

ServoTrimModel::ServoTrimModel(Unit& unit) : unit_(unit) {}

int ServoTrimModel::Trim(int channel) const {
  // Channel counts from 1, so channel 1 reads kOutputs[0].
  return unit_.Settings().Value(kOutputs[static_cast<std::size_t>(channel - 1)].trim);
}

std::array<int, ServoTrimModel::kServos> ServoTrimModel::Trims() const {
  return {Trim(1), Trim(2), Trim(3)};
}

void ServoTrimModel::Store(const std::array<int, kServos>& trims) {
  SettingsStore& store = unit_.Settings();
  for (std::size_t i = 0; i < kServos; ++i) {
    store.Ask(kOutputs[i].trim, static_cast<std::int8_t>(std::clamp(trims[i], -kTrimLimit, kTrimLimit)));
  }
  unit_.SendSettings();
}

void ServoTrimModel::StepChannel(int channel, int up) {
  const TrimOutput& output = kOutputs[static_cast<std::size_t>(channel - 1)];
  SettingsStore& store = unit_.Settings();
  const int d = store.Value(output.direction);
  int t = store.Value(output.trim);
  if (d == 1) t += up;
  if (d == -1) t -= up;
  store.Ask(output.trim, static_cast<std::int8_t>(std::clamp(t, -kTrimLimit, kTrimLimit)));
  // Channels 1 to 3 read all three swash trims back and go through Store; the tail output is sent
  // alone.
  if (channel <= kServos) {
    // The swash servos' trims go out together, each held to the limit.
    Store(Trims());
  } else {
    unit_.SendSettings();
  }
}

std::array<int, ServoTrimModel::kServos> ServoTrimModel::Mix(Axis axis, int step, int swashType,
                                                             const std::array<int, kServos>& s,
                                                             const std::array<int, kServos>& d,
                                                             std::array<int, kServos> trims) {
  if (swashType < 2 || swashType > 5) {
    const std::size_t servo = axis == Axis::kAileron ? 0 : axis == Axis::kElevator ? 1 : 2;
    // Only the chosen servo changes: with a direction of -1, a step of 1 lowers its trim by 1.
    trims[servo] += step * d[servo];
    return trims;
  }
  // The servos' trims back to the plate's axes, the step added to one of
  // them, and the axes mixed out to the servos again.
  const Coefficients k = CoefficientsOf(swashType);
  const float dd = 1.0f;
  // Each trim is multiplied by its direction first, so the unmixing works in the plate's sense of
  // travel.
  const float s1 = static_cast<float>(s[0] * d[0]);
  const float s2 = static_cast<float>(s[1] * d[1]);
  const float s3 = static_cast<float>(s[2] * d[2]);
  float x = (s2 - s1) / (2.0f * k.a);
  float y = (s1 + s2 - 2.0f * s3) / (2.0f * (k.b + k.c));
  float z = (k.c * y + s3) / dd;
  const auto move = static_cast<float>(step);
  if (axis == Axis::kAileron) x += move;
  if (axis == Axis::kElevator) y += move;
  if (axis == Axis::kCollective) z += move;
  // Traced on type 5 (a 1.25, b 0, c 1.25) from trims 0, 0, 0 with all directions 1: an aileron
  // step of 1 makes x 1 and gives trims -1, 1, 0.
  trims[0] = d[0] * Trunc(k.b * y + dd * z - k.a * x);
  trims[1] = d[1] * Trunc(k.a * x + k.b * y + dd * z);
  // Results are truncated, so a move worth less than one unit on a servo leaves that servo
  // unchanged.
  trims[2] = d[2] * Trunc(dd * z - k.c * y);
  return trims;
}

void ServoTrimModel::MoveSwash(Axis axis, int step) {
  const SettingsStore& store = unit_.Settings();
  const std::array<int, kServos> s = Trims();
  const std::array<int, kServos> d = {store.Value(ServoDirCH1), store.Value(ServoDirCH2),
                                      store.Value(ServoDirCH3)};
  Store(Mix(axis, step, store.Value(SwashPlateType), s, d, s));
}

void ServoTrimModel::Clear() {
  Store({0, 0, 0});
}

}  // namespace velm
