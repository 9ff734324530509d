#include "controls/color_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <algorithm>

#include "controls/png_resource.h"
#include "controls/theme_helper.h"

namespace velm {
namespace {

// The colours the button draws with are the system's, not the widget's own
// palette: a style sheet fills that with brushes of its own, gradients among
// them, that have no single colour.
QPalette SystemPalette(const QWidget* widget) {
  return QApplication::palette(widget);
}

// A one-pixel 3-D frame: `topLeft` along the top and left, `bottomRight`
// along the right and bottom, which also take the far corners.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  const int w = r.width();
  const int h = r.height();
  painter.fillRect(r.x(), r.y(), w - 1, 1, topLeft);
  painter.fillRect(r.x(), r.y(), 1, h - 1, topLeft);
  painter.fillRect(r.x() + w - 1, r.y(), 1, h, bottomRight);
  painter.fillRect(r.x(), r.y() + h - 1, w, 1, bottomRight);
}

// Breaks `text` at spaces into lines no wider than `maxWidth`; a word wider
// than that keeps a line of its own. Line breaks already there stay.
QString WrapToWidth(const QString& text, const QFontMetrics& metrics, int maxWidth) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    bool started = false;
    for (const QString& word : paragraph.split(QLatin1Char(' '))) {
      const QString longer = started ? line + QLatin1Char(' ') + word : word;
      if (started && !line.isEmpty() && metrics.horizontalAdvance(longer) > maxWidth) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
      started = true;
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent) {
  setFlat(true);
  // Moves without a button held light the face again after a lost focus.
  setMouseTracking(true);
  default_ = isDefault();
  LoadColors();
}

void ColorButton::AttachTheme(ThemeHelper* helper) {
  theme_ = helper;
  default_ = isDefault();
  if (!theme_ || !theme_->IsAppThemed()) border_ = true;
  update();
}

void ColorButton::SetButtonIcon(int iconId) {
  const QImage image =
      iconId >= 0 ? LoadPngResource(static_cast<unsigned>(iconId), "ICON") : QImage();
  icon_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  update();
}

int ColorButton::ShiftStateColor(int slot, int offset, bool repaint) {
  if (slot < 0 || slot >= kSlotCount) return kInvalidSlot;
  if (offset < -255 || offset > 255) return kInvalidOffset;
  // A change of the system colours not yet seen would otherwise undo the
  // shift at the next paint.
  FollowSystemColors();
  QColor& color = colors_[static_cast<size_t>(slot)];
  const int r = color.red();
  const int g = color.green();
  const int b = color.blue();
  const int applied = offset > 0 ? std::min(offset, 255 - std::max({r, g, b}))
                                 : std::max(offset, -std::min({r, g, b}));
  color.setRgb(r + applied, g + applied, b + applied, color.alpha());
  if (repaint) update();
  return kOk;
}

void ColorButton::SetTipText(const QString& text, bool activate) {
  if (text.isNull()) return;
  tip_text_ = text;
  tip_active_ = activate;
  setToolTip(activate ? text : QString());
}

QColor ColorButton::StateColor(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return {};
  return colors_[static_cast<size_t>(slot)];
}

bool ColorButton::ThemedFace() const {
  return theme_ && theme_->IsAppThemed();
}

QSize ColorButton::sizeHint() const {
  return fixed_size_.isValid() ? fixed_size_ : QPushButton::sizeHint();
}

QSize ColorButton::minimumSizeHint() const {
  return fixed_size_.isValid() ? fixed_size_ : QPushButton::minimumSizeHint();
}

void ColorButton::SetHot(bool hot) {
  if (hot_ == hot) return;
  hot_ = hot;
  update();
}

void ColorButton::LoadColors() {
  const QPalette system = SystemPalette(this);
  colors_palette_key_ = system.cacheKey();
  // Eight bits a component, the precision the shifts work in.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const QPalette::ColorRole role = slot % 2 == 0 ? QPalette::Button : QPalette::ButtonText;
    colors_[static_cast<size_t>(slot)] =
        QColor::fromRgb(system.color(QPalette::Active, role).rgb());
  }
}

void ColorButton::FollowSystemColors() {
  // New system colours replace the slots, shifts and all.
  if (SystemPalette(this).cacheKey() != colors_palette_key_) LoadColors();
}

void ColorButton::ShowTip(const QPoint& globalPos) {
  const QString shown = WrapToWidth(tip_text_, QFontMetrics(QToolTip::font()), kMaxTipWidth);
  QToolTip::showText(globalPos, shown, this, rect());
}

