/*
 * Drawing helpers for the instruction pictures: arrows, brushed-metal gradients, chrome balls, a
 * servo with its arm, a stick gimbal, a magnifier inset, and a warning sign with its text. Every
 * function that paints saves and restores the painter around its own pen, brush, transform and
 * clip changes, so callers can use them in any order without state leaking between them. Servo
 * returns the centre of its outermost arm hole so a caller can attach a pushrod there. Magnifier
 * runs a caller's drawing clipped to its lens, and MagnifierLeader joins that lens to the spot it
 * enlarges.
 */
#include "marks.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint_kit.h"
#include "words.h"

namespace velm::pictures {

namespace {

// Falls back to (1, 0) for a zero-length vector so callers never divide by zero; a StickGimbal
// with stick (0, 0) therefore gets its arrow pointing right.
QPointF Unit(QPointF v) {
  const qreal n = std::hypot(v.x(), v.y());
  return n > 0 ? v / n : QPointF(1, 0);
}

// The filled head of an arrow whose tip is at `tip`, pointing along `dir`.
void ArrowHead(QPainter& p, QPointF tip, QPointF dir, const QColor& colour, qreal head) {
  p.save();
  const QPointF d = Unit(dir);
  const QPointF n(-d.y(), d.x());
  p.setPen(QPen(colour.darker(160), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(colour);
  // The polygon is the tip, a barb at head back and 0.55·head out, a notch at 0.78·head back, then
  // the other barb. With head 10, the barbs sit 10 back and 5.5 to each side, and the notch sits
  // 7.8 back.
  p.drawPolygon(QPolygonF({tip, tip - d * head + n * head * 0.55, tip - d * head * 0.78,
                           tip - d * head - n * head * 0.55}));
  p.restore();
}

}  // namespace

void NoteText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font,
              const QColor& ink) {
  p.save();
  p.setFont(font);
  p.setPen(QColor(255, 255, 255, 170));
  // A halo behind the text: it is drawn four times, one pixel left, right, up and down, in
  // translucent white, then once in ink on top, so it stays readable over busy drawing.
  for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
    PaintText(p, box.translated(d), flags, text);
  }
  p.setPen(ink);
  PaintText(p, box, flags, text);
  p.restore();
}

void StraightArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width,
                   qreal head) {
  p.save();
  const QPointF d = Unit(to - from);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  // The shaft stops 0.8·head short of the tip, just behind the head's notch at 0.78·head, so its
  // flat end is hidden under the filled head.
  p.drawLine(from, to - d * head * 0.8);
  ArrowHead(p, to, d, colour, head);
  p.restore();
}

QLinearGradient Metal(QPointF a, QPointF b, const QColor& base) {
  QLinearGradient g(a, b);
  // lighter(150) is 50% brighter than base and darker(165) is 65% darker; the base colour itself
  // sits at 0.7, so the bright band falls on the first third of the run.
  g.setColorAt(0.0, base.lighter(150));
  g.setColorAt(0.35, base.lighter(112));
  g.setColorAt(0.7, base);
  g.setColorAt(1.0, base.darker(165));
  return g;
}

void Ball(QPainter& p, QPointF c, qreal r) {
  p.save();
  QRadialGradient chrome(c, r, c + QPointF(-r * 0.35, -r * 0.4));
  chrome.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
  chrome.setColorAt(0.45, QColor(0xb4, 0xba, 0xc2));
  chrome.setColorAt(1.0, QColor(0x4a, 0x50, 0x58));
  // The outline is 0.18·r but never thinner than 0.6, so a ball of radius 2 gets 0.6 rather than
  // 0.36.
  p.setPen(QPen(QColor(0x22, 0x26, 0x2c), std::max<qreal>(0.6, r * 0.18)));
  p.setBrush(chrome);
  p.drawEllipse(c, r, r);
  p.restore();
}

