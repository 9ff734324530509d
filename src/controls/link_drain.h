// For a window that holds the port's notifications but reads nothing from
// the link (a box that is only shown for a moment): it still takes what the
// port received, so the port's queue does not grow while it is open.
#pragma once

#include <QObject>

#include "link/byte_queue.h"

namespace velm {

class CCommPort;

class LinkDrain : public QObject {
 public:
  // Watches `window`'s events and goes with it.
  LinkDrain(CCommPort& port, QObject* window);

  std::size_t Drained() const { return drained_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CCommPort& port_;
  ByteQueue scratch_{1024};
  std::size_t drained_ = 0;
};

}  // namespace velm
