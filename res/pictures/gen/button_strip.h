// Four-frame button strips built from one base drawing of the button face:
// frame 0 normal, 1 hover (lighter), 2 pressed (darker, shifted one pixel
// right and down), 3 selected (the face drawn in the red tone). The frames lie
// side by side, so the strip is four frame widths wide.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>

#include "picture.h"

namespace velm::pictures {

// Colours of a button face.
struct FaceTone {
  QColor top;     // body gradient, top
  QColor bottom;  // body gradient, bottom
  QColor edge;    // outline
  QColor ink;     // text and pictograms
  QColor shade;   // text shadow, recessed details
};

FaceTone NormalTone();    // steel blue
FaceTone SelectedTone();  // red

// Draws one face into a frame of `frame` size (origin at the frame's top left).
using FaceFn = std::function<void(QPainter&, QSizeF frame, const FaceTone&)>;

// The strip picture "PNG/<name>", four frames of `frame` size.
Picture ButtonStrip(const QString& name, QSize frame, FaceFn face);

// The rounded glossy body most buttons use: one pixel of transparent margin
// all round, so the pressed frame's shift is not cut off.
void ButtonBody(QPainter& painter, QSizeF frame, const FaceTone& tone, qreal radius);

}  // namespace velm::pictures
