// The VELM unit seen from above at an angle: a dark aluminium box with its
// name plate, three LEDs, the SET button, the servo and receiver pin headers
// and the USB socket, on a soft shadow. Made for a 150 x 101 canvas.
#pragma once

#include <QPainter>
#include <QSizeF>

namespace velm::pictures {

void DrawUnit(QPainter& p, QSizeF canvas);

}  // namespace velm::pictures
