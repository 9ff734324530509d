#include "unit_picture.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>

#include "paint_kit.h"
#include "words.h"

namespace velm::pictures {

namespace {

// The box is drawn in a parallel projection. Its top face is a 100 x 52 flat
// rectangle (x along the long side, y from the back edge to the front edge)
// mapped onto a parallelogram; the front face is 100 x 22 (y downwards from
// the top edge).
constexpr qreal kLength = 100.0;
constexpr qreal kDepth = 52.0;
constexpr qreal kHeight = 22.0;
const QPointF kBackLeft(34.0, 7.0);
const QPointF kAlongLength(1.06, 0.11);  // screen step per unit of length
const QPointF kAlongDepth(-0.42, 0.70);  // screen step per unit of depth

struct UnitGeometry {
  QPointF back_left, back_right, front_right, front_left;  // top face corners
  QPointF down;                                            // from top to bottom edge
  QTransform top;                                          // top-face units -> screen
  QTransform front;                                        // front-face units -> screen
};

// The four corners of a w x h rectangle at the origin, clockwise from the top left.
QPolygonF Corners(qreal w, qreal h) {
  return QPolygonF({{0, 0}, {w, 0}, {w, h}, {0, h}});
}

UnitGeometry Geometry() {
  UnitGeometry g;
  g.back_left = kBackLeft;
  g.back_right = kBackLeft + kAlongLength * kLength;
  g.front_left = kBackLeft + kAlongDepth * kDepth;
  g.front_right = g.back_right + kAlongDepth * kDepth;
  g.down = QPointF(0, kHeight);
  QTransform::quadToQuad(Corners(kLength, kDepth),
                         QPolygonF({g.back_left, g.back_right, g.front_right, g.front_left}),
                         g.top);
  QTransform::quadToQuad(
      Corners(kLength, kHeight),
      QPolygonF({g.front_left, g.front_right, g.front_right + g.down, g.front_left + g.down}),
      g.front);
  return g;
}

void UnitShadow(QPainter& p) {
  p.save();
  const QPointF c(80, 72);
  QRadialGradient shadow(QPointF(0, 0), 1.0);
  shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
  shadow.setColorAt(0.7, QColor(0, 0, 0, 45));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.translate(c);
  p.scale(70, 19);
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
  p.restore();
}

void UnitSides(QPainter& p, const UnitGeometry& g) {
  p.save();
  p.setPen(QPen(QColor(0x0b, 0x0c, 0x0e), 0.8));

  QLinearGradient front(g.front_left, g.front_left + g.down);
  front.setColorAt(0.0, QColor(0x4a, 0x50, 0x57));
  front.setColorAt(0.3, QColor(0x33, 0x37, 0x3d));
  front.setColorAt(1.0, QColor(0x1a, 0x1c, 0x20));
  p.setBrush(front);
  p.drawPolygon(
      QPolygonF({g.front_left, g.front_right, g.front_right + g.down, g.front_left + g.down}));

  QLinearGradient right(g.front_right, g.front_right + g.down);
  right.setColorAt(0.0, QColor(0x36, 0x3a, 0x40));
  right.setColorAt(0.3, QColor(0x25, 0x28, 0x2d));
  right.setColorAt(1.0, QColor(0x12, 0x13, 0x16));
  p.setBrush(right);
  p.drawPolygon(
      QPolygonF({g.front_right, g.back_right, g.back_right + g.down, g.front_right + g.down}));

  // Seam between the aluminium lid and the plastic base.
  const QPointF seam(0, 7);
  p.setPen(QPen(QColor(0x0e, 0x0f, 0x12), 1.0));
  p.drawPolyline(QPolygonF({g.front_left + seam, g.front_right + seam, g.back_right + seam}));
  p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
  const QPointF below(0, 1);
  p.drawPolyline(QPolygonF(
      {g.front_left + seam + below, g.front_right + seam + below, g.back_right + seam + below}));
  p.restore();
}

void UsbSocket(QPainter& p, const UnitGeometry& g) {
  p.save();
  p.setTransform(g.front, true);
  // Mini-USB near the right end: a tapered metal shell with a dark mouth and
  // a tongue.
  QPainterPath shell;
  shell.moveTo(78, 10);
  shell.lineTo(92, 10);
  shell.lineTo(92, 14.5);
  shell.lineTo(89.5, 17);
  shell.lineTo(80.5, 17);
  shell.lineTo(78, 14.5);
  shell.closeSubpath();
  QLinearGradient metal(QPointF(0, 10), QPointF(0, 17));
  metal.setColorAt(0.0, QColor(0xe6, 0xe8, 0xea));
  metal.setColorAt(1.0, QColor(0x8c, 0x90, 0x96));
  p.setPen(QPen(QColor(0x30, 0x32, 0x36), 0.5));
  p.setBrush(metal);
  p.drawPath(shell);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x0c, 0x0c, 0x0e));
  p.drawPath(QTransform().translate(85, 13.5).scale(0.8, 0.6).translate(-85, -13.5).map(shell));
  p.setBrush(QColor(0x9a, 0x9e, 0xa4));
  p.drawRect(QRectF(81, 12.8, 8, 1.2));
  p.restore();
}

