// Brings the unit's bytes to the user-interface thread: the port's reader
// wakes this object, which queues one event for itself and, when the event
// loop delivers it, lets the unit take everything waiting. Every window then
// hears the link's events from the unit, on this thread.
#pragma once

#include <QObject>
#include <functional>

#include "link/port_waker.h"

class QTimer;

namespace velm {

class Unit;

class LinkPump : public QObject, public PortWaker {
 public:
  explicit LinkPump(Unit& unit, QObject* parent = nullptr);
  ~LinkPump() override;

  // The reader thread: one queued event until it has been delivered.
  void Wake() override;
  // How many times the unit was pumped (for measuring).
  std::size_t Pumps() const { return pumps_; }

 protected:
  void customEvent(QEvent* event) override;

 private:
  Unit& unit_;
  std::size_t pumps_ = 0;
};

// Runs `work` at most once per `intervalMs`: at once when the last run is
// longer ago, else when the interval is up, with whatever is latest then.
// For views that follow a fast stream of values.
class PaintThrottle : public QObject {
 public:
  PaintThrottle(QObject* parent, int intervalMs, std::function<void()> work);
  void Request();
  // Runs a pending request now (a test, or a view about to hide).
  void Flush();

 private:
  void Run();

  std::function<void()> work_;
  int intervalMs_;
  QTimer* timer_;
  qint64 lastRunMs_ = -1;
  bool pending_ = false;
};

}  // namespace velm
