#include "controls/framework/screen_fit.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace velm {
namespace {

std::optional<QRect> g_overriddenArea;

long long Area(const QRect& r) {
  return r.isValid() ? 1LL * r.width() * r.height() : 0;
}

// The page a too-large dialog's controls move onto; it draws what the dialog
// drew beneath them.
class ScrolledPage : public QWidget {
 public:
  explicit ScrolledPage(std::function<void(QPainter&)> paint) : paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!paint_) return;
    QPainter painter(this);
    paint_(painter);
  }

 private:
  std::function<void(QPainter&)> paint_;
};

// Title bar and borders: the dialog's own once it is on the screen, else
// those of the window it opens over, which the desktop draws alike.
QSize Decoration(const QWidget* window) {
  QSize own = window->frameGeometry().size() - window->geometry().size();
  if (own != QSize(0, 0) || !window->parentWidget()) return own;
  const QWidget* owner = window->parentWidget()->window();
  return owner->frameGeometry().size() - owner->geometry().size();
}

// Fits a scrolled dialog again when it is shown, now that the desktop has
// said how large its title bar and borders are.
class RefitOnShow : public QObject {
 public:
  RefitOnShow(QDialog* dialog, QSize wanted, const QRect& available)
      : QObject(dialog), dialog_(dialog), wanted_(wanted), available_(available) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == dialog_ && event->type() == QEvent::Show) {
      const QSize decoration = Decoration(dialog_);
      const QSize fitted = FittedSize(wanted_, decoration, available_);
      if (fitted != dialog_->size()) dialog_->setFixedSize(fitted);
      KeepInside(dialog_, fitted + decoration, available_);
    }
    return false;
  }

 private:
  QDialog* dialog_;
  QSize wanted_;
  QRect available_;
};

}  // namespace

void OverrideAvailableArea(std::optional<QRect> area) {
  g_overriddenArea = area;
}

QRect AvailableArea(const QWidget* window) {
  if (g_overriddenArea) return *g_overriddenArea;
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return {};
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QSize FittedSize(QSize wanted, QSize decoration, const QRect& available) {
  if (available.isEmpty()) return wanted;
  const QSize room = available.size() - decoration;
  return wanted.boundedTo(room.expandedTo(QSize(1, 1)));
}

QSize RoomForScrollBars(QSize wanted, QSize decoration, const QRect& available, int barExtent) {
  const QSize tight = FittedSize(wanted, decoration, available);
  QSize roomy = wanted;
  if (tight.height() < wanted.height()) roomy.rwidth() += barExtent;
  if (tight.width() < wanted.width()) roomy.rheight() += barExtent;
  return roomy;
}

QPoint ClampInto(QPoint at, QSize frameSize, const QRect& area) {
  return {
      std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frameSize.width())),
      std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frameSize.height()))};
}

void KeepInside(QWidget* window, QSize frameSize, const QRect& available) {
  if (available.isEmpty()) return;
  const QPoint at = ClampInto(window->pos(), frameSize, available);
  if (at != window->pos()) window->move(at);
}

QPoint PlaceOnScreens(const QPoint& asked, const QSize& size, const std::vector<QRect>& screens) {
  if (screens.empty()) return asked;
  // Far beyond any screen is as good as far: the rectangles below then
  // cannot overflow.
  constexpr int kFar = 1 << 20;
  const QPoint pos(std::clamp(asked.x(), -kFar, kFar), std::clamp(asked.y(), -kFar, kFar));
  const QRect window(pos, size);
  // The title bar is what the pilot drags the window by: a strip of it must
  // be on a screen, not just a corner of the window.
  const QRect titleStrip(pos, QSize(size.width(), std::min(size.height(), 24)));
  for (const QRect& s : screens) {
    const QRect shared = s.intersected(titleStrip);
    if (shared.width() >= std::min(100, size.width()) && shared.height() >= titleStrip.height()) {
      return pos;
    }
  }
  const QRect* best = &screens.front();
  for (const QRect& s : screens) {
    if (Area(s.intersected(window)) > Area(best->intersected(window))) best = &s;
  }
  return ClampInto(pos, size, *best);
}

QScrollArea* FitDialogToScreen(QDialog* dialog, const QRect& available,
                               std::function<void(QPainter&)> paintBeneath) {
  const QSize wanted = dialog->size();
  const QSize decoration = Decoration(dialog);
  if (FittedSize(wanted, decoration, available) == wanted) return nullptr;
  // Room for the scroll bars, as far as the screen allows.
  const int bar = dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dialog);
  const QSize roomy = RoomForScrollBars(wanted, decoration, available, bar);
  const QSize fitted = FittedSize(roomy, decoration, available);

  // The controls keep their places on a page of the dialog's full size; the
  // page scrolls over the dialog's own background.
  auto* page = new ScrolledPage(std::move(paintBeneath));
  page->setObjectName(QStringLiteral("scrolledPage"));
  page->setFixedSize(wanted);
  std::vector<QWidget*> controls;
  for (QObject* child : dialog->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && !w->isWindow()) controls.push_back(w);
  }
  for (QWidget* w : controls) {
    const bool hidden = w->isHidden();
    const QRect at = w->geometry();
    w->setParent(page);
    w->setGeometry(at);
    if (!hidden) w->show();
  }
  auto* scroll = new QScrollArea(dialog);
  scroll->setObjectName(QStringLiteral("formScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(page);
  scroll->viewport()->setAutoFillBackground(false);
  page->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  dialog->setFixedSize(fitted);
  KeepInside(dialog, fitted + decoration, available);
  dialog->installEventFilter(new RefitOnShow(dialog, roomy, available));
  return scroll;
}

}  // namespace velm
