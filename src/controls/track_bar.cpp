#include "controls/track_bar.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

namespace velm {

TrackBar::TrackBar(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {}

void TrackBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionSlider opt;
  initStyleOption(&opt);
  opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  if (tickPosition() != NoTicks && orientation() == Qt::Vertical) {
    // The marks of a slider turned over: mark k stands k intervals below
    // the top instead of above the bottom.
    QStyleOptionSlider ticks = opt;
    ticks.subControls = QStyle::SC_SliderTickmarks;
    ticks.upsideDown = !opt.upsideDown;
    painter.drawComplexControl(QStyle::CC_Slider, ticks);
  } else if (tickPosition() != NoTicks) {
    opt.subControls |= QStyle::SC_SliderTickmarks;
  }
  painter.drawComplexControl(QStyle::CC_Slider, opt);
}

}  // namespace velm
