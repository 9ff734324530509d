// Windows larger than the screen they are on: the form scrolls inside a
// window that fits the screen's available area. On a screen that holds the
// window nothing changes.
#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QDialog;
class QPainter;
class QScrollArea;
class QWidget;

namespace velm {

// The available area of the window's screen, or an empty rectangle where
// there is no real screen to fit (the offscreen platform's stand-in of
// 800 x 600, where whole windows are pictured).
QRect AvailableArea(const QWidget* window);
// Makes AvailableArea answer `area` for every window (nullopt: the screens
// again), so that a small screen can be tried where there is none.
void OverrideAvailableArea(std::optional<QRect> area);

// The size a window of `wanted` (without its title bar and borders,
// `decoration`) may have in `available`: `wanted` where it fits, else as much
// of it as fits. An empty `available` holds anything.
QSize FittedSize(QSize wanted, QSize decoration, const QRect& available);

// Moves a window whose frame of `frameSize` would reach past `available`
// back inside it.
void KeepInside(QWidget* window, QSize frameSize, const QRect& available);

// A fixed-size dialog that does not fit `available` gets its controls into a
// scroll area and the size that fits; one that fits is left alone. What the
// dialog paints on itself beneath its controls goes to `paintBeneath`, which
// the scrolled page then calls, so that it scrolls with them. Returns the
// scroll area, or null.
QScrollArea* FitDialogToScreen(QDialog* dialog, const QRect& available,
                               std::function<void(QPainter&)> paintBeneath = {});

}  // namespace velm
