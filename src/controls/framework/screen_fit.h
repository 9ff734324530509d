// Windows larger than the screen they are on: the form scrolls inside a
// window that fits the screen's available area. On a screen that holds the
// window nothing changes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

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

// What `wanted` needs so that a form of that size can scroll in a window
// fitted to `available`: the width of a scroll bar (`barExtent`) more where
// it has to scroll down, the height of one more where it has to scroll
// across. A form that only scrolls down keeps its full width.
QSize RoomForScrollBars(QSize wanted, QSize decoration, const QRect& available, int barExtent);

// Where a frame of `frameSize` at `at` goes so as not to reach past `area`
// (its top left stays inside when it is the larger).
QPoint ClampInto(QPoint at, QSize frameSize, const QRect& area);

// Moves a window whose frame of `frameSize` would reach past `available`
// back inside it.
void KeepInside(QWidget* window, QSize frameSize, const QRect& available);

// Where a window of `size` whose top left was at `pos` goes so that it is on
// a screen: unchanged when its title bar strip lies on one of the
// `screens` (their available areas), else moved onto the screen it overlaps
// most (the first when it overlaps none) and kept inside it as far as its
// size allows.
QPoint PlaceOnScreens(const QPoint& pos, const QSize& size, const std::vector<QRect>& screens);

// A fixed-size dialog that does not fit `available` gets its controls into a
// scroll area and the size that fits; one that fits is left alone. What the
// dialog paints on itself beneath its controls goes to `paintBeneath`, which
// the scrolled page then calls, so that it scrolls with them. Returns the
// scroll area, or null.
QScrollArea* FitDialogToScreen(QDialog* dialog, const QRect& available,
                               std::function<void(QPainter&)> paintBeneath = {});

}  // namespace velm
