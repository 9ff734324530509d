#include "swash_plate.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "marks.h"
#include "paint_kit.h"
#include "words.h"

namespace velm::pictures {

namespace {

// Sizes in drawing units.
constexpr qreal kShaft = 4.5;
constexpr qreal kUniball = 9.5;
constexpr qreal kInnerRing = 19.0;
constexpr qreal kOuterRing = 28.0;
constexpr qreal kLinkRadius = 34.5;
constexpr qreal kBall = 3.5;
constexpr qreal kServoGap = 6.0;  // from the ball to the nearest edge of its servo
const QSizeF kServoCase(31, 15);

// How the parts are filled: coloured metal, or flat in a button's ink.
struct Palette {
  bool coloured;
  QColor ink;    // outlines, lines, servo cases on a button
  QColor label;  // text on the servo cases
  QColor plate;  // outer ring
  QColor inner;  // inner ring
};

Palette Coloured() {
  return {true, QColor(0x22, 0x26, 0x2c), QColor(0xff, 0xff, 0xff), QColor(0xb8, 0xbe, 0xc6),
          QColor(0xe0, 0x9a, 0x22)};
}

Palette OnButton(const FaceTone& tone) {
  QColor plate = tone.ink;
  plate.setAlpha(70);
  QColor inner = tone.ink;
  inner.setAlpha(150);
  return {false, tone.ink, tone.bottom, plate, inner};
}

QPointF Polar(qreal radius, qreal deg) {
  const qreal a = deg * std::numbers::pi / 180.0;
  return QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// The centre of a servo's case: out along its direction, just clear of the
// ball links whichever way the case's box faces.
QPointF ServoCentre(qreal deg) {
  const QPointF d = Polar(1, deg);
  const qreal hw = kServoCase.width() / 2;
  const qreal hh = kServoCase.height() / 2;
  const qreal to_edge = std::min(std::abs(d.x()) > 1e-6 ? hw / std::abs(d.x()) : 1e6,
                                 std::abs(d.y()) > 1e-6 ? hh / std::abs(d.y()) : 1e6);
  return d * (kLinkRadius + kBall + kServoGap + to_edge);
}

void Ring(QPainter& p, qreal outer, qreal inner, const QBrush& fill, const QPen& edge) {
  QPainterPath ring;
  ring.addEllipse(QPointF(0, 0), outer, outer);
  ring.addEllipse(QPointF(0, 0), inner, inner);
  p.setPen(edge);
  p.setBrush(fill);
  p.drawPath(ring);
}

// The lug on the outer ring carrying a servo's ball link.
void LinkAndLug(QPainter& p, const SwashServo& servo, const Palette& pal) {
  const QPointF ball = Polar(kLinkRadius, servo.link_deg);
  const QPointF lug_root = Polar(kOuterRing - 2, servo.link_deg);
  p.setPen(QPen(pal.ink, 7.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(lug_root, ball);
  p.setPen(QPen(pal.coloured ? pal.plate : pal.ink, 5.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(lug_root, ball);
}

// The link from the servo's arm up to its ball: from above, a line from
// the servo to the ball.
void Pushrod(QPainter& p, const SwashServo& servo, const Palette& pal) {
  const QPointF ball = Polar(kLinkRadius, servo.link_deg);
  const QPointF spline = ServoCentre(servo.servo_deg);
  if (pal.coloured) {
    p.setPen(QPen(QColor(0x1a, 0x1c, 0x20), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(spline, ball);
    p.setPen(QPen(QColor(0xf0, 0xf2, 0xf4), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(spline, ball);
  } else {
    p.setPen(QPen(pal.ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(spline, ball);
  }
}

// A servo under the plate drives its middle: a dashed rod from the servo in
// towards the centre, ending where it passes under the plate's rim.
void UnderPlateRod(QPainter& p, const SwashServo& servo, const Palette& pal) {
  p.setPen(QPen(pal.ink, 1.6, Qt::DashLine, Qt::FlatCap));
  p.drawLine(ServoCentre(servo.servo_deg), Polar(kOuterRing, servo.servo_deg));
}

void LinkBall(QPainter& p, const SwashServo& servo, const Palette& pal) {
  const QPointF ball = Polar(kLinkRadius, servo.link_deg);
  if (pal.coloured) {
    Ball(p, ball, kBall);
  } else {
    p.setPen(QPen(pal.label, 1.0));
    p.setBrush(pal.ink);
    p.drawEllipse(ball, kBall, kBall);
  }
}

// The servo as a case with its channel printed on it.
void ServoCase(QPainter& p, const SwashServo& servo, const Palette& pal) {
  p.save();
  const QPointF c = ServoCentre(servo.servo_deg);
  const QRectF box(c.x() - kServoCase.width() / 2, c.y() - kServoCase.height() / 2,
                   kServoCase.width(), kServoCase.height());
  if (servo.below) {
    // Under the plate: outlined dashed, as if seen through the frame.
    QColor fill = pal.coloured ? QColor(0x2c, 0x30, 0x36) : pal.ink;
    fill.setAlpha(pal.coloured ? 225 : 150);
    p.setPen(QPen(pal.coloured ? QColor(0xff, 0xff, 0xff) : pal.ink, 1.0, Qt::DashLine));
    p.setBrush(fill);
  } else if (pal.coloured) {
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, QColor(0x4c, 0x52, 0x5a));
    body.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    p.setPen(QPen(QColor(0x08, 0x09, 0x0b), 0.9));
    p.setBrush(body);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(pal.ink);
  }
  p.drawRoundedRect(box, 2.5, 2.5);
  p.setFont(UiFont(pal.coloured ? 11 : 12, true));
  p.setPen(pal.label);
  PaintText(p, box, Qt::AlignCenter, servo.label);
  p.restore();
}

void Plate(QPainter& p, const Palette& pal) {
  if (pal.coloured) {
    Ring(p, kOuterRing, kInnerRing,
         Metal(QPointF(-kOuterRing, -kOuterRing), QPointF(kOuterRing, kOuterRing), pal.plate),
         QPen(QColor(0x30, 0x34, 0x3a), 0.9));
    Ring(p, kInnerRing, kUniball,
         Metal(QPointF(-kInnerRing, -kInnerRing), QPointF(kInnerRing, kInnerRing), pal.inner),
         QPen(QColor(0x5a, 0x36, 0x08), 0.9));
    QRadialGradient ball(QPointF(0, 0), kUniball, QPointF(-3, -3));
    ball.setColorAt(0.0, QColor(0x9a, 0xa0, 0xa8));
    ball.setColorAt(1.0, QColor(0x30, 0x34, 0x3a));
    p.setPen(QPen(QColor(0x18, 0x1a, 0x1e), 0.8));
    p.setBrush(ball);
    p.drawEllipse(QPointF(0, 0), kUniball, kUniball);
    QRadialGradient shaft(QPointF(0, 0), kShaft, QPointF(-1.4, -1.4));
    shaft.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    shaft.setColorAt(1.0, QColor(0x80, 0x88, 0x92));
    p.setPen(QPen(QColor(0x18, 0x1a, 0x1e), 0.8));
    p.setBrush(shaft);
    p.drawEllipse(QPointF(0, 0), kShaft, kShaft);
  } else {
    Ring(p, kOuterRing, kInnerRing, pal.plate, QPen(pal.ink, 1.6));
    Ring(p, kInnerRing, kUniball, pal.inner, QPen(pal.ink, 1.2));
    p.setPen(QPen(pal.ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), kUniball, kUniball);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.ink);
    p.drawEllipse(QPointF(0, 0), kShaft, kShaft);
  }
}

// The nose's name over a small arrow pointing to it, above the plate.
void NoseMark(QPainter& p, const Palette& pal) {
  p.save();
  const QColor arrow = pal.coloured ? kMotionRed : pal.ink;
  const QPointF tip(0, -50);
  p.setPen(QPen(arrow, 2.4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(tip + QPointF(0, 6), tip + QPointF(0, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(arrow);
  p.drawPolygon(QPolygonF({tip, tip + QPointF(5.5, 7), tip + QPointF(-5.5, 7)}));
  const QRectF name(-24, -69, 48, 18);
  const Words nose{QStringLiteral("机头"), QStringLiteral("Nose")};
  if (pal.coloured) {
    NoteText(p, name, Qt::AlignCenter, nose.Text(), UiFont(13, true));
  } else {
    p.setFont(UiFont(14, true));
    p.setPen(pal.ink);
    PaintText(p, name, Qt::AlignCenter, nose.Text());
  }
  p.restore();
}

void Draw(QPainter& p, QPointF centre, qreal scale, SwashType type, const Palette& pal) {
  p.save();
  p.translate(centre);
  p.scale(scale, scale);
  const std::vector<SwashServo> servos = SwashServos(type);
  for (const SwashServo& s : servos) {
    if (s.below) {
      UnderPlateRod(p, s, pal);
    } else {
      Pushrod(p, s, pal);
    }
  }
  for (const SwashServo& s : servos) {
    if (!s.below) ServoCase(p, s, pal);
  }
  for (const SwashServo& s : servos) {
    if (!s.below) LinkAndLug(p, s, pal);
  }
  Plate(p, pal);
  for (const SwashServo& s : servos) {
    if (!s.below) LinkBall(p, s, pal);
  }
  for (const SwashServo& s : servos) {
    if (s.below) ServoCase(p, s, pal);
  }
  NoseMark(p, pal);
  p.restore();
}

}  // namespace

std::vector<SwashServo> SwashServos(SwashType type) {
  const QString ch1 = QStringLiteral("CH1");
  const QString ch2 = QStringLiteral("CH2");
  const QString ch3 = QStringLiteral("CH3");
  // The CCPM layouts: the back servo at the tail, the two front ones the
  // layout's angle away from it on either side.
  auto ccpm = [&](qreal angle) {
    return std::vector<SwashServo>{{ch1, angle - 90, angle - 90, false},
                                   {ch2, 270 - angle, 270 - angle, false},
                                   {ch3, 270, 270, false}};
  };
  switch (type) {
    case SwashType::kMechanical:
      // The collective servo stands in the free corner at the back right,
      // so its channel reads clear of the plate and the other links.
      return {{ch1, 0, 0, false}, {ch2, 270, 222, false}, {ch3, 270, 315, true}};
    case SwashType::kCcpm120:
      return ccpm(120);
    case SwashType::kCcpm135:
      return ccpm(135);
    case SwashType::kCcpm140:
      return ccpm(140);
    case SwashType::kCcpm90:
      return ccpm(90);
  }
  return {};
}

QString SwashCaption(SwashType type) {
  switch (type) {
    case SwashType::kMechanical:
      return QStringLiteral("MIX");
    case SwashType::kCcpm120:
      return QStringLiteral("120°");
    case SwashType::kCcpm135:
      return QStringLiteral("135°");
    case SwashType::kCcpm140:
      return QStringLiteral("140°");
    case SwashType::kCcpm90:
      return QStringLiteral("90°");
  }
  return {};
}

void SwashTopView(QPainter& p, QPointF centre, qreal scale, SwashType type) {
  Draw(p, centre, scale, type, Coloured());
}

void SwashTopViewOn(QPainter& p, QPointF centre, qreal scale, SwashType type,
                    const FaceTone& tone) {
  Draw(p, centre, scale, type, OnButton(tone));
}

}  // namespace velm::pictures
