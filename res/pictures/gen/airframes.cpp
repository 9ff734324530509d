/*
 * Draws four airframes, the plus and X quadcopters, the aeroplane and the delta, in two ways: as a
 * coloured diagram with channel labels, or as a one-tone pictogram on a button. Each airframe has
 * a Model, which gives its extent in units centred on the origin and its labels, and a drawing
 * routine; both are chosen by a switch on Airframe. AirframeDiagram scales the model to fit the
 * canvas and draws it with the coloured Look. It then maps each label through the same transform,
 * so badges, leader lines and names are placed in canvas pixels and their text is not scaled.
 * AirframePictogram fits the model by its larger extent and draws it with a Look built from the
 * button's tone, with no labels.
 */
#include "airframes.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "marks.h"
#include "paint_kit.h"
#include "words.h"

namespace velm::pictures {

namespace {

// How an airframe is filled.
struct Look {
  // Chooses between the outlined, gradient-filled drawing and the flat fills used on buttons;
  // Outline and every drawing routine branch on it.
  bool coloured;
  QColor ink;      // outlines; the whole pictogram on a button
  QColor body;     // fuselage, frame and arms
  QColor wing;     // wings and tail planes
  QColor surface;  // control surfaces
  QColor disc;     // spinning propellers
};

// The colours follow the struct's order: ink, body, wing, surface, disc. The disc has alpha 90, so
// the arms and frame show through a spinning propeller.
Look Coloured() {
  return {true,
          QColor(0x26, 0x2c, 0x34),
          QColor(0x3a, 0x40, 0x48),
          QColor(0xf2, 0xf4, 0xf7),
          QColor(0xf0, 0x8a, 0x1e),
          QColor(0x8c, 0xa8, 0xc4, 90)};
}

// Every part is filled with tone.ink, so the pictogram reads as one silhouette. Only control
// surfaces (tone.shade at alpha 170) and propeller discs (ink at alpha 70) stand apart, by their
// translucency.
Look OnButton(const FaceTone& tone) {
  QColor disc = tone.ink;
  disc.setAlpha(70);
  QColor surface = tone.shade;
  surface.setAlpha(170);
  return {false, tone.ink, tone.ink, tone.ink, surface, disc};
}

// A channel label to place on the diagram: the output, what it drives, the
// point it names and where its badge goes (both in the airframe's units).
struct Label {
  QString channel;
  Words name;  // may be empty
  QPointF at;
  QPointF badge;
  // Badges with the name below are centred on `badge` alone. Otherwise BadgeBox centres the badge
  // and its name together.
  bool name_below = false;  // else to the right of the badge
};

// Each airframe: its extent in units (centred on the origin) and its labels.
struct Model {
  QSizeF extent;
  std::vector<Label> labels;
};

// A pictogram gets no outline at all, so shapes of the same ink merge into one filled silhouette.
QPen Outline(const Look& look, qreal width) {
  return look.coloured ? QPen(look.ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen);
}

// Quadcopters.

constexpr qreal kArm = 56.0;
// Radius of a propeller disc, in the airframe's units; kArm is the distance from the centre to
// each motor.
constexpr qreal kProp = 25.0;

struct Motor {
  QPointF at;
  // Measured with y pointing up, which is why QuadMotors negates the sine when it places the motor
  // on screen.
  qreal deg;  // direction from the centre, counter-clockwise from the right
  bool clockwise;
  // Starting angle of the blades: 30, 80, 130 and 180 degrees for motors 0 to 3.
  qreal blade_deg;
};

// Disc and blades are drawn in a frame moved to the motor and rotated by blade_deg. The bell is
// drawn after restore(), in the outer frame at m.at, so it sits unrotated over the blade roots.
void Propeller(QPainter& p, const Motor& m, const Look& look) {
  p.save();
  p.translate(m.at);
  p.setPen(look.coloured ? QPen(QColor(0x5a, 0x70, 0x88, 150), 0.8) : QPen(Qt::NoPen));
  p.setBrush(look.disc);
  p.drawEllipse(QPointF(0, 0), kProp, kProp);
  // Two-bladed propeller.
  p.rotate(m.blade_deg);
  QPainterPath blade;
  blade.moveTo(0, -2.5);
  blade.cubicTo(8, -4.5, 18, -3.5, kProp - 1.5, -1.2);
  blade.quadTo(kProp + 0.5, 0, kProp - 1.5, 1.2);
  blade.cubicTo(18, 2.5, 8, 3.0, 0, 2.5);
  blade.closeSubpath();
  p.setPen(Outline(look, 0.6));
  p.setBrush(look.coloured ? QColor(0x22, 0x26, 0x2c) : look.ink);
  p.drawPath(blade);
  // The same blade path turned half a turn gives the second blade.
  p.rotate(180);
  p.drawPath(blade);
  p.restore();
  // Motor bell.
  if (look.coloured) {
    // The focal point sits up and to the left of the centre, which puts the highlight of the bell
    // there.
    QRadialGradient bell(m.at, 8.5, m.at + QPointF(-2.5, -2.5));
    bell.setColorAt(0.0, QColor(0xf4, 0xf6, 0xf8));
    bell.setColorAt(0.55, QColor(0xa8, 0xb0, 0xba));
    bell.setColorAt(1.0, QColor(0x4a, 0x50, 0x58));
    p.setPen(QPen(look.ink, 0.8));
    p.setBrush(bell);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
  }
  p.drawEllipse(m.at, 8.5, 8.5);
}

// Which way the propeller turns, on its outer side.
void RotationArrow(QPainter& p, const Motor& m) {
  const QColor c(0x2a, 0x5a, 0x8c, 210);
  const qreal half = 55;
  // The arc spans 110 degrees centred on the arm's direction, 4.5 units outside the disc. A
  // clockwise motor starts at deg+55 and sweeps -110; an anticlockwise one starts at deg-55 and
  // sweeps +110.
  ArcArrow(p, m.at, kProp + 4.5, m.clockwise ? m.deg + half : m.deg - half,
           m.clockwise ? -2 * half : 2 * half, QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap), 6);
}

// Clockwise from the front (or the front right), turning alternately.
std::array<Motor, 4> QuadMotors(bool x_shape) {
  std::array<Motor, 4> motors{};
  for (size_t i = 0; i < 4; ++i) {
    // Plus gives 90, 0, -90, -180: front, right, back, left. X gives 45, -45, -135, -225: front
    // right, back right, back left, front left. Both run clockwise.
    const qreal deg = (x_shape ? 45.0 : 90.0) - 90.0 * static_cast<qreal>(i);
    const qreal a = deg * std::numbers::pi / 180.0;
    // In the plus, the even motors (front and back) turn clockwise. In the X, the odd ones (back
    // right and front left) do.
    motors[i] = {QPointF(kArm * std::cos(a), -kArm * std::sin(a)), deg,
                 (i % 2) == (x_shape ? 1u : 0u), 30.0 + 50.0 * static_cast<qreal>(i)};
  }
  return motors;
}

Model QuadModel(bool x_shape) {
  // In the X, a motor's offset on each axis is 56·√0.5 ≈ 39.6, so the reach is 39.6 + 25 + 10 ≈
  // 74.6 and the extent is about 149 square. The plus reaches 56 + 25 + 10 = 91, giving 182
  // square.
  const qreal reach = (x_shape ? kArm * std::sqrt(0.5) : kArm) + kProp + 10;
  Model model{QSizeF(2 * reach, 2 * reach), {}};
  const std::array<Motor, 4> motors = QuadMotors(x_shape);
  for (size_t i = 0; i < 4; ++i) {
    // Each badge sits on its own motor, so AirframeDiagram draws no leader line for a quad. These
    // labels carry no name.
    model.labels.push_back(
        {QStringLiteral("CH%1").arg(i + 1), Words{}, motors[i].at, motors[i].at});
  }
  return model;
}

// The drawing order builds the layers: arms under the plate, the plate under its arrow, propellers
// over everything, and rotation arrows last, in colour only.
void Quad(QPainter& p, const Look& look, bool x_shape) {
  const std::array<Motor, 4> motors = QuadMotors(x_shape);

  // Arms, then the centre plate.
  for (const Motor& m : motors) {
    // Three strokes per arm: a 9.5-wide ink line leaves a one-unit outline around the 7.5-wide
    // body line, and a faint white line offset up and left adds a highlight.
    if (look.coloured) {
      p.setPen(QPen(look.ink, 9.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0, 0), m.at);
      p.setPen(QPen(look.body, 7.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0, 0), m.at);
      p.setPen(QPen(QColor(255, 255, 255, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0, 0) + QPointF(-1, -1), m.at + QPointF(-1, -1));
    } else {
      p.setPen(QPen(look.ink, 7.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(0, 0), m.at);
    }
  }
  const QRectF plate(-17, -17, 34, 34);
  if (look.coloured) {
    p.setPen(QPen(look.ink, 1.0));
    p.setBrush(Metal(plate.topLeft(), plate.bottomRight(), look.body));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
  }
  p.drawRoundedRect(plate, 6, 6);
  // The forward arrow on the plate.
  const QPolygonF arrow({QPointF(0, -12), QPointF(8, 1), QPointF(3, 1), QPointF(3, 11),
                         QPointF(-3, 11), QPointF(-3, 1), QPointF(-8, 1)});
  p.setPen(Qt::NoPen);
  // On a button the plate is ink, so the arrow uses the translucent surface colour to stay
  // visible.
  p.setBrush(look.coloured ? kMotionRed : look.surface);
  p.drawPolygon(arrow);

  for (const Motor& m : motors) Propeller(p, m, look);
  if (look.coloured) {
    for (const Motor& m : motors) RotationArrow(p, m);
  }
}

// Aeroplane.

void Plane(QPainter& p, const Look& look) {
  // Propeller disc, edge-on across the nose.
  p.setPen(Qt::NoPen);
  // Forward is toward negative y. The disc is a flat ellipse because a propeller across the nose
  // is seen edge-on from above.
  p.setBrush(look.disc);
  p.drawEllipse(QPointF(0, -76), 26, 3.2);
  p.setPen(Outline(look, 0.6));
  p.setBrush(look.coloured ? QColor(0x22, 0x26, 0x2c) : look.ink);
  p.drawRoundedRect(QRectF(-24, -77.3, 48, 2.6), 1.3, 1.3);

  // Wing with ailerons along the outer trailing edges.
  QPainterPath wing;
  wing.moveTo(-8, -24);
  wing.lineTo(-84, -20);
  wing.quadTo(-92, -19, -92, -11);
  wing.lineTo(-91, 2);
  wing.quadTo(-90, 6, -84, 6);
  wing.lineTo(-8, 8);
  wing.lineTo(8, 8);
  wing.lineTo(84, 6);
  wing.quadTo(90, 6, 91, 2);
  wing.lineTo(92, -11);
  wing.quadTo(92, -19, 84, -20);
  wing.lineTo(8, -24);
  wing.closeSubpath();
  p.setPen(Outline(look, 1.0));
  p.setBrush(look.wing);
  p.drawPath(wing);
  p.setBrush(look.surface);
  // The same polygon is mirrored by `side`, giving the left and right ailerons.
  for (const qreal side : {-1.0, 1.0}) {
    QPolygonF aileron({QPointF(side * 40, -1.0), QPointF(side * 86, -2.2), QPointF(side * 86, 6.0),
                       QPointF(side * 40, 7.0)});
    p.drawPolygon(aileron);
  }

  // Tail plane with the elevator, fin with the rudder.
  QPainterPath stab;
  stab.moveTo(-6, 46);
  stab.lineTo(-34, 52);
  stab.quadTo(-38, 53, -38, 57);
  stab.lineTo(-37, 68);
  stab.lineTo(37, 68);
  stab.lineTo(38, 57);
  stab.quadTo(38, 53, 34, 52);
  stab.lineTo(6, 46);
  stab.closeSubpath();
  // The tail plane is drawn before the fuselage, as the wing is, so the body covers both roots.
  p.setBrush(look.wing);
  p.drawPath(stab);
  p.setBrush(look.surface);
  p.drawPolygon(QPolygonF({QPointF(-36, 60), QPointF(36, 60), QPointF(36, 68), QPointF(-36, 68)}));

  // Fuselage.
  QPainterPath body;
  body.moveTo(0, -78);
  body.cubicTo(6, -78, 9, -70, 9, -56);
  body.lineTo(8.5, 8);
  body.cubicTo(8, 40, 4, 66, 2.5, 72);
  body.lineTo(-2.5, 72);
  body.cubicTo(-4, 66, -8, 40, -8.5, 8);
  body.lineTo(-9, -56);
  body.cubicTo(-9, -70, -6, -78, 0, -78);
  body.closeSubpath();
  p.setPen(Outline(look, 1.0));
  // The metal gradient runs across the fuselage's width, from x = -9 to 9.
  p.setBrush(look.coloured ? QBrush(Metal(QPointF(-9, 0), QPointF(9, 0), QColor(0xd8, 0x2c, 0x22)))
                           : QBrush(look.ink));
  p.drawPath(body);
  // Canopy.
  p.setBrush(look.coloured ? QColor(0x1c, 0x3c, 0x5c) : look.surface);
  p.setPen(look.coloured ? QPen(QColor(0x10, 0x14, 0x18), 0.6) : QPen(Qt::NoPen));
  p.drawEllipse(QRectF(-5, -52, 10, 24));
  // Fin seen from above, its rudder behind it.
  p.setPen(Outline(look, 0.6));
  p.setBrush(look.coloured ? look.body : look.ink);
  p.drawRoundedRect(QRectF(-1.8, 44, 3.6, 20), 1.5, 1.5);
  p.setBrush(look.surface);
  p.drawRoundedRect(QRectF(-1.8, 63, 3.6, 14), 1.5, 1.5);
  // Spinner.
  p.setBrush(look.coloured ? QColor(0xe8, 0xea, 0xee) : look.ink);
  // The spinner is drawn last, over the nose of the fuselage and the blade drawn at y = -77.3.
  p.drawEllipse(QPointF(0, -79), 4, 4.5);
}

// Delta jet.

void Delta(QPainter& p, const Look& look) {
  QPainterPath wing;
  wing.moveTo(-9, -34);
  wing.lineTo(-92, 54);
  wing.quadTo(-96, 59, -94, 66);
  wing.lineTo(94, 66);
  wing.quadTo(96, 59, 92, 54);
  wing.lineTo(9, -34);
  wing.closeSubpath();
  p.setPen(Outline(look, 1.0));
  p.setBrush(look.wing);
  p.drawPath(wing);
  // Elevons along the trailing edge.
  p.setBrush(look.surface);
  for (const qreal side : {-1.0, 1.0}) {
    p.drawPolygon(QPolygonF({QPointF(side * 14, 54), QPointF(side * 88, 54),
                             QPointF(side * 92.5, 66), QPointF(side * 14, 66)}));
  }

  // Fuselage with its intakes, nose cone and nozzle.
  QPainterPath body;
  body.moveTo(0, -92);
  body.cubicTo(5, -88, 9, -72, 10, -50);
  body.lineTo(11, 70);
  body.lineTo(7, 78);
  body.lineTo(-7, 78);
  body.lineTo(-11, 70);
  body.lineTo(-10, -50);
  body.cubicTo(-9, -72, -5, -88, 0, -92);
  body.closeSubpath();
  for (const qreal side : {-1.0, 1.0}) {
    p.setPen(Outline(look, 0.8));
    p.setBrush(look.coloured ? look.body : look.ink);
    p.drawPolygon(QPolygonF({QPointF(side * 9, -30), QPointF(side * 16, -24),
                             QPointF(side * 15, 10), QPointF(side * 9, 12)}));
  }
  p.setPen(Outline(look, 1.0));
  p.setBrush(look.coloured
                 ? QBrush(Metal(QPointF(-11, 0), QPointF(11, 0), QColor(0x8a, 0x96, 0xa4)))
                 : QBrush(look.ink));
  p.drawPath(body);
  p.setBrush(look.coloured ? QColor(0x1c, 0x3c, 0x5c) : look.surface);
  p.setPen(look.coloured ? QPen(QColor(0x10, 0x14, 0x18), 0.6) : QPen(Qt::NoPen));
  p.drawEllipse(QRectF(-4.5, -68, 9, 26));
  // Fin along the back of the fuselage, its rudder at the end.
  p.setPen(Outline(look, 0.6));
  p.setBrush(look.coloured ? look.body : look.ink);
  p.drawRoundedRect(QRectF(-2, 22, 4, 40), 1.5, 1.5);
  p.setBrush(look.surface);
  p.drawRoundedRect(QRectF(-2, 61, 4, 15), 1.5, 1.5);
  // Nozzle.
  p.setBrush(look.coloured ? QColor(0x22, 0x24, 0x28) : look.surface);
  p.drawRoundedRect(QRectF(-6, 76, 12, 5), 1.5, 1.5);
}

// Shared by both fixed-wing models. Words holds the Chinese text (zh) and a second one, and Text()
// gives the one shown.
const Words kElevator{QStringLiteral("升降"), QStringLiteral("Elevator")};
const Words kThrottle{QStringLiteral("油门"), QStringLiteral("Throttle")};
const Words kRudder{QStringLiteral("方向"), QStringLiteral("Rudder")};

Model PlaneModel() {
  Model model{QSizeF(196, 184), {}};
  const Words aileron{QStringLiteral("副翼"), QStringLiteral("Aileron")};
  // Both ailerons share CH1, so two badges read CH1, each with its name below. All points are in
  // model units, with the nose at negative y.
  model.labels = {{QStringLiteral("CH1"), aileron, QPointF(-64, 4), QPointF(-72, 24), true},
                  {QStringLiteral("CH1"), aileron, QPointF(64, 4), QPointF(72, 24), true},
                  {QStringLiteral("CH2"), kElevator, QPointF(24, 66), QPointF(46, 80)},
                  {QStringLiteral("CH3"), kThrottle, QPointF(20, -76), QPointF(48, -76)},
                  {QStringLiteral("CH4"), kRudder, QPointF(0, 76), QPointF(-58, 80)}};
  return model;
}

Model DeltaModel() {
  Model model{QSizeF(200, 196), {}};
  const Words elevon{QStringLiteral("升降副翼"), QStringLiteral("Elevon")};
  // The right elevon is CH1 and the left is CH2. Their badges sit well forward of the trailing
  // edge, joined by leader lines.
  model.labels = {{QStringLiteral("CH1"), elevon, QPointF(58, 60), QPointF(80, -14), true},
                  {QStringLiteral("CH2"), elevon, QPointF(-58, 60), QPointF(-80, -14), true},
                  {QStringLiteral("CH3"), kThrottle, QPointF(4, 81), QPointF(32, 88)},
                  {QStringLiteral("CH4"), kRudder, QPointF(2, 70), QPointF(-38, 88)}};
  return model;
}

Model ModelOf(Airframe airframe) {
  switch (airframe) {
    case Airframe::kQuadPlus:
      return QuadModel(false);
    case Airframe::kQuadX:
      return QuadModel(true);
    case Airframe::kPlane:
      return PlaneModel();
    case Airframe::kDelta:
      return DeltaModel();
  }
  return {};
}

void DrawModel(QPainter& p, Airframe airframe, const Look& look) {
  switch (airframe) {
    case Airframe::kQuadPlus:
      Quad(p, look, false);
      break;
    case Airframe::kQuadX:
      Quad(p, look, true);
      break;
    case Airframe::kPlane:
      Plane(p, look);
      break;
    case Airframe::kDelta:
      Delta(p, look);
      break;
  }
}

// Badge text is drawn at size 11 and names at size 12.
const QFont BadgeFont() {
  return UiFont(11, true);
}
const QFont NameFont() {
  return UiFont(12, true);
}

// Where a label's badge goes: centred on `centre` with its name under it,
// or the two together centred there side by side. Placed by the Chinese
// name in both languages, so that badges and leaders stay where they are.
QRectF BadgeBox(const Label& label, QPointF centre) {
  // The badge is the channel text's width plus 8 of padding, and 15 high, centred on `centre`.
  const qreal w = QFontMetricsF(BadgeFont()).horizontalAdvance(label.channel) + 8;
  QRectF badge(centre.x() - w / 2, centre.y() - 7.5, w, 15);
  if (!label.name.zh.isEmpty() && !label.name_below) {
    // Shifts the badge left by half of the name's width plus its 3-pixel gap, so the pair is
    // centred on `centre`. For example, a Chinese name 30 wide moves the badge 16.5 to the left.
    badge.translate(-(QFontMetricsF(NameFont()).horizontalAdvance(label.name.zh) + 3) / 2, 0);
  }
  return badge;
}

// How far a name beside `badge` may reach: to the next badge along its row,
// or to the picture's right edge.
qreal NameRoom(const QRectF& badge, const std::vector<QRectF>& badges, qreal width) {
  // Starts at 2 pixels inside the right edge. The room is then cut back to 4 before any badge
  // further right whose centre is within 15 pixels vertically, which counts as being on the same
  // row.
  qreal end = width - 2;
  for (const QRectF& other : badges) {
    if (other.left() > badge.right() && std::abs(other.center().y() - badge.center().y()) < 15) {
      end = std::min(end, other.left() - 4);
    }
  }
  // The name starts 3 right of the badge. The result can be zero or negative when the next badge
  // is close.
  return end - (badge.right() + 3);
}

// NameFont(), smaller where `name` would be wider than `room`.
QFont NameFontWithin(const QString& name, qreal room) {
  int pixels = 12;
  QFont font = NameFont();
  // Steps down one size at a time, but never below 9, even if the name is still wider than `room`.
  while (pixels > 9 && QFontMetricsF(font).horizontalAdvance(name) > room) {
    font = UiFont(--pixels, true);
  }
  return font;
}

// A dark badge with the channel, and what it drives beside (within `room`)
// or under it.
void ChannelBadge(QPainter& p, const Label& label, const QRectF& badge, qreal room) {
  // save() and restore() keep the badge's pen, brush and font from leaking into the name drawn by
  // NoteText.
  p.save();
  QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
  fill.setColorAt(0.0, QColor(0x4c, 0x52, 0x5a));
  fill.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
  p.setPen(QPen(QColor(0xff, 0xff, 0xff, 200), 1.0));
  p.setBrush(fill);
  p.drawRoundedRect(badge, 3, 3);
  p.setFont(BadgeFont());
  p.setPen(Qt::white);
  PaintText(p, badge, Qt::AlignCenter, label.channel);
  p.restore();
  const QString& name = label.name.Text();
  if (name.isEmpty()) return;
  const qreal name_w = QFontMetricsF(NameFont()).horizontalAdvance(name);
  if (label.name_below) {
    // The box is twice the name's width and centred on the badge, so AlignHCenter puts the name
    // under the badge with slack on both sides.
    NoteText(p, QRectF(badge.center().x() - name_w, badge.bottom(), 2 * name_w, 16),
             Qt::AlignHCenter | Qt::AlignTop, name, NameFont());
  } else {
    const QFont font = NameFontWithin(name, room);
    // The box is measured in the font actually chosen, plus 2, so a shrunk name gets a box that
    // fits it.
    NoteText(p,
             QRectF(badge.right() + 3, badge.top() - 1,
                    QFontMetricsF(font).horizontalAdvance(name) + 2, 17),
             Qt::AlignLeft | Qt::AlignVCenter, name, font);
  }
}

}  // namespace

void AirframeDiagram(QPainter& p, QSizeF canvas, Airframe airframe) {
  const Model model = ModelOf(airframe);

  // The smaller ratio keeps the whole extent on the canvas. For example, the X quad (about 149
  // square) on a 300 by 200 canvas gets min(2.01, 1.34) = 1.34.
  const qreal scale =
      std::min(canvas.width() / model.extent.width(), canvas.height() / model.extent.height());
  QTransform to_canvas;
  to_canvas.translate(canvas.width() / 2, canvas.height() / 2);
  to_canvas.scale(scale, scale);

  p.save();
  // The transform is combined with the painter's current one, and only the airframe is drawn under
  // it; labels are placed afterwards in unscaled canvas pixels.
  p.setTransform(to_canvas, true);
  DrawModel(p, airframe, Coloured());
  p.restore();

  std::vector<QRectF> badges;
  // All badge boxes are computed before any is drawn, so NameRoom can see badges that come later
  // in the list.
  for (const Label& l : model.labels) badges.push_back(BadgeBox(l, to_canvas.map(l.badge)));
  for (size_t i = 0; i < model.labels.size(); ++i) {
    const Label& l = model.labels[i];
    const QPointF at = to_canvas.map(l.at);
    const QRectF& badge = badges[i];
    // A leader line and a dot are drawn only when the badge centre is more than 12 pixels from the
    // point it names. Quad badges sit on their motors and get none.
    if (QLineF(at, badge.center()).length() > 12) {
      p.setPen(QPen(kNoteInk, 1.0));
      p.drawLine(at, badge.center());
      p.setPen(Qt::NoPen);
      p.setBrush(kNoteInk);
      p.drawEllipse(at, 2.0, 2.0);
    }
    ChannelBadge(p, l, badge, NameRoom(badge, badges, canvas.width()));
  }
}

void AirframePictogram(QPainter& p, QPointF centre, qreal size, Airframe airframe,
                       const FaceTone& tone) {
  const Model model = ModelOf(airframe);
  // The larger extent fits within `size`, and the model is centred on `centre`, with no labels and
  // no outlines.
  const qreal scale = size / std::max(model.extent.width(), model.extent.height());
  p.save();
  p.translate(centre);
  p.scale(scale, scale);
  DrawModel(p, airframe, OnButton(tone));
  p.restore();
}

}  // namespace velm::pictures