void TopFace(QPainter& p, const UnitGeometry& g) {
  p.save();
  p.setTransform(g.top, true);
  const QRectF face(0, 0, kLength, kDepth);

  // Dark anodised aluminium, brushed along its length.
  QLinearGradient metal(QPointF(0, 0), QPointF(kLength * 0.6, kDepth));
  metal.setColorAt(0.0, QColor(0x6e, 0x75, 0x7d));
  metal.setColorAt(0.45, QColor(0x4a, 0x50, 0x57));
  metal.setColorAt(1.0, QColor(0x5a, 0x60, 0x68));
  p.setPen(QPen(QColor(0x14, 0x16, 0x19), 0.9));
  p.setBrush(metal);
  p.drawRoundedRect(face, 3, 3);
  unsigned seed = 12345u;
  for (qreal y = 1.5; y < kDepth - 1; y += 1.7) {
    seed = seed * 1103515245u + 12345u;
    const int alpha = 6 + static_cast<int>((seed >> 16) % 14);
    p.setPen(QPen((seed & 0x100) ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha), 0.6));
    p.drawLine(QPointF(1.5, y), QPointF(kLength - 1.5, y));
  }
  // Bevelled rim catching the light along the back and left edges.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
  p.drawRoundedRect(face.adjusted(1.2, 1.2, -1.2, -1.2), 2, 2);

  // Name plate.
  QFont name = UiFont(17, true);
  name.setItalic(true);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  p.setFont(name);
  p.setPen(QColor(0, 0, 0, 150));
  PaintText(p, QRectF(6.6, 3.6, 56, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELM"));
  p.setPen(QColor(0xf2, 0xf5, 0xf8));
  PaintText(p, QRectF(6, 3, 56, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELM"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0x4a, 0x1e));
  p.drawRect(QRectF(7, 22.5, 46, 2));

  // Status LEDs: red, blue, yellow.
  const std::array<QColor, 3> leds = {QColor(0xff, 0x2a, 0x1a), QColor(0x2a, 0x7c, 0xff),
                                      QColor(0xff, 0xd0, 0x1a)};
  for (int i = 0; i < 3; ++i) {
    const QPointF c(68.0 + i * 9.0, 9.5);
    QRadialGradient halo(c, 6.0);
    halo.setColorAt(0.0, QColor(leds[i].red(), leds[i].green(), leds[i].blue(), 140));
    halo.setColorAt(1.0, QColor(leds[i].red(), leds[i].green(), leds[i].blue(), 0));
    p.setBrush(halo);
    p.drawEllipse(c, 6.0, 6.0);
    p.setBrush(QColor(0x15, 0x16, 0x18));
    p.drawEllipse(c, 3.0, 3.0);
    QRadialGradient dome(c, 2.4, c + QPointF(-0.8, -0.8));
    dome.setColorAt(0.0, QColor(255, 255, 255));
    dome.setColorAt(0.35, leds[i].lighter(130));
    dome.setColorAt(1.0, leds[i].darker(150));
    p.setBrush(dome);
    p.drawEllipse(c, 2.4, 2.4);
  }

  // "SET" push button.
  const QPointF set(88.0, 38.0);
  p.setBrush(QColor(0x0e, 0x0f, 0x11));
  p.drawEllipse(set, 5.6, 5.6);
  QRadialGradient cap(set, 4.2, set + QPointF(-1.4, -1.6));
  cap.setColorAt(0.0, QColor(0xd0, 0xd4, 0xd8));
  cap.setColorAt(0.6, QColor(0x7a, 0x80, 0x86));
  cap.setColorAt(1.0, QColor(0x3a, 0x3e, 0x43));
  p.setBrush(cap);
  p.drawEllipse(set, 4.2, 4.2);
  p.setFont(UiFont(6.5, true));
  p.setPen(QColor(0xe4, 0xe8, 0xec));
  PaintText(p, QRectF(78, 24, 20, 8), Qt::AlignCenter, QStringLiteral("SET"));
  p.restore();
}

// Servo and receiver pin headers along the front edge of the top face:
// three rows (signal, +, -) by eight channels, pins standing up.
// Drawn after the top face, back row first, so nearer pins cover farther ones.
void PinHeaders(QPainter& p, const UnitGeometry& g) {
  p.save();
  const QPointF up(0, -2.0);  // height of the plastic carrier
  const QRectF carrier(5, 30, 73, 18);
  const QPolygonF base =
      g.top.map(Corners(carrier.width(), carrier.height()).translated(carrier.topLeft()));
  const QPolygonF raised = base.translated(up);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x08, 0x08, 0x09));
  p.drawPolygon(QPolygonF({base[3], base[2], raised[2], raised[3]}));  // front side
  p.drawPolygon(QPolygonF({base[2], base[1], raised[1], raised[2]}));  // right side
  p.setBrush(QColor(0x1d, 0x1e, 0x21));
  p.setPen(QPen(QColor(0x3a, 0x3c, 0x40), 0.6));
  p.drawPolygon(raised);

  const QPointF pin_height(0, -2.8);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 8; ++col) {
      const QPointF foot = g.top.map(QPointF(10.0 + col * 9.0, 34.0 + row * 5.5)) + up;
      const QPointF tip = foot + pin_height;
      p.setPen(QPen(QColor(0x9c, 0x7a, 0x22), 1.5, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(foot, tip);
      p.setPen(QPen(QColor(0xe6, 0xc6, 0x62), 0.6, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(foot + QPointF(-0.35, 0), tip + QPointF(-0.35, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xfa, 0xe2, 0x8c));
      p.drawRect(QRectF(tip.x() - 0.9, tip.y() - 0.6, 1.8, 1.2));
    }
  }
  p.restore();
}

}  // namespace

void DrawUnit(QPainter& p, QSizeF) {
  const UnitGeometry g = Geometry();
  UnitShadow(p);
  UnitSides(p, g);
  UsbSocket(p, g);
  TopFace(p, g);
  PinHeaders(p, g);
}

UnitLayout UnitDrawingLayout() {
  const UnitGeometry g = Geometry();
  return {g.top, g.front_left, kAlongLength};
}

}  // namespace velm::pictures
