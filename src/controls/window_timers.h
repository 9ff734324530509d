// Numbered window timers: SetTimer(id, period) starts or restarts timer id,
// KillTimer(id) stops it, and every expiry calls the owner with the id.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

namespace velm {

class WindowTimers : public QObject {
 public:
  explicit WindowTimers(QObject* owner, std::function<void(int)> onTimer)
      : QObject(owner), onTimer_(std::move(onTimer)) {}

  void SetTimer(int id, int periodMs) {
    QTimer*& t = timers_[id];
    if (!t) {
      t = new QTimer(this);
      connect(t, &QTimer::timeout, this, [this, id] {
        if (onTimer_) onTimer_(id);
      });
    }
    t->start(periodMs);
  }
  void KillTimer(int id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) it->second->stop();
  }
  bool IsRunning(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second->isActive();
  }

 private:
  std::function<void(int)> onTimer_;
  std::map<int, QTimer*> timers_;
};

}  // namespace velm
