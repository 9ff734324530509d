#include "models/servo_trim_model.h"

#include <algorithm>

namespace velm {
namespace {

constexpr std::int8_t SettingsRecord::*kTrimFields[ServoTrimModel::kServos] = {
    &SettingsRecord::ServoAdjustCH1, &SettingsRecord::ServoAdjustCH2,
    &SettingsRecord::ServoAdjustCH3};
constexpr ImageByte kTrimBytes[ServoTrimModel::kServos] = {ServoAdjustCH1, ServoAdjustCH2,
                                                           ServoAdjustCH3};

// Mixing coefficients A, B, C of the CCPM types; D is 1 for all.
struct Coefficients {
  float a, b, c;
};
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
  return static_cast<int>(v);
}

}  // namespace

ServoTrimModel::ServoTrimModel(Unit& unit) : unit_(unit) {
  Reload();
}

void ServoTrimModel::Reload() {
  for (std::size_t i = 0; i < kServos; ++i) trims_[i] = unit_.record.*kTrimFields[i];
}

void ServoTrimModel::Store() {
  // Held to 124 (not 125), stored in both and sent.
  for (std::size_t i = 0; i < kServos; ++i) {
    trims_[i] = std::clamp(trims_[i], -kTrimLimit, kTrimLimit);
    unit_.record.*kTrimFields[i] = static_cast<std::int8_t>(trims_[i]);
    unit_.image[kTrimBytes[i]] = static_cast<std::int8_t>(trims_[i]);
  }
  unit_.SendSettings();
}

void ServoTrimModel::StepChannel(int channel, int up) {
  const SettingsRecord& r = unit_.record;
  const int d = channel == 1 ? r.ServoDirCH1 : channel == 2 ? r.ServoDirCH2 : r.ServoDirCH3;
  int& t = trims_[static_cast<std::size_t>(channel - 1)];
  if (d == 1) t += up;
  if (d == -1) t -= up;
  Store();
}

std::array<int, ServoTrimModel::kServos> ServoTrimModel::Mix(Axis axis, int step, int swashType,
                                                             const std::array<int, kServos>& s,
                                                             const std::array<int, kServos>& d,
                                                             std::array<int, kServos> trims) {
  if (swashType < 2 || swashType > 5) {
    const std::size_t servo = axis == Axis::kAileron ? 0 : axis == Axis::kElevator ? 1 : 2;
    trims[servo] += step * d[servo];
    return trims;
  }
  // The servos' trims back to the plate's axes, the step added to one of
  // them, and the axes mixed out to the servos again.
  const Coefficients k = CoefficientsOf(swashType);
  const float dd = 1.0f;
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
  trims[0] = d[0] * Trunc(k.b * y + dd * z - k.a * x);
  trims[1] = d[1] * Trunc(k.a * x + k.b * y + dd * z);
  trims[2] = d[2] * Trunc(dd * z - k.c * y);
  return trims;
}

void ServoTrimModel::MoveSwash(Axis axis, int step) {
  const std::array<int, kServos> s = {unit_.image[ServoAdjustCH1], unit_.image[ServoAdjustCH2],
                                      unit_.image[ServoAdjustCH3]};
  const SettingsRecord& r = unit_.record;
  const std::array<int, kServos> d = {r.ServoDirCH1, r.ServoDirCH2, r.ServoDirCH3};
  trims_ = Mix(axis, step, r.SwashPlateType, s, d, trims_);
  Store();
}

void ServoTrimModel::Clear() {
  trims_ = {0, 0, 0};
  Store();
}

}  // namespace velm
