// Shared bits of the benchmarks that drive the windows: the event loop run
// for a while, or until something holds.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace velm::bench {

// Runs the event loop for `ms`, sleeping whenever there is nothing to do.
inline void Pump(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until `done` holds, looking again after every batch
// of events so that a measured wait ends with the event that ended it;
// false when it still does not hold after `ceilingMs`.
template <typename Done>
bool PumpUntil(Done done, int ceilingMs = 30000) {
  QTimer wake;  // the ceiling is seen even when nothing else comes
  wake.start(100);
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ceilingMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// A duration in milliseconds.
inline double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace velm::bench
