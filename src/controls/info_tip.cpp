#include "controls/info_tip.h"

#include <QEvent>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPolygon>
#include <QWindow>
#include <algorithm>

namespace velm {

namespace {

constexpr int kTextLeft = 12;
constexpr int kTextTop = 10;
constexpr int kIconGap = 5;
constexpr int kPointerDrop = 25;  // window height below the body

// The part of `region` at least `k` pixels inside its edge.
QRegion Shrunk(const QRegion& region, int k) {
  return region & region.translated(k, 0) & region.translated(-k, 0) & region.translated(0, k) &
         region.translated(0, -k);
}

void Fill(QPainter& painter, const QRegion& region, const QColor& colour) {
  for (const QRect& r : region) painter.fillRect(r, colour);
}

// Watches the owner's top-level window and hands every event of it to the
// tip. The window exists only once the owner has been shown, so the filter
// also watches the owner for that.
class RelayFilter : public QObject {
 public:
  RelayFilter(InfoTip* tip, QWidget* owner) : QObject(tip), tip_(tip), owner_(owner) {
    owner->installEventFilter(this);
    Attach();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == owner_) {
      if (event->type() == QEvent::Show) Attach();
    } else {
      tip_->RelayEvent(watched, event);
    }
    return false;
  }

 private:
  void Attach() {
    QWindow* window = owner_ ? owner_->window()->windowHandle() : nullptr;
    if (!window || window == window_) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    window->installEventFilter(this);
  }

  InfoTip* tip_;
  QPointer<QWidget> owner_;
  QPointer<QWindow> window_;
};

}  // namespace

InfoTip::InfoTip()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint),
      showTimer_(new QTimer(this)),
      watchTimer_(new QTimer(this)) {
  showTimer_->setSingleShot(true);
  showTimer_->setInterval(kShowDelayMs);
  connect(showTimer_, &QTimer::timeout, this, [this] { ShowNow(); });
  watchTimer_->setInterval(kWatchMs);
  connect(watchTimer_, &QTimer::timeout, this, [this] { Watch(); });
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // Moves over the balloon itself (it sits under the cursor's corner) are
  // relayed like moves over the owner.
  setMouseTracking(true);
}

void InfoTip::Create(QWidget* parent) {
  setParent(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  font_ = QApplication::font();
  hide();
}

void InfoTip::AddTool(QWidget* control, const QString& text, const QPixmap* icon) {
  if (!control) return;
  if (!tools_.contains(control)) {
    connect(control, &QObject::destroyed, this, [this, control] { tools_.remove(control); });
  }
  tools_.insert(control, Tool{text, icon ? *icon : QPixmap()});
  // Qt reports moves without a pressed button only to widgets that track the
  // mouse; an owner that filters its controls' events needs them.
  control->setMouseTracking(true);
}

void InfoTip::InstallRelay(QWidget* owner) {
  if (owner) new RelayFilter(this, owner);
}

void InfoTip::RelayEvent(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove: {
      const QPoint p = QCursor::pos();
      if (p == display_point_) return;
      if (QWidget* control = ToolAt(p)) {
        const Tool tool = tools_.value(control);
        text_ = tool.text;
        display_point_ = p;
        SetIcon(tool.icon.isNull() ? nullptr : &tool.icon);
        Show(text_, &p);
      }
      // Still elsewhere: no attached control under the cursor.
      if (p != display_point_) HideTip();
      return;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto button = static_cast<QMouseEvent*>(event)->button();
      if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton)
        HideTip();
      return;
    }
    default:
      return;
  }
}

void InfoTip::Show(const QString& text, const QPoint* point) {
  display_point_ = point ? *point : QCursor::pos();
  text_ = text;
  showTimer_->start();
}

void InfoTip::SetIcon(const QPixmap* icon) {
  icon_ = icon ? *icon : QPixmap();
  icon_size_ = icon_.isNull() ? QSize(0, 0) : icon_.deviceIndependentSize().toSize();
  if (!icon_.isNull() && isVisible()) repaint();
}

QStringList InfoTip::Lines(const QString& text) {
  QString unified = text;
  unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return unified.split(QLatin1Char('\n'));
}

