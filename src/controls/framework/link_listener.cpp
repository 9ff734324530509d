/*
 * Turns the router's comm notifications reaching a window into calls on a LinkListener, using an
 * event filter that lives on the window. While the listener reads raw bytes, the port's bytes go
 * to it directly; otherwise the unit's receiver decodes frames and hands each one on.
 */
#include "controls/framework/link_listener.h"

#include <QObject>
#include <vector>

#include "controls/framework/comm_router.h"
#include "link/unit.h"

namespace velm {
namespace {

// Takes the router's notifications off the window, before the window's own
// event handling sees them.
class LinkEventFilter : public QObject {
 public:
  // Parented to the window, so the filter is deleted with it.
  LinkEventFilter(QObject& window, Unit& unit, LinkListener& listener)
      : QObject(&window), unit_(unit), listener_(listener) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Other event types pass on to the window untouched.
    if (event->type() != CommMessageEvent::EventType()) return false;
    const auto* m = static_cast<CommMessageEvent*>(event);
    if (m->message == WM_COMM_RXCHAR) {
      if (listener_.ReadsBytes()) {
        // A notification for another port number is consumed without reading anything.
        if (static_cast<int>(m->wparam) != unit_.port.PortNumber()) return true;
        std::vector<std::uint8_t> bytes;
        DrainPort(unit_.port, bytes);
        // An empty read calls nothing.
        if (!bytes.empty()) listener_.OnLinkBytes(bytes);
      } else {
        unit_.receiver.OnReceive(m->wparam,
                                 [this](const ReceivedFrame& r) { listener_.OnUnitFrame(r); });
      }
    } else if (m->message == WM_COMM_DEVICE_LOST) {
      listener_.OnLinkLost(m->wparam);
    }
    // Every comm message is consumed here, so the window's own handlers never see one.
    return true;
  }

 private:
  Unit& unit_;
  LinkListener& listener_;
};

}  // namespace

void ListenToLink(QObject& window, Unit& unit, LinkListener& listener) {
  // Not leaked: the window owns the filter through its parent.
  new LinkEventFilter(window, unit, listener);
}

bool LinkAlive(const Unit& unit) {
  return unit.port.IsOpen() && !unit.port.DeviceLost();
}

}  // namespace velm
