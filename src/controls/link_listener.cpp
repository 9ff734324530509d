/*
 * Turns the port's notification events into LinkListener calls: received characters pass through
 * the unit's receiver, which calls back once per decoded frame, and device loss is forwarded as it
 * comes.
 */
#include "controls/link_listener.h"

#include "controls/comm_router.h"
#include "link/unit.h"

namespace velm {

bool DeliverLinkEvent(QEvent* event, Unit& unit, LinkListener& listener) {
  if (event->type() != CommMessageEvent::EventType()) return false;
  const auto* m = static_cast<CommMessageEvent*>(event);
  if (m->message == WM_COMM_RXCHAR) {
    unit.receiver.OnReceive(m->wparam,
                            [&listener](const ReceivedFrame& r) { listener.OnUnitFrame(r); });
  } else if (m->message == WM_COMM_DEVICE_LOST) {
    listener.OnLinkLost();
  }
  // Any port notification counts as handled, even one of neither kind.
  return true;
}

bool LinkAlive(const Unit& unit) {
  return unit.port.IsOpen() && !unit.port.DeviceLost();
}

}  // namespace velm
