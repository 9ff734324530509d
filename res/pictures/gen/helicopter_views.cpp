#include "helicopter_views.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "helicopter.h"
#include "marks.h"
#include "paint_kit.h"
#include "rotor_head.h"
#include "words.h"

namespace velm::pictures {

namespace {

// The model in the pictures: a dark airframe with a light canopy.
HeliLook ModelLook() {
  return {QColor(0x3a, 0x40, 0x48), QColor(0x9c, 0xcc, 0xec), QColor(0x5a, 0x70, 0x88, 50)};
}

QPen ArrowPen(const QColor& colour, qreal width = 2.6) {
  return QPen(colour, width, Qt::SolidLine, Qt::FlatCap);
}

QFont LabelFont() {
  return UiFont(14, true);
}

const Words kSwashCorrects{QStringLiteral("十字盘修正"), QStringLiteral("Swash corrects")};
const Words kSeenFromAbove{QStringLiteral("从上方看"), QStringLiteral("Top view")};

// Roll: the helicopter from the front.

// The fuselage, skids and tail rotor seen from the nose, hub at the origin.
void FrontBody(QPainter& p, const HeliLook& look) {
  // Tail rotor behind, on the left of the boom: edge-on from here.
  p.setPen(Qt::NoPen);
  p.setBrush(look.disc);
  p.drawEllipse(QRectF(46, 52, 8, 52));
  p.setPen(QPen(look.ink, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 56), QPointF(50, 100));
  p.drawLine(QPointF(38, 78), QPointF(50, 78));

  // Skids: struts out to the two tubes, seen end-on.
  p.setPen(QPen(look.ink, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (const qreal side : {-1.0, 1.0}) {
    QPainterPath strut(QPointF(side * 20, 126));
    strut.lineTo(QPointF(side * 30, 134));
    strut.lineTo(QPointF(side * 48, 146));
    p.drawPath(strut);
  }
  p.setPen(QPen(look.ink, 5.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-30, 134), QPointF(30, 134));  // cross tube
  p.setPen(Qt::NoPen);
  p.setBrush(look.ink);
  for (const qreal side : {-1.0, 1.0}) p.drawEllipse(QPointF(side * 49, 148), 5.5, 5.5);

  // Canopy: rounded, widest at the shoulders.
  QPainterPath body;
  body.moveTo(0, 50);
  body.cubicTo(28, 50, 42, 70, 42, 94);
  body.cubicTo(42, 116, 30, 130, 0, 130);
  body.cubicTo(-30, 130, -42, 116, -42, 94);
  body.cubicTo(-42, 70, -28, 50, 0, 50);
  body.closeSubpath();
  QLinearGradient shell(QPointF(-42, 0), QPointF(42, 0));
  shell.setColorAt(0.0, look.ink.lighter(150));
  shell.setColorAt(0.5, look.ink);
  shell.setColorAt(1.0, look.ink.darker(140));
  p.setPen(QPen(look.ink.darker(180), 1.0));
  p.setBrush(shell);
  p.drawPath(body);
  // Windscreen.
  QPainterPath glass;
  glass.moveTo(0, 57);
  glass.cubicTo(20, 57, 33, 72, 33, 92);
  glass.cubicTo(22, 102, -22, 102, -33, 92);
  glass.cubicTo(-33, 72, -20, 57, 0, 57);
  glass.closeSubpath();
  QLinearGradient sky(QPointF(0, 57), QPointF(0, 102));
  sky.setColorAt(0.0, look.window.lighter(115));
  sky.setColorAt(1.0, look.window.darker(125));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawPath(glass);
  p.setPen(QPen(QColor(255, 255, 255, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-17, 66), QPointF(-25, 81));
}

// Top views.

// The helicopter from above, nose up before turning by `heading_deg`
// (clockwise on screen), hub at the origin, about 140 units nose to tail.
void HelicopterTop(QPainter& p, const HeliLook& look) {
  // Rotor disc with faint blades, so the swash plate shows through.
  p.setPen(Qt::NoPen);
  p.setBrush(look.disc);
  p.drawEllipse(QPointF(0, 0), 58, 58);
  QColor blade = look.ink;
  blade.setAlpha(70);
  p.setPen(QPen(blade, 4.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-50, -29), QPointF(50, 29));

  p.setPen(Qt::NoPen);
  p.setBrush(look.ink);
  // Boom with the horizontal stabiliser, fin and tail rotor.
  p.drawPolygon(
      QPolygonF({QPointF(-4.5, 20), QPointF(-1.8, 88), QPointF(1.8, 88), QPointF(4.5, 20)}));
  p.drawRoundedRect(QRectF(-15, 62, 30, 6), 2.5, 2.5);
  p.setPen(QPen(look.ink, 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, 86), QPointF(0, 95));
  p.drawLine(QPointF(2, 84), QPointF(6, 84));
  p.drawLine(QPointF(7.5, 76), QPointF(7.5, 92));
  p.setPen(Qt::NoPen);
  // Fuselage and canopy, nose up.
  QPainterPath body;
  body.moveTo(0, -46);
  body.cubicTo(-9, -44, -14, -28, -14, -12);
  body.cubicTo(-14, 6, -9, 20, -4, 26);
  body.lineTo(4, 26);
  body.cubicTo(9, 20, 14, 6, 14, -12);
  body.cubicTo(14, -28, 9, -44, 0, -46);
  p.drawPath(body);
  QPainterPath canopy;
  canopy.moveTo(0, -43);
  canopy.cubicTo(-7, -41, -10.5, -32, -10.5, -22);
  canopy.cubicTo(-5, -26, 5, -26, 10.5, -22);
  canopy.cubicTo(10.5, -32, 7, -41, 0, -43);
  p.setBrush(look.window);
  p.drawPath(canopy);
}

// The swash plate from above with a needle along its tilt, pointing to
// `needle_deg` (clockwise on screen from up) whichever way the model faces.
void CompassPlate(QPainter& p, QPointF hub, qreal scale, qreal needle_deg) {
  p.save();
  p.translate(hub);
  p.scale(scale, scale);
  QRadialGradient ring(QPointF(0, 0), 12, QPointF(-4, -4));
  ring.setColorAt(0.0, QColor(0xf4, 0xf6, 0xf8));
  ring.setColorAt(1.0, QColor(0x8a, 0x92, 0x9c));
  p.setPen(QPen(QColor(0x22, 0x26, 0x2c), 0.9));
  p.setBrush(ring);
  p.drawEllipse(QPointF(0, 0), 12, 12);
  p.rotate(needle_deg);
  QPolygonF front({QPointF(0, -27), QPointF(5, 0), QPointF(-5, 0)});
  QPolygonF back({QPointF(5, 0), QPointF(0, 14), QPointF(-5, 0)});
  p.setPen(QPen(QColor(0x0a, 0x4a, 0x18), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kCorrectionGreen);
  p.drawPolygon(front);
  p.setBrush(QColor(0xe8, 0xec, 0xf0));
  p.drawPolygon(back);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x22, 0x26, 0x2c));
  p.drawEllipse(QPointF(0, 0), 2.4, 2.4);
  p.restore();
}

}  // namespace

void DrawRollCorrection(QPainter& p, QSizeF canvas) {
  const HeliLook look = ModelLook();
  const qreal roll = 12;    // the model's roll, clockwise on screen
  const qreal plate = -22;  // the plate against the model: tilting back past level
  const QPointF pivot(canvas.width() / 2 + 6, 116);
  const qreal drop = 90;  // hub above the pivot

  p.save();
  p.translate(pivot);
  p.rotate(roll);
  p.translate(0, -drop);
  RotorHeadView head;
  head.swash_tilt_deg = plate;
  head.blade_reach = 150;
  head.servos = false;
  head.bearing = false;
  const RotorHeadPoints at = RotorHead(p, QPointF(0, 0), 0.85, head);
  FrontBody(p, look);
  const QTransform body = p.transform();
  p.restore();

  // The roll, round the model's middle, on its falling side.
  ArcArrow(p, pivot, 96, 30, -44, ArrowPen(kMotionRed), 11);
  NoteText(p, QRectF(pivot.x() + 84, 142, 110, 22), Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("机身倾斜"), QStringLiteral("Model rolls")}.Text(), LabelFont(),
           kMotionRed);
  // The plate's answer, round its middle.
  const QPointF swash = body.map(at.swash_centre);
  ArcArrow(p, swash, 42, 118, 56, ArrowPen(kCorrectionGreen), 10);
  NoteText(p, QRectF(4, swash.y() - 26, swash.x() - 52, 22), Qt::AlignRight | Qt::AlignVCenter,
           kSwashCorrects.Text(), LabelFont(), kCorrectionGreen);
  // Level line through the plate.
  p.setPen(QPen(QColor(0x5a, 0x6a, 0x7c, 160), 1.0, Qt::DashLine));
  p.drawLine(swash + QPointF(-34, 0), swash + QPointF(34, 0));
  NoteText(p, QRectF(4, canvas.height() - 22, 120, 18), Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("从机头看"), QStringLiteral("Front view")}.Text(), UiFont(12));
}

void DrawPitchCorrection(QPainter& p, QSizeF canvas) {
  const HeliLook look = ModelLook();
  const qreal attitude = 12;  // nose down
  const qreal plate = -24;    // against the model: tilting back past level
  const QPointF centre(190, 150);
  const qreal length = 300;
  Helicopter(p, centre, length, attitude, look);
  const QTransform frame = HelicopterFrame(centre, length, attitude);
  const qreal unit = length / 112.0;  // pixels a drawing unit

  // The head, ringed on the mast and shown enlarged, turned with the model.
  const QPointF on_mast = frame.map(QPointF(0, 3.5));
  const QPointF bubble(385, 92);
  const qreal r = 62;
  MagnifierLeader(p, on_mast, 5.5 * unit, bubble, r);
  p.setPen(QPen(QColor(0x5a, 0x6a, 0x7c), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(on_mast, 5.5 * unit, 5.5 * unit);
  const qreal zoom = 1.25;
  Magnifier(p, bubble, r, [&] {
    p.translate(bubble);
    p.rotate(attitude);
    RotorHeadView head;
    head.swash_tilt_deg = plate;
    head.blade_reach = 70;
    head.servos = false;
    head.bearing = false;
    RotorHead(p, QPointF(0, -46 * zoom), zoom, head);
  });
  // The plate's answer in the bubble: tilting back.
  ArcArrow(p, bubble, r - 14, -34, 52, ArrowPen(kCorrectionGreen), 10);
  NoteText(p, QRectF(bubble.x() - 70, bubble.y() - r - 24, 140, 22), Qt::AlignCenter,
           kSwashCorrects.Text(), LabelFont(), kCorrectionGreen);

  // The model pitching nose down.
  ArcArrow(p, centre, 166, 2, -26, ArrowPen(kMotionRed), 11);
  NoteText(p, QRectF(centre.x() + 166, 196, canvas.width() - centre.x() - 170, 22),
           Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("机身前倾"), QStringLiteral("Nose dips")}.Text(), LabelFont(),
           kMotionRed);
  NoteText(p, QRectF(4, 4, 120, 18), Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("从右侧看"), QStringLiteral("Right side view")}.Text(), UiFont(12));
}

void DrawYawCorrection(QPainter& p, QSizeF canvas) {
  const HeliLook look = ModelLook();
  // The model drawn small enough that the whole main rotor disc (radius 62)
  // and the tail rotor (166 below the hub) fit, with the names under them.
  const qreal k = 0.72;
  const QPointF hub(canvas.width() / 2, 4 + 62 * k);
  p.save();
  p.translate(hub);
  p.scale(k, k);
  // Rear of the fuselage, main rotor disc and hub.
  p.setPen(Qt::NoPen);
  p.setBrush(look.disc);
  p.drawEllipse(QPointF(0, 0), 62, 62);
  p.setBrush(look.ink);
  QPainterPath body;
  body.moveTo(-20, -30);
  body.cubicTo(-22, 0, -14, 20, -6, 30);
  body.lineTo(6, 30);
  body.cubicTo(14, 20, 22, 0, 20, -30);
  body.closeSubpath();
  p.drawPath(body);
  QColor blade = look.ink;
  blade.setAlpha(90);
  p.setPen(QPen(blade, 4.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-60, 6), QPointF(60, -6));
  p.setPen(QPen(QColor(0x22, 0x26, 0x2c), 1.0));
  p.setBrush(QColor(0xb8, 0xbe, 0xc6));
  p.drawEllipse(QPointF(0, 0), 6, 6);
  // Boom, stabiliser, gearbox.
  p.setPen(Qt::NoPen);
  p.setBrush(look.ink);
  p.drawPolygon(QPolygonF({QPointF(-5, 28), QPointF(-3, 140), QPointF(3, 140), QPointF(5, 28)}));
  p.drawRoundedRect(QRectF(-22, 104, 44, 8), 3, 3);
  p.drawRoundedRect(QRectF(-6, 134, 12, 16), 3, 3);
  // Tail rotor on the right: shaft, hub and blades edge-on along the boom,
  // their pitch showing as the width of the blades.
  p.setPen(QPen(look.ink, 3.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(6, 142), QPointF(20, 142));
  p.setPen(QPen(look.ink.darker(150), 0.8));
  QLinearGradient face(QPointF(17, 0), QPointF(25, 0));
  face.setColorAt(0.0, look.ink.lighter(170));
  face.setColorAt(1.0, look.ink);
  p.setBrush(face);
  p.drawRoundedRect(QRectF(17.5, 118, 7, 48), 3, 3);
  p.setBrush(QColor(0xb8, 0xbe, 0xc6));
  p.drawEllipse(QPointF(21, 142), 3.2, 3.2);
  p.restore();

  // The tail swinging round the main shaft, and the tail rotor pushing it
  // back; their names along the bottom, under the tail.
  ArcArrow(p, hub, 126 * k, 288, -40, ArrowPen(kMotionRed), 10);
  const QPointF thrust = hub + QPointF(30, 142) * k;
  StraightArrow(p, thrust, thrust + QPointF(44, 0), kCorrectionGreen, 3.2, 11);
  const qreal names_top = hub.y() + 166 * k + 4;
  NoteText(p, QRectF(2, names_top, canvas.width() / 2 - 4, 20), Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("机尾偏转"), QStringLiteral("Tail swings")}.Text(), LabelFont(),
           kMotionRed);
  NoteText(p, QRectF(canvas.width() / 2 + 2, names_top, canvas.width() / 2 - 4, 20),
           Qt::AlignRight | Qt::AlignVCenter,
           Words{QStringLiteral("尾桨修正"), QStringLiteral("Tail corrects")}.Text(), LabelFont(),
           kCorrectionGreen);
  NoteText(p, QRectF(4, 4, 96, 18), Qt::AlignLeft | Qt::AlignVCenter, kSeenFromAbove.Text(),
           UiFont(12));
}

void DrawTailServo(QPainter& p, QSizeF canvas) {
  const qreal boom_y = 170;
  const QColor edge(0x10, 0x12, 0x16);
  const QColor clamp(0x2a, 0x2e, 0x34);
  // The back of the frame, holding the boom.
  QLinearGradient frame(QPointF(0, 126), QPointF(0, 214));
  frame.setColorAt(0.0, QColor(0x4a, 0x50, 0x58));
  frame.setColorAt(1.0, QColor(0x1e, 0x22, 0x28));
  p.setPen(QPen(edge, 1.0));
  p.setBrush(frame);
  p.drawRoundedRect(QRectF(6, 126, 40, 88), 6, 6);
  // Boom.
  const QRectF boom(40, boom_y - 9, 280, 18);
  p.setBrush(Metal(boom.topLeft(), boom.bottomLeft(), QColor(0xa8, 0xb0, 0xba)));
  p.drawRect(boom);

  // Servo on its clamps beside the boom, arm square to the pushrod.
  p.setBrush(clamp);
  for (const qreal x : {112.0, 182.0}) p.drawRoundedRect(QRectF(x - 7, 96, 14, 76), 3, 3);
  ServoPose servo;
  servo.spline = QPointF(172, 92);
  servo.length = 84;
  servo.case_deg = 180;
  servo.arm_deg = 90;
  servo.reach = 32;
  const QPointF hole = Servo(p, servo);

  // Pushrod along the boom to the bellcrank, held by a guide.
  const QPointF bell_ball(318, hole.y());
  p.setPen(QPen(edge, 1.0));
  p.setBrush(clamp);
  p.drawRoundedRect(QRectF(294, hole.y() - 6, 12, boom_y - hole.y() - 2), 3, 3);
  p.setPen(QPen(QColor(0x22, 0x26, 0x2c), 4.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hole, bell_ball);
  p.setPen(QPen(QColor(0xd8, 0xdc, 0xe2), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hole, bell_ball);
  Ball(p, hole, 3.4);

  // The square between arm and pushrod.
  const qreal sq = 12;
  p.setPen(QPen(kCorrectionGreen, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF(
      {hole + QPointF(5, -sq - 5), hole + QPointF(sq + 5, -sq - 5), hole + QPointF(sq + 5, -5)}));
  // Its name under the pushrod, clear of the servo's rear clamp (right edge
  // at x 189) and of the pushrod's guide (from x 294).
  NoteText(
      p, QRectF(hole.x() + 21, hole.y() + 3, 100, 31), Qt::AlignLeft | Qt::AlignVCenter,
      Words{QStringLiteral("舵臂与连杆\n成90°"), QStringLiteral("Arm at 90°\nto pushrod")}.Text(),
      UiFont(13, true), kCorrectionGreen);

  // Tail gearbox, output shaft up, hub and blades edge-on.
  const qreal shaft_x = 340;
  const qreal hub_y = 42;
  p.setPen(QPen(edge, 1.0));
  p.setBrush(Metal(QPointF(0, boom_y - 18), QPointF(0, boom_y + 18), QColor(0x3a, 0x40, 0x48)));
  p.drawRoundedRect(QRectF(314, boom_y - 18, 44, 36), 5, 5);
  p.setBrush(Metal(QPointF(shaft_x - 3.5, 0), QPointF(shaft_x + 3.5, 0), QColor(0xa8, 0xb0, 0xba)));
  p.drawRect(QRectF(shaft_x - 3.5, hub_y - 6, 7, boom_y - 18 - hub_y + 6));
  QLinearGradient blade(QPointF(0, hub_y - 4.5), QPointF(0, hub_y + 4.5));
  blade.setColorAt(0.0, QColor(0x6a, 0x70, 0x78));
  blade.setColorAt(1.0, QColor(0x22, 0x26, 0x2c));
  p.setBrush(blade);
  p.drawRoundedRect(QRectF(shaft_x - 48, hub_y - 4.5, 96, 9), 4.5, 4.5);
  p.setBrush(Metal(QPointF(0, hub_y - 7), QPointF(0, hub_y + 7), QColor(0xe0, 0x9a, 0x22)));
  p.drawRoundedRect(QRectF(shaft_x - 16, hub_y - 7, 32, 14), 3, 3);

  // Pitch slider on the shaft, links up to the grips.
  const qreal slider_y = 94;
  for (const qreal side : {-1.0, 1.0}) {
    const QPointF low(shaft_x + side * 12, slider_y - 4);
    const QPointF high(shaft_x + side * 12, hub_y + 10);
    p.setPen(QPen(QColor(0x22, 0x26, 0x2c), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(low, high);
    p.setPen(QPen(QColor(0xd8, 0xdc, 0xe2), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(low, high);
  }
  p.setPen(QPen(edge, 1.0));
  p.setBrush(Metal(QPointF(0, slider_y - 7), QPointF(0, slider_y + 7), QColor(0xe0, 0x9a, 0x22)));
  p.drawRoundedRect(QRectF(shaft_x - 15, slider_y - 7, 30, 14), 3, 3);

  // Bellcrank: the pushrod on one arm, the slider's fork on the other.
  const QPointF pivot(330, 118);
  const QPolygonF crank({bell_ball, pivot, QPointF(shaft_x - 6, slider_y + 5)});
  p.setPen(QPen(QColor(0x22, 0x26, 0x2c), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(crank);
  p.setPen(QPen(QColor(0x6a, 0x72, 0x7c), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(crank);
  Ball(p, bell_ball, 3.4);
  p.setPen(QPen(edge, 0.8));
  p.setBrush(QColor(0xc8, 0xcc, 0xd2));
  p.drawEllipse(pivot, 3.2, 3.2);

  // Names.
  NoteText(p, QRectF(88, 40, 100, 20), Qt::AlignCenter,
           Words{QStringLiteral("尾舵机"), QStringLiteral("Tail servo")}.Text(), LabelFont());
  p.setPen(QPen(kNoteInk, 1.0));
  p.drawLine(QPointF(shaft_x - 17, slider_y), QPointF(300, slider_y));
  NoteText(p, QRectF(206, slider_y - 11, 92, 22), Qt::AlignRight | Qt::AlignVCenter,
           Words{QStringLiteral("尾桨变距滑套"), QStringLiteral("Pitch slider")}.Text(),
           UiFont(13, true));
  StraightArrow(p, QPointF(52, 232), QPointF(10, 232), kMotionRed, 2.4, 9);
  NoteText(p, QRectF(56, 222, 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("机头"), QStringLiteral("Nose")}.Text(), LabelFont());
  NoteText(p, QRectF(canvas.width() - 104, canvas.height() - 24, 100, 18),
           Qt::AlignRight | Qt::AlignVCenter, kSeenFromAbove.Text(), UiFont(12));
}

void DrawPirouetteCheck(QPainter& p, QSizeF canvas) {
  const HeliLook look = ModelLook();
  const qreal scale = 1.15;
  // Before: nose up, the plate tilted forward.
  const QPointF first(canvas.width() / 2 + 8, 74);
  p.save();
  p.translate(first);
  p.scale(scale, scale);
  HelicopterTop(p, look);
  p.restore();
  CompassPlate(p, first, scale, 0);

  // After a quarter turn to the left about the shaft: the plate still
  // points the same way.
  const QPointF second(86, 292);
  p.save();
  p.translate(second);
  p.rotate(-90);
  p.scale(scale, scale);
  HelicopterTop(p, look);
  p.restore();
  CompassPlate(p, second, scale, 0);
  ArcArrow(p, second, 56, 80, 92, ArrowPen(kMotionRed), 11);
  NoteText(p, QRectF(4, 204, 110, 22), Qt::AlignLeft | Qt::AlignVCenter,
           Words{QStringLiteral("旋转90°"), QStringLiteral("Turn 90°")}.Text(), LabelFont(),
           kMotionRed);

  // The direction both needles keep.
  p.setPen(QPen(QColor(0x16, 0x96, 0x36, 150), 1.2, Qt::DashLine));
  p.drawLine(first + QPointF(0, -34), QPointF(first.x(), 6));
  const QRectF note(124, canvas.height() - 46, canvas.width() - 128, 42);
  NoteText(p, note, Qt::AlignCenter,
           Words{QStringLiteral("十字盘倾斜方向\n保持不变"),
                 QStringLiteral("The swash keeps\nits direction")}
               .Text(),
           LabelFont(), kCorrectionGreen);
}

}  // namespace velm::pictures