QPointF Servo(QPainter& p, const ServoPose& pose) {
  const qreal l = pose.length;
  const qreal w = l * 0.5;
  p.save();
  p.translate(pose.spline);
  // The case and the arm use separate transforms about the same spline point: the case is turned
  // by case_deg and the arm by arm_deg. The arm is drawn second so it lies over the case.
  p.rotate(pose.case_deg);  // x now runs along the case, away from the spline

  // Case with its ears, the spline a quarter of the way along.
  const QRectF body(-l * 0.25, -w / 2, l, w);
  // The body runs from −0.25·l to 0.75·l. The ears start 0.17·l before it and are 1.34·l long, so
  // they also end 0.17·l past it, at 0.92·l.
  const QRectF ears(body.left() - l * 0.17, -w * 0.36, l * 1.34, w * 0.72);
  p.setPen(QPen(QColor(0x0a, 0x0b, 0x0d), std::max<qreal>(0.7, l * 0.02)));
  p.setBrush(Metal(QPointF(0, -w / 2), QPointF(0, w / 2), QColor(0x2c, 0x30, 0x36)));
  p.drawRoundedRect(ears, l * 0.03, l * 0.03);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0c, 0x0d, 0x10));
  for (const qreal x : {ears.left() + l * 0.08, ears.right() - l * 0.08}) {
    p.drawEllipse(QPointF(x, 0), l * 0.035, l * 0.035);  // mounting holes
  }
  p.setPen(QPen(QColor(0x0a, 0x0b, 0x0d), std::max<qreal>(0.7, l * 0.02)));
  p.setBrush(Metal(QPointF(0, -w / 2), QPointF(0, w / 2), QColor(0x3a, 0x3f, 0x46)));
  p.drawRoundedRect(body, l * 0.04, l * 0.04);
  // Label stripe along the case.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0x4a, 0x1e));
  p.drawRect(QRectF(body.left() + l * 0.5, -w * 0.32, l * 0.4, w * 0.14));
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawRect(QRectF(body.left() + l * 0.5, w * 0.02, l * 0.4, w * 0.08));
  // Raised boss around the spline.
  p.setPen(QPen(QColor(0x0a, 0x0b, 0x0d), std::max<qreal>(0.6, l * 0.015)));
  p.setBrush(QColor(0x22, 0x25, 0x2a));
  p.drawEllipse(QPointF(0, 0), w * 0.42, w * 0.42);
  p.restore();

  // The arm over the case: white nylon, tapering, with its holes.
  const qreal a = pose.arm_deg * std::numbers::pi / 180.0;
  const QPointF dir(std::cos(a), std::sin(a));
  // This is the same point that x = reach reaches after p.rotate(arm_deg), because a Qt rotation
  // maps (1, 0) to (cos, sin). It is the centre of the last hole (i = 2 gives x = r).
  const QPointF hole = pose.spline + dir * pose.reach;
  p.save();
  p.translate(pose.spline);
  p.rotate(pose.arm_deg);
  const qreal root = w * 0.34;
  const qreal tip = w * 0.18;
  const qreal r = pose.reach;
  QPainterPath arm;
  // The arm tapers from half-width root at the spline to tip at the reach, with a round end of
  // radius tip. A one-sided arm closes with a half circle of radius root around the spline; a
  // two-sided arm mirrors the taper out to −reach.
  arm.moveTo(0, -root);
  arm.lineTo(r, -tip);
  arm.arcTo(QRectF(r - tip, -tip, 2 * tip, 2 * tip), 90, -180);
  arm.lineTo(0, root);
  if (pose.both_sides) {
    arm.lineTo(-r, tip);
    arm.arcTo(QRectF(-r - tip, -tip, 2 * tip, 2 * tip), 270, -180);
  } else {
    arm.arcTo(QRectF(-root, -root, 2 * root, 2 * root), 270, -180);
  }
  arm.closeSubpath();
  QLinearGradient nylon(QPointF(0, -root), QPointF(0, root));
  nylon.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
  nylon.setColorAt(1.0, QColor(0xc8, 0xcc, 0xd2));
  p.setPen(QPen(QColor(0x3a, 0x3e, 0x44), std::max<qreal>(0.6, l * 0.018)));
  p.setBrush(nylon);
  p.drawPath(arm);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x5a, 0x60, 0x68));
  const int holes = 3;
  for (int i = 0; i < holes; ++i) {
    // The holes fall at 0.55·r, 0.775·r and r, and are mirrored at negative x on a two-sided arm.
    const qreal x = r * (0.55 + 0.45 * i / (holes - 1));
    p.drawEllipse(QPointF(x, 0), tip * 0.38, tip * 0.38);
    if (pose.both_sides) p.drawEllipse(QPointF(-x, 0), tip * 0.38, tip * 0.38);
  }
  // Screw in the spline.
  p.setPen(QPen(QColor(0x30, 0x34, 0x3a), std::max<qreal>(0.5, l * 0.012)));
  p.setBrush(QColor(0xb8, 0xbe, 0xc6));
  p.drawEllipse(QPointF(0, 0), root * 0.55, root * 0.55);
  p.restore();
  return hole;
}

