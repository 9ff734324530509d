// The parts of the serial port that are the same on every platform.
#include "link/comm_port.h"

namespace velm {

void CCommPort::SetNotifySink(CommNotifySink* sink) {
  std::lock_guard<std::mutex> guard(sinkLock_);
  sink_ = sink;
}

void CCommPort::SetTrafficTap(TrafficTap* tap) {
  std::lock_guard<std::mutex> guard(tapLock_);
  tap_.store(tap);
}

void CCommPort::Tap(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n) {
  // Without a tap this is one load: the link pays nothing for a log that
  // is off.
  if (n == 0 || tap_.load(std::memory_order_relaxed) == nullptr) return;
  std::lock_guard<std::mutex> guard(tapLock_);
  if (TrafficTap* tap = tap_.load()) tap->OnTraffic(direction, bytes, n);
}

void CCommPort::Notify(unsigned message, long lparam, bool /*post*/) {
  // Notifications are always posted: the sink queues them for the
  // user-interface thread, which finds the window there. The sink is held
  // for the post, so it cannot go away in the middle of one.
  const NotifyWindow window = notifyWindow_.load();
  std::lock_guard<std::mutex> guard(sinkLock_);
  if (window != 0 && sink_ != nullptr) {
    sink_->Post(window, message, static_cast<unsigned>(portNumber_), lparam);
  }
}

void CCommPort::ClearReceiveQueue() {
  std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
  receiveQueue_.Clear();
}

void CCommPort::BoundReceiveQueue() {
  const std::uint32_t count = receiveQueue_.UnlockedCount();
  if (count <= kReceiveLimit) return;
  droppedBytes_ += receiveQueue_.Take(nullptr, count - kReceiveLimit);
}

std::size_t CCommPort::ReadBuffered(std::uint8_t* destination, std::size_t n) {
  if (!(options_ & kReceiveQueue)) return Read(destination, n);
  std::lock_guard<std::mutex> guard(receiveQueue_.Lock());
  return receiveQueue_.Take(destination, n);
}

void CCommPort::MarkLost() {
  if (deviceLost_.exchange(true)) return;
  Notify(WM_COMM_DEVICE_LOST, 0, true);
}

}  // namespace velm
