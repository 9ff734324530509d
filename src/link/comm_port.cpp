// The parts of the serial port that are the same on every platform.
#include "link/comm_port.h"

namespace velm {

void CCommPort::Notify(unsigned message, long lparam, bool /*post*/) {
  // Notifications are always posted: the sink queues them for the
  // user-interface thread, which finds the window there.
  const NotifyWindow window = notifyWindow_.load();
  CommNotifySink* sink = sink_.load();
  if (window != 0 && sink != nullptr) {
    sink->Post(window, message, static_cast<unsigned>(portNumber_), lparam);
  }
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
