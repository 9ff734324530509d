#include "rotor_head.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "marks.h"

namespace velm::pictures {

namespace {

constexpr qreal kShaft = 3.0;       // radius of the main shaft
constexpr qreal kSwashY = 46.0;     // plate centre below the hub, collective at zero
constexpr qreal kBore = 7.0;        // radius of the plate's bore round the shaft
constexpr qreal kServoDrop = 38.0;  // servo splines below the plate centre
constexpr qreal kArmReach = 11.0;
constexpr qreal kLinkX = 31.5;   // outer-ring balls from the shaft
constexpr qreal kPitchX = 18.0;  // inner-ring balls and pitch arms from the shaft

const QColor kGold(0xe0, 0x9a, 0x22);
const QColor kSilver(0xb8, 0xbe, 0xc6);
const QColor kDark(0x3a, 0x3f, 0x46);
const QColor kEdge(0x22, 0x26, 0x2c);

qreal Rad(qreal deg) {
  return deg * std::numbers::pi / 180.0;
}

// The plate's rings in its own frame (centre at the origin, level).
QRectF InnerRing() {
  return QRectF(-21, -9, 42, 6);
}
QRectF OuterRing() {
  return QRectF(-26, -3, 52, 8);
}

QPen EdgePen(qreal width = 0.8) {
  return QPen(kEdge, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rod between two ball links, with the plastic link ends.
void Rod(QPainter& p, QPointF a, QPointF b, qreal width = 2.0) {
  p.save();
  p.setPen(QPen(kEdge, width + 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(QPen(QColor(0xd8, 0xdc, 0xe2), width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  const QLineF line(a, b);
  p.setPen(EdgePen(0.6));
  p.setBrush(QColor(0x2a, 0x2e, 0x34));
  for (const QPointF end : {a, b}) {
    p.save();
    p.translate(end);
    p.rotate(-line.angle());
    p.drawRoundedRect(QRectF(-3.2, -2.6, 6.4, 5.2), 2, 2);
    p.restore();
  }
  p.restore();
}

// A rod running down from `top` and fading out.
void FadingRod(QPainter& p, QPointF top, qreal length) {
  p.save();
  const QPointF end = top + QPointF(0, length);
  QLinearGradient fade(top, end);
  fade.setColorAt(0.0, QColor(0xd8, 0xdc, 0xe2));
  fade.setColorAt(0.6, QColor(0xd8, 0xdc, 0xe2, 200));
  fade.setColorAt(1.0, QColor(0xd8, 0xdc, 0xe2, 0));
  QLinearGradient edge(top, end);
  edge.setColorAt(0.0, kEdge);
  edge.setColorAt(0.6, QColor(0x22, 0x26, 0x2c, 200));
  edge.setColorAt(1.0, QColor(0x22, 0x26, 0x2c, 0));
  p.setPen(QPen(QBrush(edge), 3.2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(top, end);
  p.setPen(QPen(QBrush(fade), 2.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(top, end);
  p.setPen(EdgePen(0.6));
  p.setBrush(QColor(0x2a, 0x2e, 0x34));
  p.drawRoundedRect(QRectF(top.x() - 2.6, top.y() - 3.2, 5.2, 6.4), 2, 2);
  p.restore();
}

void Shaft(QPainter& p, qreal bottom) {
  const QRectF shaft(-kShaft, -13, 2 * kShaft, bottom + 13);
  p.setPen(EdgePen());
  p.setBrush(Metal(QPointF(-kShaft, 0), QPointF(kShaft, 0), QColor(0xa8, 0xb0, 0xba)));
  p.drawRect(shaft);
}

void BearingBlock(QPainter& p, qreal y) {
  const QRectF block(-15, y, 30, 11);
  p.setPen(EdgePen());
  p.setBrush(Metal(block.topLeft(), block.bottomLeft(), kDark));
  p.drawRoundedRect(block, 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x16, 0x18, 0x1c));
  for (const qreal x : {-10.0, 10.0}) p.drawEllipse(QPointF(x, y + 5.5), 1.6, 1.6);
}

// The plate in its own frame: rings, lugs for the servo links and the
// pitch links' balls on the inner ring.
void PlateParts(QPainter& p, bool cutaway) {
  const QRectF inner = InnerRing();
  const QRectF outer = OuterRing();
  // Lugs out to the servo balls.
  p.setPen(EdgePen());
  p.setBrush(Metal(QPointF(0, -2), QPointF(0, 4), kSilver));
  for (const qreal side : {-1.0, 1.0}) {
    p.drawRoundedRect(QRectF(side > 0 ? 24 : -kLinkX - 1, -1.2, kLinkX + 1 - 24, 4.4), 1.2, 1.2);
  }
  // Lugs up to the pitch links' balls.
  p.setBrush(Metal(QPointF(0, -12), QPointF(0, -8), kGold));
  for (const qreal side : {-1.0, 1.0}) {
    p.drawRect(QRectF(side * kPitchX - 2.2, -11.5, 4.4, 3.5));
  }

  if (!cutaway) {
    p.setPen(EdgePen());
    p.setBrush(Metal(outer.topLeft(), outer.bottomLeft(), kSilver));
    p.drawRoundedRect(outer, 1.5, 1.5);
    p.setBrush(Metal(inner.topLeft(), inner.bottomLeft(), kGold));
    p.drawRoundedRect(inner, 1.5, 1.5);
    // Bearing line between the rings.
    p.setPen(QPen(QColor(0x20, 0x22, 0x26), 0.8));
    p.drawLine(QPointF(-20, -3), QPointF(20, -3));
  } else {
    // Cut through its middle: hatched section, the shaft's bore between
    // the halves.
    QPainterPath bore;
    bore.addRect(QRectF(-kBore, -12, 2 * kBore, 20));
    QPainterPath outer_path;
    outer_path.addRoundedRect(outer, 1.5, 1.5);
    QPainterPath inner_path;
    inner_path.addRoundedRect(inner, 1.5, 1.5);
    const QPainterPath outer_cut = outer_path.subtracted(bore);
    const QPainterPath inner_cut = inner_path.subtracted(bore);
    p.setPen(EdgePen());
    p.setBrush(Metal(outer.topLeft(), outer.bottomLeft(), kSilver));
    p.drawPath(outer_cut);
    p.setBrush(Metal(inner.topLeft(), inner.bottomLeft(), kGold));
    p.drawPath(inner_cut);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(0, 0, 0, 70), Qt::BDiagPattern));
    p.drawPath(outer_cut);
    p.drawPath(inner_cut);
  }
  for (const qreal side : {-1.0, 1.0}) {
    Ball(p, QPointF(side * kLinkX, 1.0), 2.6);
    Ball(p, QPointF(side * kPitchX, -11.5), 2.4);
  }
}

// Head block, grips with their pitch arms, blades.
void Head(QPainter& p, const RotorHeadView& view) {
  // Blades first: their roots go into the grips.
  const qreal face = 2.6 + 17.0 * std::sin(Rad(std::abs(view.pitch_deg)));
  for (const qreal side : {-1.0, 1.0}) {
    if (view.blade_reach <= 32) break;
    QPainterPath blade;
    const qreal root = 30;
    const qreal tip = view.blade_reach;
    blade.moveTo(side * root, -1.6);
    blade.lineTo(side * (root + 6), -face / 2);
    blade.lineTo(side * (tip - 3), -face / 2);
    blade.quadTo(side * tip, -face / 2, side * tip, 0);
    blade.quadTo(side * tip, face / 2, side * (tip - 3), face / 2);
    blade.lineTo(side * (root + 6), face / 2);
    blade.lineTo(side * root, 1.6);
    blade.closeSubpath();
    // The right blade shows its underside, the left one its top.
    const QColor carbon = side > 0 ? QColor(0x2a, 0x2e, 0x34) : QColor(0x4a, 0x50, 0x58);
    QLinearGradient fill(QPointF(0, -face / 2), QPointF(0, face / 2));
    fill.setColorAt(0.0, carbon.lighter(150));
    fill.setColorAt(1.0, carbon);
    p.setPen(EdgePen(0.7));
    p.setBrush(fill);
    p.drawPath(blade);
    // Tip marking.
    if (tip - root > 40) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xe8, 0x30, 0x24));
      p.drawRect(QRectF(side > 0 ? tip - 12 : -tip + 8, -face / 2 + 0.4, 4, face - 0.8));
    }
  }

  // Pitch arms below the grips.
  p.setPen(EdgePen());
  p.setBrush(Metal(QPointF(0, 4), QPointF(0, 13), kGold));
  for (const qreal side : {-1.0, 1.0}) {
    QPolygonF arm({QPointF(side * 14, 4), QPointF(side * 24, 4),
                   QPointF(side * (kPitchX + 2.5), 12), QPointF(side * (kPitchX - 2.5), 12)});
    p.drawPolygon(arm);
  }
  // Grips.
  for (const qreal side : {-1.0, 1.0}) {
    const QRectF grip = side > 0 ? QRectF(10, -6.5, 22, 13) : QRectF(-32, -6.5, 22, 13);
    p.setPen(EdgePen());
    p.setBrush(Metal(grip.topLeft(), grip.bottomLeft(), kGold));
    p.drawRoundedRect(grip, 2.5, 2.5);
    p.setPen(QPen(QColor(0x6a, 0x42, 0x0a), 0.7));
    p.drawLine(QPointF(side * 16, -6), QPointF(side * 16, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(side * 26, 0), 1.8, 1.8);  // blade bolt
  }
  // Head block on the shaft, its bolt.
  const QRectF block(-10, -8, 20, 16);
  p.setPen(EdgePen());
  p.setBrush(Metal(block.topLeft(), block.bottomLeft(), kDark));
  p.drawRoundedRect(block, 2.5, 2.5);
  p.setBrush(QColor(0xc8, 0xcc, 0xd2));
  p.drawEllipse(QPointF(0, 0), 2.4, 2.4);
  for (const qreal side : {-1.0, 1.0}) {
    Ball(p, QPointF(side * kPitchX, 12), 2.4);
  }
}

// The head's frame (units to the painter) and the plate's (plate units to
// head units).
struct Frames {
  QTransform head;
  QTransform plate;
};

Frames FramesOf(QPointF hub, qreal scale, const RotorHeadView& view) {
  Frames f;
  f.head.translate(hub.x(), hub.y());
  f.head.scale(scale, scale);
  f.plate.translate(0, kSwashY - view.swash_lift);
  f.plate.rotate(view.swash_tilt_deg);
  return f;
}

qreal ShaftBottom(const RotorHeadView& view) {
  return view.servos ? kSwashY + kServoDrop + 24 : kSwashY + 44;
}

}  // namespace

RotorHeadPoints RotorHeadLayout(QPointF hub, qreal scale, const RotorHeadView& view) {
  const Frames f = FramesOf(hub, scale, view);
  RotorHeadPoints points;
  points.swash_centre = f.head.map(f.plate.map(QPointF(0, 0)));
  points.right_blade = f.head.map(QPointF((30 + view.blade_reach) / 2, 0));
  // The corner of the bore nearest the shaft.
  qreal gap = 1e9;
  for (const QPointF corner :
       {QPointF(-kBore, -9), QPointF(kBore, -9), QPointF(-kBore, 5), QPointF(kBore, 5)}) {
    const QPointF at = f.plate.map(corner);
    const qreal g = std::abs(at.x()) - kShaft;
    if (g < gap) {
      gap = g;
      points.gap_lip = f.head.map(at);
      points.gap_shaft = f.head.map(QPointF(at.x() < 0 ? -kShaft : kShaft, at.y()));
    }
  }
  return points;
}

RotorHeadPoints RotorHead(QPainter& p, QPointF hub, qreal scale, const RotorHeadView& view) {
  const Frames f = FramesOf(hub, scale, view);
  p.save();
  p.setTransform(f.head, true);
  const QTransform& plate = f.plate;

  const qreal spline_y = kSwashY + kServoDrop;
  Shaft(p, ShaftBottom(view));
  if (view.bearing) BearingBlock(p, view.servos ? kSwashY + 20 : kSwashY + 24);

  // Servos and pushrods: each arm turns so its hole stays under its ball.
  for (const qreal side : {-1.0, 1.0}) {
    const QPointF ball = plate.map(QPointF(side * kLinkX, 1.0));
    if (view.servos) {
      const qreal rise = (kSwashY + 1.0) - ball.y();
      const qreal s = std::clamp(rise / kArmReach, -0.9, 0.9);
      const qreal arm_deg = std::asin(s) * 180.0 / std::numbers::pi;
      ServoPose pose;
      pose.spline = QPointF(side * (kLinkX + kArmReach), spline_y);
      pose.length = 30;
      pose.case_deg = 90;
      // The arm points in towards the shaft, tipped up by the rise.
      pose.arm_deg = side > 0 ? 180 + arm_deg : -arm_deg;
      pose.reach = kArmReach;
      const QPointF hole = Servo(p, pose);
      Rod(p, hole, ball);
    } else {
      FadingRod(p, ball, 40);
    }
  }

  // The plate.
  p.save();
  p.setTransform(plate, true);
  PlateParts(p, view.cutaway);
  p.restore();

  // Pitch links up to the arms.
  for (const qreal side : {-1.0, 1.0}) {
    Rod(p, plate.map(QPointF(side * kPitchX, -11.5)), QPointF(side * kPitchX, 12), 1.8);
  }
  Head(p, view);
  p.restore();
  return RotorHeadLayout(hub, scale, view);
}

}  // namespace velm::pictures
