/*
 * Moves the unit's pumping onto the thread that runs the event loop. A wake posts an event to the
 * pump, and its delivery calls the unit's Pump. PaintThrottle coalesces requests so that its work
 * runs at most once per interval, using a timer and a clock shared by all throttles.
 */
#include "controls/framework/link_pump.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include "link/unit.h"

namespace velm {
namespace {

QEvent::Type PumpEventType() {
  // The static registers the type once, so every call returns the same value.
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

qint64 MonotonicMs() {
  // Started on the first call, so times count from then and only their differences matter.
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

}  // namespace

LinkPump::LinkPump(Unit& unit, QObject* parent) : QObject(parent), unit_(unit) {
  unit_.SetWaker(this);
}

LinkPump::~LinkPump() {
  // Once this returns no wake is under way; one already queued dies with
  // this object.
  unit_.SetWaker(nullptr);
}

void LinkPump::Wake() {
  QCoreApplication::postEvent(this, new QEvent(PumpEventType()));
}

void LinkPump::customEvent(QEvent* event) {
  // Custom events of any other type are ignored.
  if (event->type() != PumpEventType()) return;
  ++pumps_;
  unit_.Pump();
}

PaintThrottle::PaintThrottle(QObject* parent, int intervalMs, std::function<void()> work)
    : QObject(parent), work_(std::move(work)), intervalMs_(intervalMs), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { Run(); });
}

void PaintThrottle::Request() {
  pending_ = true;
  // While the timer runs, a request only marks itself pending, and the timer's Run picks it up.
  if (timer_->isActive()) return;
  const qint64 now = MonotonicMs();
  // With intervalMs 33 and the last run at 1000 ms, a request at 1010 starts a 23 ms timer, while
  // one at 1040 runs at once; the very first request always runs at once.
  const qint64 due = lastRunMs_ < 0 ? now : lastRunMs_ + intervalMs_;
  if (due <= now) {
    Run();
  } else {
    timer_->start(static_cast<int>(due - now));
  }
}

void PaintThrottle::Flush() {
  timer_->stop();
  // Nothing runs when no request is pending.
  if (pending_) Run();
}

void PaintThrottle::Run() {
  // A timer that fires after a Flush finds nothing pending.
  if (!pending_) return;
  pending_ = false;
  lastRunMs_ = MonotonicMs();
  if (work_) work_();
}

}  // namespace velm