bool ColorButton::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      if (tip_active_ && !tip_text_.isEmpty()) {
        ShowTip(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
      }
      break;
    case QEvent::ApplicationPaletteChange:
      FollowSystemColors();
      update();
      break;
    case QEvent::WindowDeactivate:
      // Reaches every visible widget of a window that loses the activation.
      SetHot(false);
      break;
    default:
      break;
  }
  // The size the owner laid the button out at stays, whatever minimum or
  // maximum sizes a style sheet sets while polishing.
  const bool restyle = event->type() == QEvent::Polish || event->type() == QEvent::StyleChange;
  if (restyle && !fixed_size_.isValid() && testAttribute(Qt::WA_Resized)) fixed_size_ = size();
  const bool result = QPushButton::event(event);
  if (restyle && fixed_size_.isValid()) setFixedSize(fixed_size_);
  return result;
}

void ColorButton::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::EnabledChange:
      if (!isEnabled()) {
        // Qt has already passed the focus on to the next widget of the
        // chain; where there was none it dropped it, and the parent takes it.
        if (focus_dropped_ && parentWidget()) parentWidget()->setFocus(Qt::OtherFocusReason);
        SetHot(false);
      }
      focus_dropped_ = false;
      break;
    case QEvent::PaletteChange:
      FollowSystemColors();
      break;
    default:
      break;
  }
  QPushButton::changeEvent(event);
}

void ColorButton::paintEvent(QPaintEvent*) {
  FollowSystemColors();
  const bool pressed = isDown();
  const bool disabled = !isEnabled();
  const QRect area = rect();
  const QPalette system = SystemPalette(this);

  int background = kBackgroundOut;
  int foreground = kForegroundOut;
  if (hot_ || pressed) {
    background = kBackgroundIn;
    foreground = kForegroundIn;
  } else if (hasFocus()) {
    background = kBackgroundFocus;
    foreground = kForegroundFocus;
  }

  QPainter painter(this);
  bool themed = false;
  if (ThemedFace()) {
    if (ThemeHelper::HTHEME theme = theme_->OpenThemeData(this, "BUTTON")) {
      int state = ThemeHelper::kNormal;
      if (disabled) {
        state = ThemeHelper::kDisabled;
      } else if (pressed) {
        state = ThemeHelper::kPressed;
      } else if (hot_) {
        state = ThemeHelper::kHot;
      } else if (default_) {
        state = ThemeHelper::kDefaulted;
      }
      theme_->DrawThemeParentBackground(this, painter, area);
      themed =
          theme_->DrawThemeBackground(theme, painter, this, ThemeHelper::kPushButton, state, area);
      theme_->CloseThemeData(theme);
    }
  }
  if (!themed) {
    painter.fillRect(area, StateColor(background));
    if (border_) {
      const QColor light = system.color(QPalette::Active, QPalette::Light);
      const QColor shadow = system.color(QPalette::Active, QPalette::Dark);
      if (pressed) {
        DrawEdge(painter, area, shadow, light);
      } else if (hot_) {
        DrawEdge(painter, area, light, shadow);
      }
    }
  }

  if (!icon_.isNull()) {
    QPoint at((area.width() - icon_.width()) / 2, (area.height() - icon_.height()) / 2);
    if (pressed) at += QPoint(1, 1);
    if (disabled) {
      QStyleOption option;
      option.initFrom(this);
      option.palette = system;
      painter.drawPixmap(at, style()->generatedIconPixmap(QIcon::Disabled, icon_, &option));
    } else {
      painter.drawPixmap(at, icon_);
    }
  }

  const QString caption = text();
  if (!caption.isEmpty()) {
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter.setFont(font());
    if (disabled) {
      painter.setPen(system.color(QPalette::Active, QPalette::Light));
      painter.drawText(area.translated(1, 1), flags, caption);
      painter.setPen(system.color(QPalette::Active, QPalette::Dark));
    } else {
      painter.setPen(StateColor(foreground));
    }
    painter.drawText(area, flags, caption);
  }
}

void ColorButton::enterEvent(QEnterEvent* event) {
  // Dragged in with the left button held from elsewhere: not lit.
  if (hot_ || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) SetHot(true);
  QPushButton::enterEvent(event);
}

void ColorButton::leaveEvent(QEvent* event) {
  SetHot(false);
  QPushButton::leaveEvent(event);
}

void ColorButton::mouseMoveEvent(QMouseEvent* event) {
  const bool over = rect().contains(event->position().toPoint());
  if (over && (hot_ || !(event->buttons() & Qt::LeftButton))) SetHot(true);
  QPushButton::mouseMoveEvent(event);
}

void ColorButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QPushButton::mousePressEvent(event);
}

void ColorButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is an ordinary press, so two quick
  // clicks give two clicked() signals.
  if (event->button() == Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  QPushButton::mouseDoubleClickEvent(event);
}

void ColorButton::focusOutEvent(QFocusEvent* event) {
  SetHot(false);
  // Losing the focus while being disabled with nowhere for Qt to pass it on.
  focus_dropped_ = !isEnabled() && !QApplication::focusWidget();
  QPushButton::focusOutEvent(event);
}

}  // namespace velm
