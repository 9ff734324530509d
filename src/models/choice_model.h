// One setting chosen from a small set of values with a row of buttons: the
// mounting, the servo type, the swash type. A choice goes into the record
// and the image and is sent; the record is what the page shows.
#pragma once

#include <cstdint>
#include <vector>

#include "link/unit.h"

namespace velm {

// How the unit is mounted (FixMode).
enum class Mounting : std::int8_t { kOne = 1, kTwo = 2, kThree = 3 };
// The swash plate (SwashPlateType 1-5; the airframe dialog's layouts are
// 6 to 9).
enum class SwashType : std::int8_t {
  kMechanical = 1,
  kCcpm120 = 2,
  kCcpm135 = 3,
  kCcpm140 = 4,
  kCcpm90 = 5,
};

class ChoiceModel {
 public:
  ChoiceModel(Unit& unit, std::int8_t SettingsRecord::*field, ImageByte byte,
              std::vector<int> values);

  int Value() const { return value_; }
  // Whether the value is one of the set (another leaves the buttons alone).
  bool Known() const;
  // The value the record holds.
  void Reload();
  // The pilot's choice: record, image, sent.
  void Choose(int value);

 private:
  Unit& unit_;
  std::int8_t SettingsRecord::*field_;
  ImageByte byte_;
  std::vector<int> values_;
  int value_;
};

// The three the wizard has.
ChoiceModel MountingModel(Unit& unit);
ChoiceModel ServoTypeModel(Unit& unit);  // servo types 0 to 5
ChoiceModel SwashTypeModel(Unit& unit);

}  // namespace velm
