// The main rotor head seen from the side: main shaft, head block, blade
// grips and blades, pitch links, the swash plate and the servos under it.
// The drawing is made in units with the hub at the origin, y down.
#pragma once

#include <QPainter>
#include <QPointF>

namespace velm::pictures {

struct RotorHeadView {
  qreal swash_tilt_deg = 0;  // turned clockwise on screen
  qreal swash_lift = 0;      // raised by the collective, in units
  qreal pitch_deg = 0;       // blade pitch: how much of the blades' faces shows
  qreal blade_reach = 40;    // hub to blade tip; 40 leaves the grips only
  bool servos = true;        // servos and arms under the plate; else the pushrods run down and fade
  bool cutaway = false;      // the plate cut through the shaft, showing the bore
  bool bearing = true;       // the shaft's bearing block under the plate
};

// Where the drawing put things, in the painter's coordinates at the call.
struct RotorHeadPoints {
  QPointF swash_centre;
  QPointF gap_lip;      // the edge of the tilted plate's bore nearest the shaft
  QPointF gap_shaft;    // and the point of the shaft across from it
  QPointF right_blade;  // middle of the right blade
};

// Draws the head with its hub at `hub`, one unit `scale` pixels.
RotorHeadPoints RotorHead(QPainter& p, QPointF hub, qreal scale, const RotorHeadView& view);

// Where RotorHead would put things, without drawing.
RotorHeadPoints RotorHeadLayout(QPointF hub, qreal scale, const RotorHeadView& view);

}  // namespace velm::pictures
