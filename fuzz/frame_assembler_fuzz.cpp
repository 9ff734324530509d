// Any run of received bytes, in batches, through the main window's frame
// assembler and dispatcher: nothing out of bounds, and the stages only move
// forward.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "link/link_connection.h"

namespace {

struct Quiet : velm::LinkObserver {
  void OnSettingsReceived() override {}
  void OnFirmwareVersion(const std::string& text) override {
    if (text.size() < 5 || text[0] != 'V') std::abort();
  }
  void OnConnected() override {}
  void OnDisconnected() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velm::Unit unit;  // its port stays closed: answers are built and dropped
  Quiet observer;
  velm::LinkConnection link(unit, observer);
  // The first byte sets how the bytes are cut into batches.
  const std::size_t batch = size > 0 ? 1 + data[0] % 97 : 1;
  int stage = 0;
  for (std::size_t at = size > 0 ? 1 : 0; at < size; at += batch) {
    const std::size_t n = at + batch <= size ? batch : size - at;
    link.Assemble({data + at, n});
    const int now = static_cast<int>(link.Stage());
    if (now < stage) std::abort();
    stage = now;
    if (unit.receiver.Assembler().WritePosition() > 91) std::abort();
  }
  return 0;
}
