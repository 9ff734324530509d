#include "link/frame_receiver.h"

#include "link/comm_port.h"

namespace velm {
namespace {

constexpr std::size_t kReadChunk = 1024;

}  // namespace

void DrainPort(CommPort& port, std::vector<std::uint8_t>& out) {
  std::uint8_t buffer[kReadChunk];
  for (;;) {
    const std::size_t k = port.ReadBuffered(buffer, sizeof buffer);
    out.insert(out.end(), buffer, buffer + k);
    // Without a receive queue every read goes to the device: one a wake.
    if (k == 0 || !(port.Options() & CommPort::kReceiveQueue)) break;
  }
}

std::size_t FrameReceiver::Feed(std::span<const std::uint8_t> bytes, const FrameHandler& handler) {
  std::size_t frames = 0;
  assembler_.Feed(bytes, [&](std::span<const std::uint8_t> body) {
    const UnitFrame frame = ReadUnitFrame(body);
    if (frame.kind == UnitFrame::Kind::kRejected) return;  // failed its check, or not for us
    ++frames;
    if (handler) handler(ReceivedFrame{frame, body});
  });
  return frames;
}

}  // namespace velm
