// The visual-styles layer the self-drawn controls ask before painting: is the
// application themed, and if so, draw a button face the way the theme does.
// Here the theme is the application's QStyle: every style but the plain
// "Windows" one draws themed buttons. A helper can also be told to report
// no theme, which sends its controls down their plain drawing path.
#pragma once

#include <QRect>

class QPainter;
class QStyle;
class QWidget;

namespace velm {

class ThemeHelper {
 public:
  // What OpenThemeData hands out: the drawing data of one class of control.
  struct ThemeData;
  using HTHEME = const ThemeData*;

  // Parts of the button class, and the states of a push button.
  enum Part { kPushButton = 1 };
  enum ButtonState { kNormal = 1, kHot = 2, kPressed = 3, kDisabled = 4, kDefaulted = 5 };

  // `themesAllowed` false makes a helper that never reports a theme.
  explicit ThemeHelper(bool themesAllowed = true) : themes_allowed_(themesAllowed) {}

  void SetThemed(bool themesAllowed) { themes_allowed_ = themesAllowed; }

  // True when themes are allowed and the application's style draws themed
  // push buttons.
  bool IsAppThemed() const;

  // The theme data of `className` ("BUTTON", in any case) for `widget`;
  // null when the application is not themed or the class has no theme data.
  HTHEME OpenThemeData(QWidget* widget, const char* className) const;
  void CloseThemeData(HTHEME theme) const;

  // Draws part `part` in state `state` (ButtonState) into `rect`, with the
  // style `widget` is drawn with. False, drawing nothing, for a null theme or
  // a part or state it does not know.
  bool DrawThemeBackground(HTHEME theme, QPainter& painter, QWidget* widget, int part, int state,
                           const QRect& rect) const;

  // Paints what lies beneath `widget` inside `rect`, for faces with
  // transparent corners.
  bool DrawThemeParentBackground(QWidget* widget, QPainter& painter, const QRect& rect) const;

  // The style that draws the faces for `widget` (the application's style
  // when null), looking through a style sheet to the style underneath.
  static const QStyle* FaceStyle(const QWidget* widget);

 private:
  bool themes_allowed_;
};

}  // namespace velm
