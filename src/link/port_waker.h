// How the serial port's reader thread tells the port's owner that something
// waits for it: bytes have arrived, or the device has gone away. The owner
// then takes everything on its own thread; the reader never calls into it.
#pragma once

namespace velm {

class PortWaker {
 public:
  virtual ~PortWaker() = default;
  // Called on the reader thread, at most once until the owner rearms the
  // port. Must neither block nor touch anything of the owner's but a flag or
  // a queued event.
  virtual void Wake() = 0;
};

}  // namespace velm
