#include "controls/png_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "controls/png_resource.h"

namespace velm {

namespace {

// What screen readers learn of a picture button: a button that can be
// pressed, named by its accessible name or caption, and checked while it is
// the chosen one of its group.
class PngButtonAccessible : public QAccessibleWidget {
 public:
  explicit PngButtonAccessible(PngButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  static QAccessibleInterface* Create(const QString&, QObject* object) {
    auto* button = dynamic_cast<PngButton*>(object);
    return button ? new PngButtonAccessible(button) : nullptr;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->Selected() != 0;
    s.pressed = Button()->isDown();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return Button()->TipText().isEmpty() ? Button()->text() : Button()->TipText();
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      Button()->click();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  PngButton* Button() const { return static_cast<PngButton*>(widget()); }
};

}  // namespace

// The button paints no background: the picture is drawn over whatever the
// parent painted beneath, so its transparent parts show the skinned window.
PngButton::PngButton(QWidget* parent) : QPushButton(parent) {
  // Tab reaches the button as it does every other control; a click focuses
  // it too, without the frame.
  setFocusPolicy(Qt::StrongFocus);
  static const bool reported = [] {
    QAccessible::installFactory(&PngButtonAccessible::Create);
    return true;
  }();
  (void)reported;
}

void PngButton::SetImage(unsigned resourceId, const char* resourceType) {
  resourceId_ = resourceId;
  resourceType_ = resourceType;
  LoadStrip();
  if (!tip_taken_) {
    // The caption is never drawn; it only serves as the tip text.
    tip_taken_ = true;
    tip_text_ = text();
    setToolTip(tip_text_);
  }
}

void PngButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && resourceType_) {
    LoadStrip();
    // The form has given the caption in the new language by now.
    tip_text_ = text();
    setToolTip(tip_text_);
    update();
  }
  QPushButton::changeEvent(event);
}

void PngButton::LoadStrip() {
  const QImage image = LoadPngResource(resourceId_, resourceType_);
  strip_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  if (!strip_.isNull()) {
    // Sizes are logical: a strip drawn at twice the pixels for a
    // high-density screen makes a button of the same size.
    const QSize strip = strip_.deviceIndependentSize().toSize();
    frame_size_ = QSize(strip.width() / 4, strip.height());
    ApplyFrameSize();
  }
  update();
}

void PngButton::SetSelected(int selected) {
  const bool changed = (selected_ != 0) != (selected != 0);
  selected_ = selected;
  update();
  if (changed && QAccessible::isActive()) {
    QAccessible::State state;
    state.checked = true;
    QAccessibleStateChangeEvent event(this, state);
    QAccessible::updateAccessibility(&event);
  }
}

int PngButton::CurrentFrame() const {
  if (isDown()) return kPressed;
  if (hover_) return kHover;
  if (selected_) return kSelected;
  return kNormal;
}

QSize PngButton::sizeHint() const {
  return frame_size_.isValid() ? frame_size_ : QPushButton::sizeHint();
}

QSize PngButton::minimumSizeHint() const {
  return frame_size_.isValid() ? frame_size_ : QPushButton::minimumSizeHint();
}

void PngButton::ApplyFrameSize() {
  // A fixed size also wins over any minimum size a style sheet asks for.
  setFixedSize(frame_size_);
}

void PngButton::paintEvent(QPaintEvent*) {
  if (strip_.isNull()) return;
  const int w = frame_size_.width();
  const int h = frame_size_.height();
  // The frame is cut from the strip in its own pixels.
  const qreal ratio = strip_.devicePixelRatio();
  QPainter painter(this);
  painter.drawPixmap(QRectF(0, 0, w, h), strip_,
                     QRectF(CurrentFrame() * w * ratio, 0, w * ratio, h * ratio));
  if (ShowsFocusFrame()) {
    // A dotted dark line over a light one, one pixel inside the edge, shows
    // on the pale skin and on dark parts of the picture alike.
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 1));
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(0x10, 0x23, 0x3a), 1, Qt::DotLine));
    painter.drawRect(frame);
  }
}

void PngButton::focusInEvent(QFocusEvent* event) {
  // Focus that comes back with the window, a closed popup or from code keeps
  // what the last real move said; the mouse takes the frame away.
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      keyboard_focus_ = true;
      break;
    case Qt::MouseFocusReason:
      keyboard_focus_ = false;
      break;
    default:
      break;
  }
  update();
  QPushButton::focusInEvent(event);
}

void PngButton::focusOutEvent(QFocusEvent* event) {
  update();
  QPushButton::focusOutEvent(event);
}

void PngButton::keyPressEvent(QKeyEvent* event) {
  // Space presses the button through QPushButton; Enter does too, also where
  // the button is not a dialog's default.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void PngButton::enterEvent(QEnterEvent* event) {
  hover_ = 1;
  update();
  QPushButton::enterEvent(event);
}

void PngButton::leaveEvent(QEvent* event) {
  hover_ = 0;
  update();
  QPushButton::leaveEvent(event);
}

void PngButton::mousePressEvent(QMouseEvent* event) {
  update();
  QPushButton::mousePressEvent(event);
}

void PngButton::mouseReleaseEvent(QMouseEvent* event) {
  update();
  QPushButton::mouseReleaseEvent(event);
}

void PngButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is an ordinary press, so two quick
  // clicks give two clicked() signals.
  mousePressEvent(event);
}

bool PngButton::event(QEvent* event) {
  const bool result = QPushButton::event(event);
  // Polishing with a style sheet may set minimum or maximum sizes of its own;
  // the button keeps the size of one frame.
  if ((event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) &&
      frame_size_.isValid())
    ApplyFrameSize();
  return result;
}

}  // namespace velm
