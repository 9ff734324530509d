// Any run of received bytes, in batches, through the main window's frame
// assembler and dispatcher: nothing out of bounds, and the stages only move
// forward.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "link/unit.h"

namespace {

// The link's states in the order a connection moves through them.
int Order(velm::LinkState state) {
  switch (state) {
    case velm::LinkState::kWaitingForSettings: return 0;
    case velm::LinkState::kWaitingForStatus: return 1;
    case velm::LinkState::kConnected: return 2;
    default: std::abort();
  }
}

struct Watch : velm::LinkSubscriber {
  void OnFirmwareVersion(std::uint16_t hundredths) override {
    const std::string text = velm::Unit::FormatVersion(hundredths);
    if (text.size() < 5 || text[0] != 'V') std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velm::Unit unit;  // its port stays closed: answers are built and dropped
  Watch watch;
  const velm::Unit::Subscription subscription = unit.Subscribe(watch);
  unit.StartSession();
  // The first byte sets how the bytes are cut into batches.
  const std::size_t batch = size > 0 ? 1 + data[0] % 97 : 1;
  int stage = 0;
  for (std::size_t at = size > 0 ? 1 : 0; at < size; at += batch) {
    const std::size_t n = at + batch <= size ? batch : size - at;
    unit.Feed({data + at, n});
    const int now = Order(unit.State());
    if (now < stage) std::abort();
    stage = now;
  }
  return 0;
}
