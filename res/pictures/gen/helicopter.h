// A side-view model helicopter pictogram, nose to the right.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include "button_strip.h"

namespace velm::pictures {

struct HeliLook {
  QColor ink;     // fuselage, boom, skids, blades
  QColor window;  // canopy glass
  QColor disc;    // spinning rotor disc (usually translucent)
};

// Draws the helicopter with its fuselage centred on `centre`, `length` pixels
// from nose to tail, turned by `attitude_deg` (positive: nose down,
// 180: inverted).
void Helicopter(QPainter& painter, QPointF centre, qreal length, qreal attitude_deg,
                const HeliLook& look);

// The drawing's frame: rotor hub at the origin, y down, x towards the nose,
// 112 units from nose to tail, placed as Helicopter places it; for adding
// parts (the swash plate on the mast) in the same place.
QTransform HelicopterFrame(QPointF centre, qreal length, qreal attitude_deg);

// The helicopter in the colours of a button face: its ink, a tinted canopy
// and a faint rotor disc.
HeliLook LookOn(const FaceTone& tone);

}  // namespace velm::pictures
