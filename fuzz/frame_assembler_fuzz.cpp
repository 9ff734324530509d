// Any run of received bytes, in batches, through the unit's receive path:
// nothing out of bounds, every frame the receiver finds is told to the
// subscribers, the settings count as reported only once a settings frame
// came, and the link's states only move forward.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "link/frame_receiver.h"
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
  void OnFrame(const velm::ReceivedFrame& received) override {
    ++frames;
    if (received.frame.kind == velm::UnitFrame::Kind::kSettings) ++settingsFrames;
  }
  std::size_t frames = 0;
  std::size_t settingsFrames = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velm::Unit unit;  // its port stays closed: answers are built and dropped
  Watch watch;
  const velm::Unit::Subscription subscription = unit.Subscribe(watch);
  unit.StartSession();
  // The same bytes through a receiver of its own, to count the frames in them.
  velm::FrameReceiver receiver;
  std::size_t found = 0;
  // The first byte sets how the bytes are cut into batches.
  const std::size_t batch = size > 0 ? 1 + data[0] % 97 : 1;
  int stage = 0;
  for (std::size_t at = size > 0 ? 1 : 0; at < size; at += batch) {
    const std::size_t n = at + batch <= size ? batch : size - at;
    unit.Feed({data + at, n});
    found += receiver.Feed({data + at, n}, {});
    if (receiver.Assembler().WritePosition() > 91) std::abort();
    if (watch.frames != found) std::abort();
    if (unit.Settings().HasReport() != (watch.settingsFrames > 0)) std::abort();
    const int now = Order(unit.State());
    if (now < stage) std::abort();
    stage = now;
  }
  return 0;
}
