#include "models/receiver_model.h"

namespace velm {

ReceiverModel::ReceiverModel(Unit& unit) : unit_(unit), row_(RowOfCode(unit.record.ReceiverType)) {}

int ReceiverModel::CodeOfRow(int row) {
  if (row == 5) return 6;
  if (row == 6) return 5;
  return row;
}

ReceiverWiring ReceiverModel::Wiring() const {
  if (row_ == 0) return ReceiverWiring::kConventional;
  if (row_ == 1) return ReceiverWiring::kSBus;
  return ReceiverWiring::kSatellite;  // every other row
}

void ReceiverModel::Choose(int row) {
  row_ = row;
  const auto code = static_cast<std::int8_t>(CodeOfRow(row));
  unit_.record.ReceiverType = code;
  unit_.image[ReceiverType] = code;
  unit_.SendSettings();
}

}  // namespace velm
