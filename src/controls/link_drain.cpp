/*
 * Watches the window's events: each receive-character notification has DrainPort read the port
 * into a scratch buffer, whose count is added to a running total before the buffer is cleared.
 */
#include "controls/link_drain.h"

#include "controls/comm_router.h"
#include "link/link_receiver.h"

namespace velm {

LinkDrain::LinkDrain(CCommPort& port, QObject* window) : QObject(window), port_(port) {
  window->installEventFilter(this);
}

bool LinkDrain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == CommMessageEvent::EventType() &&
      static_cast<CommMessageEvent*>(event)->message == WM_COMM_RXCHAR) {
    DrainPort(port_, scratch_);
    drained_ += scratch_.Count();
    scratch_.Clear();
    // Returning true stops the notification here, so the window itself never receives it.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velm
