// Bars that show one signed value growing from a centre line: ChannelBar
// upward (positive) and downward (negative), ChannelHBar to the left
// (positive) and to the right (negative). They take no input; the owner
// sets a range once and pushes values.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace velm {

class ChannelBarBase : public QWidget {
 public:
  void SetRange(int a, int b);
  // Stores the value, repaints what can have changed, then clamps the value
  // to the range. 1 when it was inside the range, 0 when clamped.
  int SetPos(int value);

  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Value() const { return value_; }

  // The solid fill for `value` on a control of `size`; empty when none.
  QRect FillRect(int value, QSize size) const;
  // The band SetPos repaints going from `previous` to `value`, worked out on
  // the client rectangle of the last paint.
  QRect Band(int value, int previous) const;
  // The band of the last SetPos, for tests.
  QRect LastBand() const { return lastBand_; }
  // What the last SetPos repainted: the band, and the old and the new fill
  // wherever their rounding reaches past it, so that no row of an old fill
  // can stay on screen.
  QRect LastRepaint() const { return lastRepaint_; }

  static constexpr QRgb kPositive = qRgb(255, 0, 255);
  static constexpr QRgb kNegative = qRgb(0, 0, 255);
  // A disabled bar (no link) shows its last fill in grey, under a veil.
  static constexpr QRgb kGreyed = qRgb(150, 150, 150);

 protected:
  ChannelBarBase(bool vertical, unsigned bitmapId, QWidget* parent);
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  float Fraction(int value) const;

  const bool vertical_;
  QImage background_;
  QImage stretched_;  // the background at the size of the last paint
  int minimum_ = -100;
  int maximum_ = 100;
  int value_ = 0;
  QRect client_;  // as measured at the last paint
  QRect lastBand_;
  QRect lastRepaint_;
};

class ChannelBar : public ChannelBarBase {
 public:
  explicit ChannelBar(QWidget* parent = nullptr);
};

class ChannelHBar : public ChannelBarBase {
 public:
  explicit ChannelHBar(QWidget* parent = nullptr);
};

}  // namespace velm
