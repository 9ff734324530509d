// A track bar of the templates on Qt's slider. A vertical one counts its
// positions from the top (TrackBarPosition translates), and draws its tick
// marks every so many positions from the top, as a track bar does; Qt would
// count them from the bottom, so that a scale written beside the track bar
// from its top would not meet them.
#pragma once

#include <QSlider>

namespace velm {

class TrackBar : public QSlider {
 public:
  TrackBar(Qt::Orientation orientation, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velm
