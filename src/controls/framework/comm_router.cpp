/*
 * Routes the port's notifications to widgets. The port calls Post, maybe from another thread, and
 * Post queues a CommMessageEvent to the router. On the router's thread, customEvent passes it to
 * Deliver, which looks up the notify window at that moment and sends the event straight to it. The
 * port knows windows only as integer handles, which windows_ maps back through QPointer.
 */
#include "controls/framework/comm_router.h"

#include <QCoreApplication>

#include "link/comm_port.h"

namespace velm {

QEvent::Type CommMessageEvent::EventType() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

CommRouter::CommRouter(CCommPort& port, QObject* parent) : QObject(parent), port_(port) {
  port_.SetNotifySink(this);
}

// Both links are cleared so the port keeps no pointer to this router or a handle into its map.
CommRouter::~CommRouter() {
  port_.SetNotifySink(nullptr);
  port_.SetNotifyWindow(0);
}

// Dead entries are pruned during the search. A known window keeps its handle. A new one gets
// nextHandle_, which starts at 1, so 0 always means none.
velm::NotifyWindow CommRouter::HandleOf(QObject* window) {
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (it->second.isNull()) {
      it = windows_.erase(it);
    } else if (it->second == window) {
      return it->first;
    } else {
      ++it;
    }
  }
  const velm::NotifyWindow handle = nextHandle_++;
  windows_[handle] = window;
  return handle;
}

void CommRouter::SetNotifyWindow(QObject* window) {
  port_.SetNotifyWindow(window ? HandleOf(window) : 0);
}

QObject* CommRouter::NotifyWindow() const {
  auto it = windows_.find(port_.GetNotifyWindow());
  return it == windows_.end() ? nullptr : it->second.data();
}

void CommRouter::Post(velm::NotifyWindow, unsigned message, unsigned wparam, long lparam) {
  // Queued to this object's thread; the window is looked up on delivery.
  QCoreApplication::postEvent(this, new CommMessageEvent(message, wparam, lparam));
}

void CommRouter::customEvent(QEvent* event) {
  if (event->type() != CommMessageEvent::EventType()) return;
  const auto* m = static_cast<CommMessageEvent*>(event);
  Deliver(m->message, m->wparam, m->lparam);
}

void CommRouter::Deliver(unsigned message, unsigned wparam, long lparam) {
  QPointer<QObject> window = NotifyWindow();
  // Device loss reaches the link owner first, skipped when it is the notify window itself so it
  // gets one copy.
  if (message == WM_COMM_DEVICE_LOST && linkOwner_ && linkOwner_ != window) {
    CommMessageEvent event(message, wparam, lparam);
    ++delivered_;
    QCoreApplication::sendEvent(linkOwner_, &event);
  }
  if (!window) return;
  CommMessageEvent event(message, wparam, lparam);
  ++delivered_;
  QCoreApplication::sendEvent(window, &event);
}

}  // namespace velm
