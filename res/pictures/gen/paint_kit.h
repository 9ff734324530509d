// Drawing helpers shared by the picture sets: canvases, fonts, lamps, arrows
// and whole-image tone changes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

#include "picture.h"

namespace velm::pictures {

using PaintFn = std::function<void(QPainter&, QSizeF)>;

// The scale pictures are drawn at: 1, or 2 for high-density screens. A
// canvas has `scale` times the pixels of its size and that device pixel
// ratio, so painters on it work in the picture's own units and only the
// pixels get finer. Set before rendering; 1 by default.
void SetDrawScale(int scale);
int DrawScale();

// A transparent canvas of `size` at the drawing scale (premultiplied ARGB).
QImage NewCanvas(QSize size);

// Turns on antialiasing for shapes, text and scaled images.
void Smooth(QPainter& painter);

// A picture painted by `paint` onto a transparent canvas of exactly `size`.
Picture Drawn(const QString& kind, const QString& name, QSize size, PaintFn paint);

// The user-interface font (Chinese and Latin) at a pixel size.
QFont UiFont(qreal pixel_size, bool bold = false);
bool UiFontInstalled();

// Text centred in `box` with a one-pixel drop shadow.
void ShadowedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& ink, const QColor& shadow);

// A round glossy indicator lamp filling `box`: metal bezel, coloured lens, highlight.
void GlossyLamp(QPainter& painter, const QRectF& box, const QColor& colour);

// A circular arc with an arrow head at its end; angles in degrees,
// counter-clockwise positive as in QPainter::drawArc.
void ArcArrow(QPainter& painter, QPointF centre, qreal radius, qreal start_deg, qreal span_deg,
              const QPen& pen, qreal head);

// Whole-image tone changes; alpha is kept.
QImage Lightened(const QImage& image, qreal amount);  // towards white by `amount` (0..1)
QImage Darkened(const QImage& image, qreal amount);   // towards black by `amount` (0..1)
QImage Shifted(const QImage& image, int dx, int dy);  // moved, uncovered pixels transparent

}  // namespace velm::pictures
