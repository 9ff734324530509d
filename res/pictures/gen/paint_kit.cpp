/*
 * Implements the shared drawing helpers behind the picture sets. A file-wide draw scale is read by
 * NewCanvas, so SetDrawScale must run before any picture renders. Drawn wraps a paint function in
 * a deferred render that makes a canvas, turns on smoothing and paints in picture units. The tone
 * changes all go through MapChannels, which edits straight ARGB values and hands back a
 * premultiplied image like the canvases.
 */
#include "paint_kit.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "words.h"

namespace velm::pictures {

namespace {

// Both families go to QFont in this order, and UiFontInstalled reports whether either one is
// present.
const char* const kPrimaryFont = "WenQuanYi Micro Hei";
const char* const kFallbackFont = "WenQuanYi Zen Hei";

// Read by NewCanvas when a canvas is made, not when a Picture is built.
int drawScale = 1;

// Applies `shift` to each colour channel of every pixel, alpha kept.
template <typename Fn>
QImage MapChannels(const QImage& image, Fn shift) {
  // Straight ARGB gives shift unpremultiplied channel values, so a half-transparent pixel is
  // lightened by its true colour and not by its alpha-scaled one.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(shift(qRed(p)), shift(qGreen(p)), shift(qBlue(p)), qAlpha(p));
    }
  }
  // Back to premultiplied to match the canvases, with the source's pixel ratio kept so the result
  // has the same logical size.
  out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(image.devicePixelRatio());
  return out;
}

// Clamps to 0..255 and then rounds: 300.2 gives 255, -3 gives 0, 127.5 gives 128.
int Clamp(double v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

}  // namespace

void SetDrawScale(int scale) {
  drawScale = scale;
}

int DrawScale() {
  return drawScale;
}

