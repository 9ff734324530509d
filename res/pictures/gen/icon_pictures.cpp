// Window icons, each drawn at two sizes:
//   ":/ICON/157.png"  32 x 32  main window icon      ":/ICON/157_48.png"  48 x 48
//   ":/ICON/128.png"  32 x 32  About box icon         ":/ICON/128_48.png"  48 x 48
// and the desktop's application icon at the icon theme's sizes
// (HICOLOR/16 ... HICOLOR/256; installed, not compiled into the resources),
// and the skin's drop-down arrow.
// All are one drawing: the rotor-head emblem with the "V" on steel blue, so
// the About box shows the icon the desktop shows.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "catalogue.h"
#include "paint_kit.h"

namespace velm::pictures {

namespace {

struct EmblemColours {
  QColor light;  // disc centre
  QColor dark;   // disc edge
};

// Drawn in a 100 x 100 frame scaled to the icon.
void Emblem(QPainter& p, QSizeF size, const EmblemColours& colours) {
  p.save();
  p.scale(size.width() / 100.0, size.height() / 100.0);

  // Metal ring.
  QLinearGradient ring(QPointF(10, 4), QPointF(90, 96));
  ring.setColorAt(0.0, QColor(0xf4, 0xf6, 0xf8));
  ring.setColorAt(0.5, QColor(0x9a, 0xa0, 0xa8));
  ring.setColorAt(1.0, QColor(0x4a, 0x4f, 0x56));
  p.setPen(QPen(QColor(0x1a, 0x1c, 0x20), 2.0));
  p.setBrush(ring);
  p.drawEllipse(QRectF(2, 2, 96, 96));

  // Disc.
  QRadialGradient disc(QPointF(50, 50), 42, QPointF(40, 36));
  disc.setColorAt(0.0, colours.light);
  disc.setColorAt(1.0, colours.dark);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1.5));
  p.setBrush(disc);
  p.drawEllipse(QRectF(11, 11, 78, 78));

  // Rotor head seen from above: two blades through the hub, tips reaching
  // the ring, and the path of the blade tips.
  p.save();
  p.translate(50, 50);
  p.rotate(-28);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 70), 2.5));
  p.drawEllipse(QPointF(0, 0), 34, 34);
  QPainterPath blade;
  blade.moveTo(5, -6);
  blade.lineTo(36, -4.5);
  blade.quadTo(40, 0, 36, 4.5);
  blade.lineTo(5, 6);
  blade.closeSubpath();
  QLinearGradient sheen(QPointF(0, -6), QPointF(0, 6));
  sheen.setColorAt(0.0, QColor(255, 255, 255, 200));
  sheen.setColorAt(1.0, QColor(255, 255, 255, 90));
  p.setPen(QPen(QColor(0, 0, 0, 90), 1.0));
  p.setBrush(sheen);
  p.drawPath(blade);
  p.rotate(180);
  p.drawPath(blade);
  p.restore();

  // The "V", with the hub where its strokes meet.
  QPainterPath v;
  v.moveTo(27, 25);
  v.lineTo(40, 25);
  v.lineTo(50, 55);
  v.lineTo(60, 25);
  v.lineTo(73, 25);
  v.lineTo(56, 75);
  v.lineTo(44, 75);
  v.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 0, 150), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(v.translated(1.5, 2.0));
  QLinearGradient face(QPointF(0, 24), QPointF(0, 76));
  face.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
  face.setColorAt(1.0, QColor(0xd8, 0xe0, 0xea));
  p.setPen(QPen(QColor(0x10, 0x14, 0x1a), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(face);
  p.drawPath(v);
  p.restore();
}

// The application's icon, `pixels` square, as picture `kind`/`name`.
Picture AppIcon(const QString& kind, const QString& name, int pixels) {
  const EmblemColours blue{QColor(0x4f, 0x86, 0xc6), QColor(0x0f, 0x27, 0x48)};
  return Drawn(kind, name, QSize(pixels, pixels),
               [blue](QPainter& p, QSizeF s) { Emblem(p, s, blue); });
}

}  // namespace

// The arrow of a drop-down list, for the skin: a small solid triangle, at
// the screen's pixels ("combo_arrow") and at twice them ("combo_arrow@2x").
Picture ComboArrow(const QString& name, int scale, QColor colour) {
  const QSize size(9 * scale, 6 * scale);
  return {QStringLiteral("ICON"), name, size, [size, scale, colour] {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(8.5, 0.5), QPointF(4.5, 5.5)}));
            return image;
          }};
}

PictureSet IconPictures() {
  const QString icon = QStringLiteral("ICON");
  const QColor enabled(0x1d, 0x3f, 0x66);
  const QColor disabled(0x9a, 0xa5, 0xb1);
  return {AppIcon(icon, QStringLiteral("128"), 32),
          AppIcon(icon, QStringLiteral("128_48"), 48),
          AppIcon(icon, QStringLiteral("157"), 32),
          AppIcon(icon, QStringLiteral("157_48"), 48),
          ComboArrow(QStringLiteral("combo_arrow"), 1, enabled),
          ComboArrow(QStringLiteral("combo_arrow@2x"), 2, enabled),
          ComboArrow(QStringLiteral("combo_arrow_off"), 1, disabled),
          ComboArrow(QStringLiteral("combo_arrow_off@2x"), 2, disabled)};
}

PictureSet AppIconPictures() {
  PictureSet set;
  for (const int pixels : {16, 32, 48, 64, 128, 256}) {
    set.push_back(AppIcon(QStringLiteral("HICOLOR"), QString::number(pixels), pixels));
  }
  return set;
}

}  // namespace velm::pictures
