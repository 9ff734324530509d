// Everything the unit sends, as frames, for whichever window holds the
// link: the port's bytes are assembled byte by byte as they arrive, and
// every frame that passes its check is decoded (its counter echo, and what
// it carries into the settings image) and handed on the moment its trailer
// is read, in order. A frame split over several reads waits, whole, in the
// assembler; nothing complete is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "link/frame_assembler.h"
#include "link/frame_codec.h"

namespace velm {

class CCommPort;

// One frame from the unit, checked and decoded.
struct ReceivedFrame {
  UnitFrame frame;
  std::span<const std::uint8_t> body;
};

using FrameHandler = std::function<void(const ReceivedFrame&)>;

// Moves everything the port has received to the end of `out` (the firmware
// loader's answers, which are not frames).
void DrainPort(CCommPort& port, std::vector<std::uint8_t>& out);

class FrameReceiver {
 public:
  // `held` and `firmwareVersion` take what settings and status frames say.
  FrameReceiver(CCommPort& port, SettingsImage& image, LinkVariables& link,
                std::optional<SettingsImage>& held, std::optional<std::uint16_t>& firmwareVersion);

  // A receive notification carrying `portNumber`: everything the port holds
  // is read and assembled; each frame goes to `handler` once decoded.
  // Another port's notification is ignored. Returns the frames handed on.
  std::size_t OnReceive(unsigned portNumber, const FrameHandler& handler);
  // Bytes already taken from the port.
  std::size_t Feed(std::span<const std::uint8_t> bytes, const FrameHandler& handler);
  // Forgets a partial frame: nothing of an earlier session feeds the next.
  void Reset() { assembler_.Reset(); }

  const FrameAssembler& Assembler() const { return assembler_; }

 private:
  CCommPort& port_;
  SettingsImage& image_;
  LinkVariables& link_;
  std::optional<SettingsImage>& held_;
  std::optional<std::uint16_t>& firmwareVersion_;
  FrameAssembler assembler_;
  bool receiving_ = false;
};

}  // namespace velm
