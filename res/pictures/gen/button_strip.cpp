/*
 * Builds four-frame button strips from one face-drawing function. The face is drawn once in the
 * normal tone. The hover frame lightens that drawing. The pressed frame darkens it, adds a shadow
 * at the top and moves it one pixel. The face is then drawn again in the selected tone. All
 * drawing is put off in a lambda held by the returned Picture and runs only when that lambda is
 * called. ButtonBody is a shared body painter that face functions can use.
 */
#include "button_strip.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "paint_kit.h"

namespace velm::pictures {

namespace {

// Amounts passed to Lightened and Darkened for the hover and pressed frames.
constexpr qreal kHoverLight = 0.2;
constexpr qreal kPressedDark = 0.14;

QImage Face(QSize frame, const FaceFn& face, const FaceTone& tone) {
  QImage image = NewCanvas(frame);
  QPainter painter(&image);
  Smooth(painter);
  face(painter, QSizeF(frame), tone);
  return image;
}

// Darker, with a shadow falling in from the top edge as if pushed in, and
// moved one pixel right and down.
QImage Pressed(const QImage& normal) {
  QImage image = Darkened(normal, kPressedDark);
  QPainter painter(&image);
  // SourceAtop paints the shadow only where the button already has pixels, so the transparent
  // margin stays clear.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  const QSizeF size = image.deviceIndependentSize();
  // The shadow fades from dark at the top edge to clear at 35% of the height.
  QLinearGradient inset(QPointF(0, 0), QPointF(0, size.height() * 0.35));
  inset.setColorAt(0.0, QColor(0, 0, 0, 110));
  inset.setColorAt(1.0, QColor(0, 0, 0, 0));
  painter.fillRect(QRectF(QPointF(0, 0), size), inset);
  // Painting must finish before Shifted reads the image.
  painter.end();
  return Shifted(image, 1, 1);
}

}  // namespace

FaceTone NormalTone() {
  return {QColor(0x6a, 0x97, 0xc8), QColor(0x1f, 0x43, 0x6e), QColor(0x12, 0x2a, 0x47),
          QColor(0xf4, 0xf8, 0xfc), QColor(0x0c, 0x1d, 0x33)};
}

FaceTone SelectedTone() {
  return {QColor(0xee, 0x72, 0x64), QColor(0x9c, 0x17, 0x14), QColor(0x5e, 0x0b, 0x09),
          QColor(0xff, 0xf6, 0xf2), QColor(0x4a, 0x06, 0x05)};
}

Picture ButtonStrip(const QString& name, QSize frame, FaceFn face) {
  // For example, a 40×24 frame gives a 160×24 strip.
  const QSize size(frame.width() * 4, frame.height());
  // The final 4 is the frame count, which the contact sheet uses to cut the strip back into
  // frames.
  return Picture{QStringLiteral("PNG"), name, size,
                 [frame, size, face] {
                   const QImage normal = Face(frame, face, NormalTone());
                   const std::array<QImage, 4> frames = {normal, Lightened(normal, kHoverLight),
                                                         Pressed(normal),
                                                         Face(frame, face, SelectedTone())};
                   QImage strip = NewCanvas(size);
                   QPainter painter(&strip);
                   // Source mode copies each frame's pixels, alpha included, instead of blending
                   // them onto the blank strip.
                   painter.setCompositionMode(QPainter::CompositionMode_Source);
                   for (int i = 0; i < 4; ++i) {
                     painter.drawImage(QPoint(i * frame.width(), 0), frames[i]);
                   }
                   return strip;
                 },
                 4};
}

void ButtonBody(QPainter& painter, QSizeF frame, const FaceTone& tone, qreal radius) {
  painter.save();
  // The half-pixel insets put the 1-pixel outline on pixel centres. The extra pixel at the right
  // and bottom leaves room for the pressed shift: a 40×24 frame gives a body from (1.5, 1.5) to
  // (37.5, 21.5).
  const QRectF body = QRectF(QPointF(0, 0), frame).adjusted(1.5, 1.5, -2.5, -2.5);

  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  fill.setColorAt(0.0, tone.top);
  fill.setColorAt(1.0, tone.bottom);
  painter.setPen(QPen(tone.edge, 1.0));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, radius, radius);

  // Bevel: a light line just inside the outline, stronger at the top.
  QLinearGradient bevel(body.topLeft(), body.bottomLeft());
  bevel.setColorAt(0.0, QColor(255, 255, 255, 150));
  bevel.setColorAt(0.5, QColor(255, 255, 255, 30));
  bevel.setColorAt(1.0, QColor(255, 255, 255, 60));
  painter.setPen(QPen(QBrush(bevel), 1.0));
  painter.setBrush(Qt::NoBrush);
  // The bevel is inset by one pixel, and its radius is one smaller, so it follows the outline's
  // curve.
  painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);

  // Gloss over the upper part.
  const QRectF upper = body.adjusted(2, 2, -2, -body.height() * 0.5);
  QLinearGradient gloss(upper.topLeft(), upper.bottomLeft());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 80));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawRoundedRect(upper, radius - 2, radius - 2);
  painter.restore();
}

}  // namespace velm::pictures