QImage NewCanvas(QSize size) {
  QImage image(size * drawScale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(drawScale);
  image.fill(Qt::transparent);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
}

Picture Drawn(const QString& kind, const QString& name, QSize size, PaintFn paint) {
  // size and paint are captured by value and nothing is drawn until render runs. At scale 2, a
  // 40×30 picture becomes an 80×60 image, and paint still sees QSizeF(40, 30).
  return Picture{kind, name, size, [size, paint] {
                   QImage image = NewCanvas(size);
                   QPainter painter(&image);
                   Smooth(painter);
                   paint(painter, QSizeF(size));
                   painter.end();
                   return image;
                 }};
}

QFont UiFont(qreal pixel_size, bool bold) {
  QFont font;
  font.setFamilies({QString::fromLatin1(kPrimaryFont), QString::fromLatin1(kFallbackFont)});
  // Pixel sizes are whole numbers, so 10.5 becomes 11.
  font.setPixelSize(static_cast<int>(std::lround(pixel_size)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

bool UiFontInstalled() {
  const QStringList families = QFontDatabase::families();
  return families.contains(QString::fromLatin1(kPrimaryFont)) ||
         families.contains(QString::fromLatin1(kFallbackFont));
}

void ShadowedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& ink, const QColor& shadow) {
  painter.save();
  painter.setFont(font);
  painter.setPen(shadow);
  // The shadow goes first, one unit down, so the ink drawn over it covers where they overlap.
  PaintText(painter, box.translated(0, 1), Qt::AlignCenter, text);
  painter.setPen(ink);
  PaintText(painter, box, Qt::AlignCenter, text);
  painter.restore();
}

void GlossyLamp(QPainter& painter, const QRectF& box, const QColor& colour) {
  painter.save();
  // d is the shorter side less one, so the lamp stays round and centred in a box that is not
  // square: a 24×30 box gives d = 23.
  const qreal d = std::min(box.width(), box.height()) - 1.0;
  const QRectF outer(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
  const QPointF c = outer.center();

  // Bezel: dark metal ring, lit from the top left.
  QLinearGradient bezel(outer.topLeft(), outer.bottomRight());
  bezel.setColorAt(0.0, QColor(0xb8, 0xbc, 0xc2));
  bezel.setColorAt(0.5, QColor(0x55, 0x5a, 0x61));
  bezel.setColorAt(1.0, QColor(0x1c, 0x1e, 0x22));
  painter.setPen(QPen(QColor(0x10, 0x10, 0x12, 200), 1.0));
  painter.setBrush(bezel);
  painter.drawEllipse(outer);

  // Lens: bright core off-centre towards the light, deep edge.
  const qreal ring = std::max(2.0, d * 0.11);
  const QRectF lens = outer.adjusted(ring, ring, -ring, -ring);
  QRadialGradient glow(c, lens.width() / 2,
                       c + QPointF(-lens.width() * 0.15, -lens.height() * 0.18));
  glow.setColorAt(0.0, colour.lighter(175));
  glow.setColorAt(0.45, colour);
  glow.setColorAt(1.0, colour.darker(260));
  painter.setPen(QPen(colour.darker(320), 0.8));
  painter.setBrush(glow);
  painter.drawEllipse(lens);

  // Reflection of the light source in the upper half of the dome.
  const QRectF shine(lens.left() + lens.width() * 0.2, lens.top() + lens.height() * 0.07,
                     lens.width() * 0.6, lens.height() * 0.42);
  QLinearGradient gloss(shine.topLeft(), shine.bottomLeft());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 215));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawEllipse(shine);

  // Faint light thrown back at the bottom rim.
  QPainterPath rim;
  // From 200° to 340° counter-clockwise in Qt's arc angles is the band round 270°, across the
  // bottom of the lens.
  rim.arcMoveTo(lens.adjusted(1.5, 1.5, -1.5, -1.5), 200);
  rim.arcTo(lens.adjusted(1.5, 1.5, -1.5, -1.5), 200, 140);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 70), 1.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(rim);
  painter.restore();
}

void ArcArrow(QPainter& painter, QPointF centre, qreal radius, qreal start_deg, qreal span_deg,
              const QPen& pen, qreal head) {
  painter.save();
  const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  arc.arcMoveTo(circle, start_deg);
  arc.arcTo(circle, start_deg, span_deg);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen);
  painter.drawPath(arc);

  // Head at the end, pointing along the direction of travel.
  const qreal end = (start_deg + span_deg) * std::numbers::pi / 180.0;
  // The sine is subtracted because screen y points down. With start 0 and span 90, the tip lands
  // straight above the centre.
  const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
  const qreal sign = span_deg >= 0 ? 1.0 : -1.0;
  // Tangent of a counter-clockwise screen arc at angle a is (-sin a, -cos a).
  const QPointF dir(-std::sin(end) * sign, -std::cos(end) * sign);
  const QPointF normal(-dir.y(), dir.x());
  QPolygonF arrow;
  // The triangle's tip is 0.6·head past the arc's end and its base 0.6·head behind it. With head =
  // 10, the head is 12 long and 12 wide.
  arrow << tip + dir * head * 0.6 << tip - dir * head * 0.6 + normal * head * 0.6
        << tip - dir * head * 0.6 - normal * head * 0.6;
  painter.setPen(Qt::NoPen);
  painter.setBrush(pen.color());
  painter.drawPolygon(arrow);
  painter.restore();
}

QImage Lightened(const QImage& image, qreal amount) {
  // v = 100 with amount 0.5 gives 100 + 155·0.5 = 177.5, which becomes 178.
  return MapChannels(image, [amount](int v) { return Clamp(v + (255 - v) * amount); });
}

QImage Darkened(const QImage& image, qreal amount) {
  // v = 200 with amount 0.25 gives 150.
  return MapChannels(image, [amount](int v) { return Clamp(v * (1.0 - amount)); });
}

QImage Shifted(const QImage& image, int dx, int dy) {
  QImage out = NewCanvas(image.deviceIndependentSize().toSize());
  QPainter painter(&out);
  // Source mode copies the source's pixels, alpha included, instead of blending them. Uncovered
  // areas keep the canvas's transparent fill, and dx, dy are in logical units.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(dx, dy), image);
  return out;
}

}  // namespace velm::pictures