QSize InfoTip::BodySize() const {
  const QFontMetrics metrics(font_);
  const QStringList lines = Lines(text_);
  int text_width = 0;
  for (const QString& line : lines)
    text_width = std::max(text_width, metrics.horizontalAdvance(line));
  const int text_height = static_cast<int>(lines.size()) * metrics.height();
  int width = text_width + 2 * kTextLeft;
  if (!icon_.isNull()) width += icon_size_.width() + kIconGap;
  const int height = std::max(text_height + 2 * kTextTop, icon_size_.height());
  return {width, height};
}

QRegion InfoTip::Shape(QSize body) {
  const int w = body.width();
  const int h = body.height();
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(0, 0, w, h), 6, 5);
  const QRegion bodyRegion(rounded.toFillPolygon().toPolygon());
  const QPolygon pointer({QPoint(w - 12, h - 10), QPoint(w - 12, h + 15), QPoint(w - 37, h - 10)});
  return bodyRegion | QRegion(pointer);
}

QRect InfoTip::WindowRect(QSize body, QPoint point) {
  const int w = body.width();
  const int h = body.height() + kPointerDrop;
  return {point.x() - w + 12, point.y() - h + 10, w, h};
}

QWidget* InfoTip::ToolAt(QPoint global) const {
  QWidget* widget = QApplication::widgetAt(global);
  if (widget && widget->window() == this) {
    // Over the balloon itself is no control; outside its shape the window
    // below shows through.
    if (mask().contains(mapFromGlobal(global))) return nullptr;
    widget = nullptr;
    if (QWidget* owner = parentWidget()) {
      QWidget* top = owner->window();
      const QPoint local = top->mapFromGlobal(global);
      if (top->isVisible() && top->rect().contains(local)) {
        widget = top->childAt(local);
        if (!widget) widget = top;
      }
    }
  }
  // The nearest enabled attached control at or above the widget found, so
  // the parts of a compound control (a spin box's edit field) count as it.
  for (; widget; widget = widget->parentWidget()) {
    if (widget->isEnabled() && tools_.contains(widget)) return widget;
    if (widget->isWindow()) break;
  }
  return nullptr;
}

void InfoTip::HideTip() {
  // A pending show is dropped too: the tip only ever appears for the control
  // the mouse rests on.
  showTimer_->stop();
  watchTimer_->stop();
  hide();
}

void InfoTip::ShowNow() {
  showTimer_->stop();
  body_ = BodySize();
  setMask(Shape(body_));
  setGeometry(WindowRect(body_, display_point_));
  raise();
  show();
  update();
  watchTimer_->start();
}

void InfoTip::Watch() {
  // The cursor has moved on since the tip was placed.
  if (QCursor::pos() != display_point_) HideTip();
}

bool InfoTip::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      RelayEvent(this, event);
      break;
    case QEvent::LanguageChange:
      // Its owner gives every control its text in the new language; a
      // balloon in the old one goes.
      HideTip();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void InfoTip::paintEvent(QPaintEvent*) {
  if (!body_.isValid()) return;
  QPainter painter(this);
  const QRegion shape = Shape(body_);
  Fill(painter, shape, QColor(255, 255, 0));
  // A 3-pixel frame in the scroll-bar colour whose outermost pixel is then
  // drawn over in the window-text colour.
  Fill(painter, shape - Shrunk(shape, 3), palette().color(QPalette::Mid));
  Fill(painter, shape - Shrunk(shape, 1), palette().color(QPalette::WindowText));

  const int left = kTextLeft + (icon_.isNull() ? 0 : icon_size_.width() + kIconGap);
  const QFontMetrics metrics(font_);
  painter.setFont(font_);
  painter.setPen(Qt::black);
  const QStringList lines = Lines(text_);
  for (int i = 0; i < lines.size(); ++i)
    painter.drawText(QPoint(left, kTextTop + i * metrics.height() + metrics.ascent()), lines[i]);
  if (!icon_.isNull()) painter.drawPixmap(QRect(QPoint(kTextLeft, kTextTop), icon_size_), icon_);
}

}  // namespace velm
