#include "controls/theme_helper.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace velm {

struct ThemeHelper::ThemeData {
  const char* className;
};

namespace {

const ThemeHelper::ThemeData kButtonTheme{"BUTTON"};

bool HaveApplication() {
  return qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace

const QStyle* ThemeHelper::FaceStyle(const QWidget* widget) {
  if (!widget && !HaveApplication()) return nullptr;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  // An application style sheet wraps the application's style in a style of
  // its own and keeps the wrapped one as its child. A widget given a style of
  // its own under a sheet is wrapped without that link; it takes the
  // application's.
  if (style && style->inherits("QStyleSheetStyle")) {
    if (const QStyle* base = style->findChild<QStyle*>(QString(), Qt::FindDirectChildrenOnly))
      return base;
    if (widget) return FaceStyle(nullptr);
  }
  return style;
}

bool ThemeHelper::IsAppThemed() const {
  if (!themes_allowed_) return false;
  const QStyle* style = FaceStyle(nullptr);
  // The plain style draws flat grey faces with a 3-D edge: no theme.
  return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}

ThemeHelper::HTHEME ThemeHelper::OpenThemeData(QWidget*, const char* className) const {
  if (!className || qstricmp(className, kButtonTheme.className) != 0) return nullptr;
  return IsAppThemed() ? &kButtonTheme : nullptr;
}

void ThemeHelper::CloseThemeData(HTHEME) const {
  // The theme data are shared and live as long as the program.
}

bool ThemeHelper::DrawThemeBackground(HTHEME theme, QPainter& painter, QWidget* widget, int part,
                                       int state, const QRect& rect) const {
  if (theme != &kButtonTheme || part != kPushButton || state < kNormal || state > kDefaulted)
    return false;
  const QStyle* style = FaceStyle(widget);
  if (!style) return false;

  QStyleOptionButton option;
  option.rect = rect;
  // The system colours: a style sheet fills the widget's own palette with
  // brushes of its own, gradients among them, that no bevel can use.
  option.palette = widget ? QApplication::palette(widget) : QApplication::palette();
  option.direction = widget ? widget->layoutDirection() : QApplication::layoutDirection();
  option.state = QStyle::State_Enabled | QStyle::State_Raised;
  switch (state) {
    case kHot:
      option.state |= QStyle::State_MouseOver;
      break;
    case kPressed:
      option.state = QStyle::State_Enabled | QStyle::State_Sunken;
      break;
    case kDisabled:
      option.state = QStyle::State_Raised;
      option.palette.setCurrentColorGroup(QPalette::Disabled);
      break;
    case kDefaulted:
      option.features |= QStyleOptionButton::DefaultButton;
      break;
    default:
      break;
  }
  // Drawn from the option alone: given the widget, a style could reach
  // through it to the style sheet.
  style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, nullptr);
  return true;
}

bool ThemeHelper::DrawThemeParentBackground(QWidget* widget, QPainter& painter,
                                             const QRect& rect) const {
  if (!widget) return false;
  // Qt paints the parent beneath every child that does not claim to cover
  // itself completely; only one that does needs the parent's background here.
  QWidget* parent = widget->parentWidget();
  if (parent && (widget->testAttribute(Qt::WA_OpaquePaintEvent) ||
                 widget->testAttribute(Qt::WA_NoSystemBackground))) {
    painter.save();
    painter.setBrushOrigin(-widget->pos());
    painter.fillRect(rect, parent->palette().brush(parent->backgroundRole()));
    painter.restore();
  }
  return true;
}

}  // namespace velm
