// The kind of receiver the unit decodes, as the receiver page lists them:
// chosen by row, stored as its code and sent at once.
#pragma once

#include <cstddef>

#include "link/unit.h"

namespace velm {

// What the page shows beside the list: how such a receiver is wired.
enum class ReceiverWiring { kConventional, kSBus, kSatellite };

class ReceiverModel {
 public:
  static constexpr int kRows = 9;

  explicit ReceiverModel(Unit& unit);

  // The list shows "DSM2-4" before "DSMJ" while their codes are the other
  // way round: rows 5 and 6 exchange with codes 6 and 5.
  static int CodeOfRow(int row);
  static int RowOfCode(int code) { return CodeOfRow(code); }

  // The row of the code the store holds; a code outside the list gives a
  // row outside 0-8.
  int Row() const;
  bool RowListed() const { return Row() >= 0 && Row() < kRows; }
  ReceiverWiring Wiring() const;
  void Choose(int row);

 private:
  Unit& unit_;
};

}  // namespace velm
