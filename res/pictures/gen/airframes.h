// The other airframes the unit can fly, seen from above with the nose up:
// plus- and X-shaped quadcopters, a conventional aeroplane and a delta jet.
// Drawn either with their outputs labelled (the airframe dialog's diagrams)
// or as plain pictograms in a button face's ink.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include "button_strip.h"

namespace velm::pictures {

enum class Airframe { kQuadPlus, kQuadX, kPlane, kDelta };

// The diagram filling `canvas`: the airframe in colour, each output's
// channel at the motor or control surface it drives.
//   plus quad  CH1 front, CH2 right, CH3 back, CH4 left
//   X quad     CH1 front right, CH2 back right, CH3 back left, CH4 front left
//   aeroplane  CH1 ailerons, CH2 elevator, CH3 throttle, CH4 rudder
//   delta      CH1 right elevon, CH2 left elevon, CH3 throttle, CH4 rudder
void AirframeDiagram(QPainter& p, QSizeF canvas, Airframe airframe);

// The airframe as a pictogram about `size` pixels across, centred on `centre`.
void AirframePictogram(QPainter& p, QPointF centre, qreal size, Airframe airframe,
                       const FaceTone& tone);

}  // namespace velm::pictures
