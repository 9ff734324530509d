// The one way a window takes the link's notifications while it holds them:
// the unit's frames, one at a time as the unit's receiver decodes them, and
// the loss of the device. A window listens once, when it is made; the
// router decides which window hears the port at any time.
#pragma once

#include <cstdint>
#include <span>

#include "link/frame_receiver.h"

class QObject;

namespace velm {

struct Unit;

class LinkListener {
 public:
  virtual ~LinkListener() = default;
  // A frame from the unit, checked and decoded (the image has taken it).
  virtual void OnUnitFrame(const ReceivedFrame& received) = 0;
  // The device carrying `portNumber` is gone.
  virtual void OnLinkLost(unsigned portNumber) = 0;
  // While this holds, the port's bytes go to OnLinkBytes as they come
  // instead of being read as frames: the firmware loader answers in single
  // bytes.
  virtual bool ReadsBytes() const { return false; }
  virtual void OnLinkBytes(std::span<const std::uint8_t> bytes) { (void)bytes; }
};

// From now on the port's notifications that reach `window` go to
// `listener` (the window itself, as a rule).
void ListenToLink(QObject& window, Unit& unit, LinkListener& listener);

// Whether the port is open with its device still there.
bool LinkAlive(const Unit& unit);

}  // namespace velm
