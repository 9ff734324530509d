// How a window other than the main one takes the link's notifications while
// it holds them: the unit's frames, one at a time as the unit's receiver
// decodes them, and the loss of the device.
#pragma once

#include "link/frame_receiver.h"

class QEvent;

namespace velm {

struct Unit;

class LinkListener {
 public:
  virtual ~LinkListener() = default;
  // A frame from the unit, checked and decoded (the image has taken it).
  virtual void OnUnitFrame(const ReceivedFrame& received) = 0;
  // The device is gone; the main window has closed the port.
  virtual void OnLinkLost() = 0;
};

// When `event` is one of the port's notifications, hands it to `listener`
// and returns true; otherwise returns false and leaves the event alone.
bool DeliverLinkEvent(QEvent* event, Unit& unit, LinkListener& listener);

// Whether the port is open with its device still there.
bool LinkAlive(const Unit& unit);

}  // namespace velm
