// The advanced dialog's pictures: the question-mark help sign drawn over
// its two help labels, and the information balloon of its tips.
#include <QPainterPath>
#include <QRadialGradient>

#include "catalogue.h"
#include "paint_kit.h"
#include "words.h"

namespace velm::pictures {
namespace {

// A round blue sign with a white question mark, on a soft shadow.
void HelpSign(QPainter& p, QSizeF size) {
  Smooth(p);
  const QRectF disc(1.5, 1.5, size.width() - 3, size.width() - 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));
  p.drawEllipse(QRectF(disc.left() + 0.5, size.height() - 6, disc.width() - 1, 4.5));
  QRadialGradient face(disc.center() - QPointF(4, 5), disc.width() * 0.75);
  face.setColorAt(0.0, QColor(0x8c, 0xc4, 0xff));
  face.setColorAt(0.6, QColor(0x2a, 0x7a, 0xd8));
  face.setColorAt(1.0, QColor(0x16, 0x4e, 0x9c));
  p.setPen(QPen(QColor(0x10, 0x3a, 0x78), 1.0));
  p.setBrush(face);
  p.drawEllipse(disc);
  p.setPen(QColor(255, 255, 255));
  p.setFont(UiFont(disc.height() * 0.72, true));
  PaintText(p, disc.adjusted(0, -1, 0, 0), Qt::AlignCenter, QStringLiteral("?"));
}

// A small speech balloon with an "i".
void InfoBalloon(QPainter& p, QSizeF) {
  Smooth(p);
  QPainterPath balloon;
  balloon.addRoundedRect(QRectF(0.5, 0.5, 15, 11.5), 3, 3);
  QPainterPath tail;
  tail.moveTo(3.5, 11.0);
  tail.lineTo(3.0, 15.5);
  tail.lineTo(7.5, 11.0);
  tail.closeSubpath();
  p.setPen(QPen(QColor(0x1c, 0x4a, 0x8c), 1.0));
  p.setBrush(QColor(0xff, 0xf6, 0xc8));
  p.drawPath(balloon.united(tail));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1c, 0x4a, 0x8c));
  p.drawEllipse(QPointF(8, 3.6), 1.3, 1.3);
  p.drawRoundedRect(QRectF(7.0, 5.6, 2.0, 5.2), 0.6, 0.6);
}

}  // namespace

PictureSet AdvancedPictures() {
  PictureSet set;
  set.push_back(Drawn(QStringLiteral("PNG"), QStringLiteral("262"), QSize(30, 33), HelpSign));
  set.push_back(Drawn(QStringLiteral("ICON"), QStringLiteral("255"), QSize(16, 16), InfoBalloon));
  return set;
}

}  // namespace velm::pictures
