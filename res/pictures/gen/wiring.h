// Wiring diagrams of the unit with each kind of receiver.
#pragma once

#include <QPainter>
#include <QSizeF>

namespace velm::pictures {

// A conventional receiver with one servo lead per channel, the speed
// controller on the throttle channel, and the USB data cable to a computer
// (or the programming box). Made for 800 x 427.
void DrawReceiverWiring(QPainter& p, QSizeF canvas);

// A Futaba S.BUS receiver on one adapter cable into the RUD port. 686 x 300.
void DrawSbusWiring(QPainter& p, QSizeF canvas);

// Spektrum DSM2/DSMJ and DSMX satellite receivers into the RUD port. 552 x 300.
void DrawSatelliteWiring(QPainter& p, QSizeF canvas);

}  // namespace velm::pictures
