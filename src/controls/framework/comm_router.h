// Carries the serial port's notifications from its reader thread to the
// user-interface thread, and there to whichever window is the port's notify
// window when the message is delivered. A window that no longer exists gets
// nothing.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <map>

#include "link/comm_messages.h"

namespace velm {

class CCommPort;

// The window message as a Qt event, sent to the notify window.
class CommMessageEvent : public QEvent {
 public:
  static QEvent::Type EventType();
  CommMessageEvent(unsigned m, unsigned w, long l)
      : QEvent(EventType()), message(m), wparam(w), lparam(l) {}
  const unsigned message;
  const unsigned wparam;
  const long lparam;
};

class CommRouter : public QObject, public CommNotifySink {
 public:
  explicit CommRouter(CCommPort& port, QObject* parent = nullptr);
  ~CommRouter() override;

  // Makes `window` the port's notify window (nullptr: none).
  void SetNotifyWindow(QObject* window);
  QObject* NotifyWindow() const;

  // The window that owns the link's state (the main window). The loss of
  // the device reaches it whichever window holds the notifications, first,
  // and then the notify window too when that is another one.
  void SetLinkOwner(QObject* owner) { linkOwner_ = owner; }
  QObject* LinkOwner() const { return linkOwner_.data(); }

  // Reader thread side.
  void Post(velm::NotifyWindow window, unsigned message, unsigned wparam, long lparam) override;

  std::size_t Delivered() const { return delivered_; }

 protected:
  void customEvent(QEvent* event) override;

 private:
  velm::NotifyWindow HandleOf(QObject* window);
  void Deliver(unsigned message, unsigned wparam, long lparam);

  CCommPort& port_;
  std::map<velm::NotifyWindow, QPointer<QObject>> windows_;
  QPointer<QObject> linkOwner_;
  velm::NotifyWindow nextHandle_ = 1;
  std::size_t delivered_ = 0;
};

}  // namespace velm
