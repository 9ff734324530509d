/*
 * Maps receiver list rows to stored codes and back, reading the code from the settings store and
 * sending a new choice at once.
 */
#include "models/receiver_model.h"

namespace velm {

ReceiverModel::ReceiverModel(Unit& unit) : unit_(unit) {}

int ReceiverModel::Row() const {
  return RowOfCode(unit_.Settings().Value(ReceiverType));
}

int ReceiverModel::CodeOfRow(int row) {
  // The swap is its own inverse, so RowOfCode reuses it: row 5 gives code 6, and code 6 gives row
  // 5.
  if (row == 5) return 6;
  if (row == 6) return 5;
  return row;
}

ReceiverWiring ReceiverModel::Wiring() const {
  const int row = Row();
  if (row == 0) return ReceiverWiring::kConventional;
  if (row == 1) return ReceiverWiring::kSBus;
  return ReceiverWiring::kSatellite;  // every other row
}

void ReceiverModel::Choose(int row) {
  unit_.Settings().Ask(ReceiverType, static_cast<std::int8_t>(CodeOfRow(row)));
  unit_.SendSettings();
}

}  // namespace velm
