// Settings edited with a track bar and a box, each held to its byte's range:
// a drag moves the value the page shows and asks for it when the track bar
// is let go; a typed value is clamped, asked for and sent at once. What the
// page shows otherwise is what the store holds.
#pragma once

#include <cstdint>
#include <vector>

#include "link/unit.h"

namespace velm {

class LimitedSettingsModel {
 public:
  LimitedSettingsModel(Unit& unit, std::vector<ImageByte> bytes);

  std::size_t Count() const { return bytes_.size(); }
  ImageByte Byte(std::size_t i) const { return bytes_[i]; }
  int Minimum(std::size_t i) const { return ByteSpec(bytes_[i]).minimum; }
  int Maximum(std::size_t i) const { return ByteSpec(bytes_[i]).maximum; }
  int Value(std::size_t i) const { return values_[i]; }
  // The value as typed and checked by the window, before it is committed.
  void SetValue(std::size_t i, int value) { values_[i] = value; }

  // The values the store holds: all of them, or one.
  void Reload();
  void Reload(std::size_t i);
  // The track bar moved to `value`: the page follows.
  void Drag(std::size_t i, int value) { values_[i] = value; }
  // The track bar was let go: the value asked for and sent.
  void Release(std::size_t i);
  // The typed value confirmed: clamped to the range, asked for and sent.
  void Commit(std::size_t i);
  // Whether value `i` was asked for and has not gone to the unit.
  bool NotOnUnit(std::size_t i) const;

 private:
  Unit& unit_;
  std::vector<ImageByte> bytes_;
  std::vector<int> values_;
};

// The swash plate's travel limits: aileron and elevator.
enum SwashLimit : std::size_t { kAileronLimit, kElevatorLimit };
LimitedSettingsModel SwashLimitModel(Unit& unit);

// The collective coefficient; its sign is the collective's direction.
LimitedSettingsModel CollectiveModel(Unit& unit);

// The tail: its neutral point and its two travel limits.
enum TailSetting : std::size_t { kTailNeutral, kTailLimitA, kTailLimitB };
LimitedSettingsModel TailModel(Unit& unit);

}  // namespace velm
