// The small self-drawn push button of the trim arrows: an icon on a flat face
// of its own colours that lights up while the mouse is over it, with a
// tooltip. Where the application is themed, the theme draws the face.
//
// An owning dialog sets it up in this order: AttachTheme, SetButtonIcon,
// ShiftStateColor (as many as it likes), SetTipText.
//
// The colour slots start as the system's button and button-text colours (the
// application's palette: a style sheet fills the widget's own with gradients)
// and return to them, shifts dropped, when the system colours change. The
// button keeps the size it is laid out at, whatever a style sheet asks.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <array>

namespace velm {

class ThemeHelper;

class ColorButton : public QPushButton {
 public:
  // Colour slots: face and text while hot or pressed, at rest, and focused.
  enum ColorSlot {
    kBackgroundIn = 0,
    kForegroundIn = 1,
    kBackgroundOut = 2,
    kForegroundOut = 3,
    kBackgroundFocus = 4,
    kForegroundFocus = 5,
  };
  static constexpr int kSlotCount = 6;

  // Results of ShiftStateColor.
  enum Result { kOk = 0, kInvalidSlot = 3, kInvalidOffset = 5 };

  // The widest a tip line grows before it wraps, in pixels.
  static constexpr int kMaxTipWidth = 400;

  explicit ColorButton(QWidget* parent = nullptr);

  // Takes the theme helper (not owned; may be null). Without a helper, or
  // when the application is not themed, the button draws a 3-D edge of its
  // own while hot or pressed.
  void AttachTheme(ThemeHelper* helper);

  // Shows icon `iconId` (":/ICON/<id>.png") at its own size, replacing the
  // one shown before. A missing icon leaves the face bare.
  void SetButtonIcon(int iconId);

  // Adds `offset` to the red, green and blue of colour slot `slot`. Where
  // that would take a component out of 0..255 the offset is shortened, for
  // all three alike, to what the component can take. kInvalidSlot for a slot
  // outside 0..5, kInvalidOffset for an offset outside -255..255; both leave
  // the colours alone.
  int ShiftStateColor(int slot, int offset, bool repaint);

  // Sets the tip text and switches the tip on or off; a null text changes
  // nothing. The tip wraps lines wider than kMaxTipWidth.
  void SetTipText(const QString& text, bool activate);

  QColor StateColor(int slot) const;
  bool IsHot() const { return hot_; }
  bool IsDefault() const { return default_; }
  bool HasBorder() const { return border_; }
  const QPixmap& ButtonIcon() const { return icon_; }
  QString TipText() const { return tip_text_; }
  bool TipActive() const { return tip_active_; }
  ThemeHelper* AttachedTheme() const { return theme_; }

  // True when the next paint lets the theme draw the face.
  bool ThemedFace() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void SetHot(bool hot);
  void LoadColors();
  void FollowSystemColors();
  void ShowTip(const QPoint& globalPos);

  std::array<QColor, kSlotCount> colors_;
  qint64 colors_palette_key_ = 0;  // the system palette the colours came from
  QPixmap icon_;
  QString tip_text_;
  bool tip_active_ = false;
  ThemeHelper* theme_ = nullptr;
  QSize fixed_size_;  // as the owner first laid the button out
  bool hot_ = false;
  bool default_ = false;
  bool border_ = false;
  bool focus_dropped_ = false;  // Qt found no widget to pass it on to
};

}  // namespace velm
