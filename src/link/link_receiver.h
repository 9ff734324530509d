// Taking the unit's bytes from the port on a receive notification: the
// draining every window that holds the notifications does, and the common
// receive routine of the windows besides the main one (wizard pages, the
// advanced dialog), which find and decode one frame at a time.
#pragma once

#include <cstddef>

#include "link/byte_queue.h"
#include "link/unit.h"

namespace velm {

// Bytes are assembled only once this many are queued: a whole frame on the
// wire.
inline constexpr std::size_t kReceiveGate = 90;

// Moves everything the port has received into `queue`.
void DrainPort(CCommPort& port, ByteQueue& queue);

class LinkReceiver {
 public:
  enum class Batch {
    kWaiting,  // another port's notification, or fewer than 90 bytes queued
    kNoFrame,  // a batch was taken, but held no complete frame
    kFrame,    // a batch was taken and its first frame decoded
  };

  // `blockSize` is the growth block of the window's queue.
  explicit LinkReceiver(Unit& unit, std::size_t blockSize = 1024);

  // A receive notification with the given port number: the port is drained
  // into this window's queue; once 90 bytes are there they are all taken,
  // ExtractFrame finds the first frame and DecodeFrame acts on it; the rest
  // of the batch is dropped.
  Batch OnReceive(unsigned portNumber);

  ByteQueue& Queue() { return queue_; }

 private:
  Unit& unit_;
  ByteQueue queue_;
};

}  // namespace velm
