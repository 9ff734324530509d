// Marks and small parts shared by the setup pictures drawn on the light
// wizard pages: notes, motion and correction arrows, metal fills, servos and
// ball links.
#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

namespace velm::pictures {

// Ink of notes and labels on the light pages.
inline const QColor kNoteInk(0x1c, 0x2a, 0x3c);
// What the model does (a tilt, a turn), and what the unit does against it.
inline const QColor kMotionRed(0xd8, 0x24, 0x18);
inline const QColor kCorrectionGreen(0x16, 0x96, 0x36);

// Text with a light halo, readable over parts and lines.
void NoteText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font,
              const QColor& ink = kNoteInk);

// A straight arrow from `from` to `to` with a filled head of length `head`.
void StraightArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width,
                   qreal head);

// Brushed metal across the band from `a` to `b`: light near `a`, dark near `b`.
QLinearGradient Metal(QPointF a, QPointF b, const QColor& base);

// A chrome ball of radius `r` (ball links, pivots).
void Ball(QPainter& p, QPointF c, qreal r);

// A standard servo seen from above its output shaft: the case with its
// mounting ears, the spline and the arm. Angles are degrees clockwise on
// screen from pointing right.
struct ServoPose {
  QPointF spline;           // centre of the output shaft
  qreal length = 40;        // the case, without its ears
  qreal case_deg = 90;      // from the spline towards the far end of the case
  qreal arm_deg = 0;        // the arm, from the spline towards its outer hole
  qreal reach = 20;         // spline to outer hole
  bool both_sides = false;  // a bar-shaped arm reaching out both ways
};

// Draws the servo; returns the arm's outer hole.
QPointF Servo(QPainter& p, const ServoPose& pose);

// A stick in its gimbal, seen from the front of the transmitter, pushed to
// `stick` (x, y each -1..1, y up negative) with a red arrow along the push.
void StickGimbal(QPainter& p, QPointF centre, qreal size, QPointF stick);

// A round window showing part of the picture enlarged: `draw` paints it in
// the painter's coordinates, clipped to the circle, over light glass; the
// window's rim goes round it.
void Magnifier(QPainter& p, QPointF centre, qreal r, const std::function<void()>& draw);

// The two lines joining a ring of radius `ring` round `spot` to the
// magnifier at `centre`.
void MagnifierLeader(QPainter& p, QPointF spot, qreal ring, QPointF centre, qreal r);

// A yellow warning triangle with its "!", `height` tall, apex at `top`.
void WarningSign(QPainter& p, QPointF top, qreal height);

// A warning's lines in bold red over a light shadow, left-aligned in `room`,
// one centred line or several spread down it: as large as lets the longest
// line fit, from `pixels` down.
void WarningText(QPainter& p, const QRectF& room, const QStringList& lines, qreal pixels);

}  // namespace velm::pictures
