// The swash plate seen from above, nose up, with its three servos: the
// layouts the unit can drive, drawn either in the colours of a button face
// or as coloured parts for the light wizard pages.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QString>
#include <vector>

#include "button_strip.h"

namespace velm::pictures {

enum class SwashType {
  kMechanical,  // CH1 aileron at the right, CH2 elevator at the back left, CH3 collective
                // under the plate, shown at the back right
  kCcpm120,
  kCcpm135,
  kCcpm140,
  kCcpm90,
};

// One servo of a layout. Angles in degrees counter-clockwise from the right,
// nose up: 90 is the nose, 270 the tail.
struct SwashServo {
  QString label;    // "CH1"
  qreal link_deg;   // its ball link on the plate's outer ring
  qreal servo_deg;  // where the servo stands
  bool below;       // under the plate, driving its middle (mechanical mixing's collective)
};

// CH1 at the right front, CH2 at the left front and CH3 at the back for the
// CCPM layouts.
std::vector<SwashServo> SwashServos(SwashType type);

// "MIX", "120°", ...
QString SwashCaption(SwashType type);

// Draws the plate centred on `centre`; one unit is `scale` pixels. The
// drawing reaches 75 units from the centre sideways (servos at the sides),
// 59 down and 69 up (the nose mark).
void SwashTopView(QPainter& p, QPointF centre, qreal scale, SwashType type);
void SwashTopViewOn(QPainter& p, QPointF centre, qreal scale, SwashType type, const FaceTone& tone);

}  // namespace velm::pictures
