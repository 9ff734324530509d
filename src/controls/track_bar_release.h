// When a track bar's value is to be taken: the moment the mouse button that
// dragged it is let go, as a track bar reports its released capture; and,
// for the moves that capture no mouse (arrow keys, Page Up/Down, the wheel,
// the middle button), once the movement has rested a moment or the track
// bar loses the focus, so that no value is shown that is never taken.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class QSlider;

namespace velm {

class TrackBarRelease : public QObject {
 public:
  using Release = std::function<void(QSlider*)>;
  static constexpr int kSettleMs = 300;

  TrackBarRelease(QObject* parent, Release onRelease);

  // Watches the track bar's mouse, keys, wheel and focus.
  void Watch(QSlider* slider);
  // Forgets moves still waiting to settle (the values were set from
  // elsewhere meanwhile).
  void Cancel();
  bool Pending() const { return !pending_.empty(); }
  // Whether the pilot holds `slider`: dragging it, or moved it and it has
  // not yet been taken.
  bool Holds(const QSlider* slider) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnAction(QSlider* slider);
  void Flush();
  void Take(QSlider* slider);

  Release onRelease_;
  QTimer settle_;
  std::vector<QSlider*> dragged_;  // the left button went down on these
  std::vector<QSlider*> pending_;  // moved without the mouse, not yet taken
};

}  // namespace velm
