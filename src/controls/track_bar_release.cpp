/*
 * Reports a slider once the user has finished changing it. A left-button drag reports on release,
 * while other actions, such as keys, the wheel or clicks on the groove, are gathered in a pending
 * list and reported together after kSettleMs of quiet, or sooner when that slider loses focus.
 * Each report takes the slider off the pending list before calling onRelease_.
 */
#include "controls/track_bar_release.h"

#include <QMouseEvent>
#include <QSlider>
#include <algorithm>

namespace velm {
namespace {

template <class T>
bool Contains(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

template <class T>
void Remove(std::vector<T>& v, const T& x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

}  // namespace

TrackBarRelease::TrackBarRelease(QObject* parent, Release onRelease)
    : QObject(parent), onRelease_(std::move(onRelease)) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] { Flush(); });
}

void TrackBarRelease::Watch(QSlider* slider) {
  slider->installEventFilter(this);
  connect(slider, &QAbstractSlider::actionTriggered, this, [this, slider](int) { OnAction(slider); });
  // A destroyed slider is dropped from both lists, so no dangling pointer is reported later.
  connect(slider, &QObject::destroyed, this, [this, slider] {
    Remove(dragged_, slider);
    Remove(pending_, slider);
  });
}

void TrackBarRelease::Cancel() {
  settle_.stop();
  pending_.clear();
}

void TrackBarRelease::OnAction(QSlider* slider) {
  if (Contains(dragged_, slider)) return;  // sent when the button is let go
  if (!Contains(pending_, slider)) pending_.push_back(slider);
  // Restarting the timer on each action means a burst of steps is reported once, after the last
  // one settles.
  settle_.start();
}

void TrackBarRelease::Take(QSlider* slider) {
  Remove(pending_, slider);
  if (onRelease_) onRelease_(slider);
}

void TrackBarRelease::Flush() {
  // Copied first because Take removes entries from pending_ while the loop runs.
  const std::vector<QSlider*> due = pending_;
  for (QSlider* s : due) Take(s);
}

bool TrackBarRelease::eventFilter(QObject* watched, QEvent* event) {
  auto* slider = qobject_cast<QSlider*>(watched);
  if (!slider) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
          !Contains(dragged_, slider)) {
        dragged_.push_back(slider);
      }
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
          Contains(dragged_, slider)) {
        Remove(dragged_, slider);
        Take(slider);
      }
      break;
    case QEvent::FocusOut:
      if (Contains(pending_, slider)) Take(slider);
      break;
    default:
      break;
  }
  // Never consumes the event, so the slider still handles it.
  return false;
}

bool TrackBarRelease::Holds(const QSlider* slider) const {
  return std::find(dragged_.begin(), dragged_.end(), slider) != dragged_.end() ||
         std::find(pending_.begin(), pending_.end(), slider) != pending_.end();
}

}  // namespace velm
