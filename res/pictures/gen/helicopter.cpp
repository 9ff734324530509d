#include "helicopter.h"

#include <QPainterPath>
#include <QPolygonF>

namespace velm::pictures {

namespace {

// The drawing is made in a frame 112 units long (x -64..48), origin at the
// rotor hub, y down; the fuselage centre is at (-6, 19).
constexpr qreal kUnitsLong = 112.0;
const QPointF kFuselageCentre(-6.0, 19.0);

QPainterPath Fuselage() {
  QPainterPath p;
  p.moveTo(-17, 15);
  p.cubicTo(-12, 6, 8, 5, 18, 11);    // roof and canopy
  p.cubicTo(27, 16, 30, 24, 24, 28);  // nose
  p.cubicTo(18, 31, 0, 31, -10, 29);  // belly
  p.cubicTo(-16, 28, -19, 21, -17, 15);
  p.closeSubpath();
  return p;
}

QPainterPath Canopy() {
  QPainterPath p;
  p.moveTo(8, 10);
  p.cubicTo(14, 10, 20, 13, 23, 17);
  p.cubicTo(25, 20, 24, 22, 20, 22);
  p.lineTo(9, 21);
  p.cubicTo(6, 21, 5, 12, 8, 10);
  p.closeSubpath();
  return p;
}

QPainterPath TailBoomAndFin() {
  QPainterPath p;
  p.moveTo(-14, 15);
  p.lineTo(-56, 16.5);
  p.lineTo(-61, 5);  // fin, top
  p.lineTo(-65, 5);
  p.lineTo(-62, 20);  // fin, bottom
  p.lineTo(-14, 23);
  p.closeSubpath();
  return p;
}

}  // namespace

void Helicopter(QPainter& painter, QPointF centre, qreal length, qreal attitude_deg,
                const HeliLook& look) {
  painter.save();
  painter.setTransform(HelicopterFrame(centre, length, attitude_deg), true);
  const qreal scale = length / kUnitsLong;

  const qreal hair = 1.0 / scale;  // one screen pixel in drawing units

  // Rotor disc, then the blade seen edge-on.
  painter.setPen(Qt::NoPen);
  painter.setBrush(look.disc);
  painter.drawEllipse(QRectF(-48, -3.5, 96, 7));
  painter.setPen(QPen(look.ink, 3.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(-46, 0), QPointF(46, 0));

  // Mast and rotor head.
  painter.setPen(QPen(look.ink, 3.0, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(0, 0), QPointF(0, 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(look.ink);
  painter.drawEllipse(QPointF(0, 0), 3.2, 3.2);

  // Tail rotor disc and hub.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(look.ink, 1.6 * hair + 0.6));
  painter.drawEllipse(QPointF(-61, 11), 7.5, 7.5);

  painter.setPen(Qt::NoPen);
  painter.setBrush(look.ink);
  painter.drawPath(TailBoomAndFin());
  painter.drawEllipse(QPointF(-61, 11), 2.4, 2.4);
  painter.drawPath(Fuselage());
  painter.setBrush(look.window);
  painter.drawPath(Canopy());

  // Skids: two struts and a bar turned up at the front.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(look.ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(-8, 29), QPointF(-11, 37));
  painter.drawLine(QPointF(12, 30), QPointF(15, 37));
  QPainterPath skid;
  skid.moveTo(-20, 37);
  skid.lineTo(21, 37);
  skid.quadTo(27, 37, 28, 33);
  painter.drawPath(skid);
  painter.restore();
}

QTransform HelicopterFrame(QPointF centre, qreal length, qreal attitude_deg) {
  QTransform frame;
  frame.translate(centre.x(), centre.y());
  frame.rotate(attitude_deg);
  const qreal scale = length / kUnitsLong;
  frame.scale(scale, scale);
  frame.translate(-kFuselageCentre.x(), -kFuselageCentre.y());
  return frame;
}

HeliLook LookOn(const FaceTone& tone) {
  QColor window = tone.shade;
  window.setAlpha(200);
  QColor disc = tone.ink;
  disc.setAlpha(55);
  return {tone.ink, window, disc};
}

}  // namespace velm::pictures
