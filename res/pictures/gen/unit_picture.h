// The VELM unit seen from above at an angle: a dark aluminium box with its
// name plate, three LEDs, the SET button, the servo and receiver pin headers
// and the USB socket, on a soft shadow. Made for a 150 x 101 canvas.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <QTransform>

namespace velm::pictures {

void DrawUnit(QPainter& p, QSizeF canvas);

// Where the drawing puts the box, on its 150 x 101 canvas, for pictures that
// plug cables into it: the top face's units (100 x 52) to the canvas, the
// top left corner of the front face, and the step along the box's length.
struct UnitLayout {
  QTransform top;
  QPointF frontLeft;
  QPointF alongLength;
};
UnitLayout UnitDrawingLayout();

}  // namespace velm::pictures
