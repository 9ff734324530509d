#include "link/frame_receiver.h"

#include "link/comm_port.h"

namespace velm {
namespace {

constexpr std::size_t kReadChunk = 1024;

}  // namespace

void DrainPort(CCommPort& port, std::vector<std::uint8_t>& out) {
  std::uint8_t buffer[kReadChunk];
  for (;;) {
    const std::size_t k = port.ReadBuffered(buffer, sizeof buffer);
    out.insert(out.end(), buffer, buffer + k);
    // Without a receive queue every read goes to the device: one a
    // notification.
    if (k == 0 || !(port.Options() & CCommPort::kReceiveQueue)) break;
  }
}

FrameReceiver::FrameReceiver(CCommPort& port, SettingsImage& image, LinkVariables& link,
                             std::optional<SettingsImage>& held,
                             std::optional<std::uint16_t>& firmwareVersion)
    : port_(port),
      image_(image),
      link_(link),
      held_(held),
      firmwareVersion_(firmwareVersion) {}

std::size_t FrameReceiver::OnReceive(unsigned portNumber, const FrameHandler& handler) {
  if (static_cast<int>(portNumber) != port_.PortNumber()) return 0;
  // A handler that runs an event loop (a message box) may bring the next
  // notification in while this one is still reading; the bytes stay in the
  // port's queue and this loop takes them.
  if (receiving_) return 0;
  receiving_ = true;
  std::size_t frames = 0;
  std::uint8_t buffer[kReadChunk];
  for (;;) {
    const std::size_t k = port_.ReadBuffered(buffer, sizeof buffer);
    frames += Feed({buffer, k}, handler);
    if (k == 0 || !(port_.Options() & CCommPort::kReceiveQueue)) break;
  }
  receiving_ = false;
  return frames;
}

std::size_t FrameReceiver::Feed(std::span<const std::uint8_t> bytes, const FrameHandler& handler) {
  std::size_t frames = 0;
  assembler_.Feed(bytes, [&](std::span<const std::uint8_t> body) {
    const UnitFrame frame = ReadUnitFrame(body);
    if (frame.kind == UnitFrame::Kind::kRejected) return;  // failed its check, or not for us
    if (frame.counterEcho == link_.TxCounter) link_.ReplyPending = false;
    // The image takes every settings frame, whatever the window does next.
    ApplyUnitFrame(frame, body, image_);
    if (frame.kind == UnitFrame::Kind::kSettings) held_ = image_;
    if (frame.kind == UnitFrame::Kind::kStatus) {
      if (held_) (*held_)[Condition] = image_[Condition];
      if (const std::uint16_t version = StatusFirmwareVersion(body)) firmwareVersion_ = version;
    }
    ++frames;
    if (handler) handler(ReceivedFrame{frame, body});
  });
  return frames;
}

}  // namespace velm