void StickGimbal(QPainter& p, QPointF centre, qreal size, QPointF stick) {
  p.save();
  const qreal h = size / 2;
  const QRectF plate(centre.x() - h, centre.y() - h, size, size);
  QLinearGradient recess(plate.topLeft(), plate.bottomLeft());
  recess.setColorAt(0.0, QColor(0x12, 0x13, 0x15));
  recess.setColorAt(1.0, QColor(0x40, 0x44, 0x4a));
  p.setPen(QPen(QColor(0x8a, 0x90, 0x98), 1.0));
  p.setBrush(recess);
  p.drawRoundedRect(plate, size * 0.1, size * 0.1);
  p.setPen(QPen(QColor(0x5a, 0x5e, 0x64), 0.8));
  p.setBrush(QColor(0x24, 0x26, 0x29));
  p.drawEllipse(centre, size * 0.28, size * 0.28);

  const QPointF d = Unit(stick);

  // The stick leaning over: shaft from the pivot to the knob.
  const QPointF knob = centre + stick * size * 0.3;
  p.setPen(QPen(QColor(0x9a, 0xa0, 0xa8), size * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, knob);
  QRadialGradient cap(knob, size * 0.12, knob + QPointF(-size * 0.04, -size * 0.04));
  cap.setColorAt(0.0, QColor(0xf2, 0xf4, 0xf6));
  cap.setColorAt(0.6, QColor(0xa0, 0xa6, 0xae));
  cap.setColorAt(1.0, QColor(0x50, 0x54, 0x5a));
  p.setPen(QPen(QColor(0x1a, 0x1c, 0x1f), 0.8));
  p.setBrush(cap);
  p.drawEllipse(knob, size * 0.11, size * 0.11);
  // The red arrow along the push, from the knob out past the gimbal's edge.
  StraightArrow(p, centre + d * size * 0.44, centre + d * size * 0.68, kMotionRed, size * 0.06,
                size * 0.17);
  p.restore();
}

void Magnifier(QPainter& p, QPointF centre, qreal r, const std::function<void()>& draw) {
  p.save();
  QPainterPath window;
  window.addEllipse(centre, r, r);
  QRadialGradient glass(centre, r, centre + QPointF(-r * 0.3, -r * 0.4));
  glass.setColorAt(0.0, QColor(0xff, 0xff, 0xff, 240));
  glass.setColorAt(1.0, QColor(0xe8, 0xee, 0xf5, 240));
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawPath(window);
  // The callback draws inside the lens clip in the caller's transform as it stands; Magnifier
  // itself does no enlarging, so the callback must scale its own drawing.
  p.setClipPath(window);
  draw();
  // The clip is dropped before the rim is stroked; otherwise the outer half of the 1.4-wide rim
  // would be cut off by the lens's own clip.
  p.restore();
  p.save();
  p.setPen(QPen(kNoteInk, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, r, r);
  p.restore();
}

void MagnifierLeader(QPainter& p, QPointF spot, qreal ring, QPointF centre, qreal r) {
  p.save();
  const QLineF join(spot, centre);
  // Dividing by join.length() needs spot and centre to differ. The two lines are offset to each
  // side by ring at the spot and by r at the lens, forming a cone between the two circles.
  const QPointF n = QPointF(-join.dy(), join.dx()) / join.length();
  p.setPen(QPen(QColor(0x5a, 0x6a, 0x7c), 1.0));
  p.drawLine(spot + n * ring, centre + n * r);
  p.drawLine(spot - n * ring, centre - n * r);
  p.restore();
}

void WarningSign(QPainter& p, QPointF top, qreal height) {
  p.save();
  // The triangle is 1.15·height wide. At height 40, the base runs 23 each side of the tip, and the
  // bar is 5.12 wide and 16 long, starting 12.8 down, with the dot 34 down.
  const qreal half = height * 0.575;
  QPainterPath sign;
  sign.moveTo(top);
  sign.lineTo(top + QPointF(half, height));
  sign.lineTo(top + QPointF(-half, height));
  sign.closeSubpath();
  QLinearGradient fill(top, top + QPointF(0, height));
  fill.setColorAt(0.0, QColor(0xff, 0xe0, 0x4a));
  fill.setColorAt(1.0, QColor(0xf2, 0xae, 0x10));
  const QColor ink(0x1a, 0x14, 0x04);
  p.setPen(QPen(ink, height * 0.064, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(sign);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  const qreal w = height * 0.128;
  p.drawRoundedRect(QRectF(top.x() - w / 2, top.y() + height * 0.32, w, height * 0.4), w / 2,
                    w / 2);
  p.drawEllipse(QPointF(top.x(), top.y() + height * 0.85), w * 0.57, w * 0.57);
  p.restore();
}

void WarningText(QPainter& p, const QRectF& room, const QStringList& lines, qreal pixels) {
  const auto widest = [&lines](const QFont& font) {
    qreal w = 0;
    for (const QString& line : lines) w = std::max(w, QFontMetricsF(font).horizontalAdvance(line));
    return w;
  };
  QFont font = UiFont(pixels, true);
  // The font shrinks by 0.5 px at a time until the widest line fits the room. It stops at 10 px
  // even if the text is still too wide.
  while (pixels > 10 && widest(font) > room.width()) {
    pixels -= 0.5;
    font = UiFont(pixels, true);
  }
  p.save();
  p.setFont(font);
  const qreal n = static_cast<qreal>(lines.size());
  // With several lines, 3 px is kept at the top and bottom and the rest is split evenly: a room 46
  // tall with two lines gives rows 20 tall at top + 3 and top + 23. A single line uses the whole
  // room.
  const qreal line = n > 1 ? (room.height() - 6) / n : room.height();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QRectF box = n > 1 ? QRectF(room.left(), room.top() + 3 + static_cast<qreal>(i) * line,
                                      room.width(), line)
                             : room;
    p.setPen(QColor(255, 255, 255, 200));
    PaintText(p, box.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    p.setPen(QColor(0xd0, 0x10, 0x0c));
    PaintText(p, box, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
  }
  p.restore();
}

}  // namespace velm::pictures
