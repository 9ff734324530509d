// Notifications of the serial port and the sink that carries them out of the
// reader thread.
#pragma once

#include <cstdint>

namespace velm {

// Message numbers of the port's notifications. Only received bytes and the
// loss of the device are handled by the windows.
enum CommMessage : unsigned {
  WM_COMM_RXCHAR = 0x066A,
  WM_COMM_CTS_DETECTED = 0x066B,
  WM_COMM_DSR_DETECTED = 0x066C,
  WM_COMM_RING_DETECTED = 0x066D,
  WM_COMM_RLSD_DETECTED = 0x066E,
  WM_COMM_BREAK_DETECTED = 0x066F,
  WM_COMM_TXEMPTY_DETECTED = 0x0670,
  WM_COMM_ERR_DETECTED = 0x0671,
  WM_COMM_RXFLAG_DETECTED = 0x0672,
  // The device went away (cable pulled, far end hung up): the reader has
  // stopped and the port should be closed by its owner.
  WM_COMM_DEVICE_LOST = 0x0679,
};

// An opaque handle of the window that takes the notifications; 0 is none.
using NotifyWindow = std::uintptr_t;

// Receives the port's notifications. Post is called on the reader thread and
// must neither block for long nor touch any window; the user-interface side
// queues the message and delivers it on its own thread.
class CommNotifySink {
 public:
  virtual ~CommNotifySink() = default;
  virtual void Post(NotifyWindow window, unsigned message, unsigned wparam, long lparam) = 0;
};

}  // namespace velm
