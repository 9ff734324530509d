// Whole-helicopter pictures of the correction checks and the tail pages:
// what the model does (red) and what the unit does against it (green).
#pragma once

#include <QPainter>
#include <QSizeF>

namespace velm::pictures {

// Seen from the nose, rolled over, the swash plate tilting back against
// the roll. Made for 427 x 200.
void DrawRollCorrection(QPainter& p, QSizeF canvas);

// The tail from above swinging round the main shaft, the tail rotor's
// pitch pushing it back. Made for 186 x 200.
void DrawYawCorrection(QPainter& p, QSizeF canvas);

// Seen from the side, nose dipping, the swash plate tilting back against
// it (shown enlarged). Made for 459 x 240.
void DrawPitchCorrection(QPainter& p, QSizeF canvas);

// The tail boom from above: the tail servo with its arm square to the
// pushrod, the bellcrank and the tail pitch slider. Made for 392 x 248.
void DrawTailServo(QPainter& p, QSizeF canvas);

// The pirouette check: the helicopter from above before and after a
// quarter turn about the main shaft, the tilted swash plate keeping its
// direction like a compass needle. Made for 250 x 390.
void DrawPirouetteCheck(QPainter& p, QSizeF canvas);

}  // namespace velm::pictures
