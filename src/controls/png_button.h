// A push button that shows one frame of a four-frame picture strip instead of
// a button face: normal, hover, pressed, selected (left to right). Reached
// by Tab, pressed by Space or Enter, and framed while the keyboard holds it.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace velm {

class PngButton : public QPushButton {
 public:
  // Strip frames, by position in the picture.
  enum Frame { kNormal = 0, kHover = 1, kPressed = 2, kSelected = 3 };

  explicit PngButton(QWidget* parent = nullptr);

  // Loads the strip ":/<type>/<id>.png" and resizes the button to one frame,
  // keeping its position. The first call also takes the caption as the tip
  // text and shows it as the tooltip. A missing or undecodable picture
  // leaves the button blank at its present size. When the language changes
  // the strip is loaded again (its words are the language's) and the tip
  // is the caption in the new language.
  void SetImage(unsigned resourceId, const char* resourceType = "PNG");

  // Marks the button as the chosen one of its group (1) or not (0); screen
  // readers hear it as a checked toggle button.
  void SetSelected(int selected);
  int Selected() const { return selected_; }

  // The frame the next paint draws, and the text of the tooltip.
  int CurrentFrame() const;
  QString TipText() const { return tip_text_; }
  QSize FrameSize() const { return frame_size_; }
  // Whether the next paint draws the focus frame: the button has the focus
  // and got it from the keyboard (Tab, Backtab, a shortcut).
  bool ShowsFocusFrame() const { return hasFocus() && keyboard_focus_; }
  bool HasPicture() const { return !strip_.isNull(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyFrameSize();
  void LoadStrip();

  unsigned resourceId_ = 0;
  const char* resourceType_ = nullptr;
  QPixmap strip_;
  QSize frame_size_;
  QString tip_text_;
  bool tip_taken_ = false;
  int hover_ = 0;
  int selected_ = 0;
  bool keyboard_focus_ = false;
};

}  // namespace velm
