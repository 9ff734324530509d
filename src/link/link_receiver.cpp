/*
 * Moves the port's received bytes into a window's queue and, once at least kReceiveGate bytes are
 * queued, hands the whole batch to the unit, which finds and decodes its first frame; the queue is
 * emptied whenever a batch is taken.
 */
#include "link/link_receiver.h"

#include <vector>

namespace velm {

void DrainPort(CCommPort& port, ByteQueue& queue) {
  std::uint8_t buffer[1023];
  do {
    const std::size_t k = port.ReadBuffered(buffer, sizeof buffer);
    queue.Append(buffer, k);
    if (k == 0) break;
  } while ((port.Options() & CCommPort::kReceiveQueue) && port.ReceiveQueue().Count() != 0);
}

LinkReceiver::LinkReceiver(Unit& unit, std::size_t blockSize)
    : unit_(unit), queue_(blockSize) {}

LinkReceiver::Batch LinkReceiver::OnReceive(unsigned portNumber) {
  if (static_cast<int>(portNumber) != unit_.port.PortNumber()) return Batch::kWaiting;
  DrainPort(unit_.port, queue_);
  if (queue_.Count() < kReceiveGate) return Batch::kWaiting;
  std::vector<std::uint8_t> bytes(queue_.Count());
  queue_.Take(bytes.data(), bytes.size());
  queue_.Clear();
  // Whether or not a frame was found, the batch is gone, since the queue was cleared above.
  if (!unit_.ExtractFrame(bytes.data(), bytes.size())) return Batch::kNoFrame;
  unit_.DecodeFrame();
  return Batch::kFrame;
}

}  // namespace velm
