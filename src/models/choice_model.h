// One setting chosen from a small set of values with a row of buttons: the
// mounting, the servo type, the swash type. A choice is asked for and sent;
// the page shows what the store holds.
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
  ChoiceModel(Unit& unit, ImageByte byte, std::vector<int> values);

  int Value() const;
  // Whether the value is one of the set (another leaves the buttons alone).
  bool Known() const;
  // The pilot's choice: asked for and sent.
  void Choose(int value);

 private:
  Unit& unit_;
  ImageByte byte_;
  std::vector<int> values_;
};

// The three the wizard has.
ChoiceModel MountingModel(Unit& unit);
ChoiceModel ServoTypeModel(Unit& unit);  // servo types 0 to 5
ChoiceModel SwashTypeModel(Unit& unit);

}  // namespace velm
