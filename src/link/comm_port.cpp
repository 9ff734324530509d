// The parts of the serial port that are the same on every platform.
#include "link/comm_port.h"

namespace velm {

void CommPort::SetWaker(PortWaker* waker) {
  std::lock_guard<std::mutex> guard(wakerLock_);
  waker_ = waker;
  wakePending_.store(false);
}

void CommPort::CloseAfterSending(unsigned timeoutMs) {
  const unsigned options = options_;
  options_ |= kDrainOnClose;
  Close(timeoutMs);
  options_ = options;
}

void CommPort::SetTrafficTap(TrafficTap* tap) {
  std::lock_guard<std::mutex> guard(tapLock_);
  tap_.store(tap);
}

void CommPort::Tap(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n) {
  // Without a tap this is one load: the link pays nothing for a log that
  // is off.
  if (n == 0 || tap_.load(std::memory_order_relaxed) == nullptr) return;
  std::lock_guard<std::mutex> guard(tapLock_);
  if (TrafficTap* tap = tap_.load()) tap->OnTraffic(direction, bytes, n);
}

void CommPort::WakeOwner() {
  // One wake until the owner has rearmed: however many reads happen while
  // it is on its way, the owner takes them all at once. The waker is held
  // for the call, so it cannot go away in the middle of one.
  if (wakePending_.exchange(true)) return;
  std::lock_guard<std::mutex> guard(wakerLock_);
  if (waker_ != nullptr) waker_->Wake();
}

void CommPort::ClearReceiveQueue() {
  std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
  receiveQueue_.Clear();
}

void CommPort::BoundReceiveQueue() {
  const std::uint32_t count = receiveQueue_.UnlockedCount();
  if (count <= kReceiveLimit) return;
  droppedBytes_ += receiveQueue_.Take(nullptr, count - kReceiveLimit);
}

std::size_t CommPort::ReadBuffered(std::uint8_t* destination, std::size_t n) {
  if (!(options_ & kReceiveQueue)) return Read(destination, n);
  std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
  return receiveQueue_.Take(destination, n);
}

void CommPort::MarkLost() {
  if (deviceLost_.exchange(true)) return;
  // The owner learns of the loss when it next takes what waits; a wake
  // already pending brings it there.
  WakeOwner();
}

}  // namespace velm
