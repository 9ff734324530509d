// Settings edited with a track bar and a box, each held to its range: a drag
// updates the value and the record as it goes and puts the value into the
// image and sends it when the track bar is let go; a typed value is clamped,
// put into the image and the record and sent, so that what the page shows,
// what a settings file saves and what the unit has agree.
#pragma once

#include <cstdint>
#include <vector>

#include "link/unit.h"

namespace velm {

struct LimitedSetting {
  std::int8_t SettingsRecord::*record;
  ImageByte byte;
  int minimum;
  int maximum;
};

class LimitedSettingsModel {
 public:
  LimitedSettingsModel(Unit& unit, std::vector<LimitedSetting> settings);

  std::size_t Count() const { return settings_.size(); }
  const LimitedSetting& Setting(std::size_t i) const { return settings_[i]; }
  int Value(std::size_t i) const { return values_[i]; }
  // The value as typed and checked by the window, before it is committed.
  void SetValue(std::size_t i, int value) { values_[i] = value; }

  // The values the record holds: all of them, or one.
  void Reload();
  void Reload(std::size_t i);
  // The track bar moved to `value`: the value and the record follow.
  void Drag(std::size_t i, int value);
  // The track bar was let go: the value into the image, sent.
  void Release(std::size_t i);
  // The typed value confirmed: clamped to the range, stored and sent.
  void Commit(std::size_t i);

 private:
  Unit& unit_;
  std::vector<LimitedSetting> settings_;
  std::vector<int> values_;
};

// The swash plate's travel limits: aileron and elevator, 20 to 125.
enum SwashLimit : std::size_t { kAileronLimit, kElevatorLimit };
LimitedSettingsModel SwashLimitModel(Unit& unit);

// The collective coefficient, -125 to 125; its sign is the collective's
// direction.
LimitedSettingsModel CollectiveModel(Unit& unit);

// The tail: its neutral point (-125 to 125) and its two travel limits (20
// to 125).
enum TailSetting : std::size_t { kTailNeutral, kTailLimitA, kTailLimitB };
LimitedSettingsModel TailModel(Unit& unit);

}  // namespace velm
