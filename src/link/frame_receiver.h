// The unit's bytes as frames: assembled byte by byte as they arrive, every
// frame that passes its check read once and handed on the moment its trailer
// is read, in order. A frame split over several reads waits, whole, in the
// assembler; nothing complete is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "link/frame_assembler.h"
#include "link/link_events.h"

namespace velm {

class CommPort;

using FrameHandler = std::function<void(const ReceivedFrame&)>;

// Moves everything the port has received to the end of `out`.
void DrainPort(CommPort& port, std::vector<std::uint8_t>& out);

class FrameReceiver {
 public:
  // Bytes taken from the port; each frame that passes its check goes to
  // `handler`. Returns the frames handed on.
  std::size_t Feed(std::span<const std::uint8_t> bytes, const FrameHandler& handler);
  // Forgets a partial frame: nothing of an earlier session feeds the next.
  void Reset() { assembler_.Reset(); }

  const FrameAssembler& Assembler() const { return assembler_; }

 private:
  FrameAssembler assembler_;
};

}  // namespace velm
