// The channel bars: where the fill goes for a value, what SetPos keeps and
// says, and which band it repaints.
#include "controls/channel_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRegion>
#include <initializer_list>
#include <memory>

#include "support/widget_grab.h"

namespace velm {
namespace {

// The sizes the signal monitor's bars have: 10 x 60 and 65 x 8 dialog units.
constexpr QSize kVertical(18, 120);
constexpr QSize kHorizontal(114, 16);

template <class Bar>
std::unique_ptr<Bar> MakeBar(QSize size) {
  auto bar = std::make_unique<Bar>();
  bar->SetRange(-125, 125);
  bar->resize(size);
  bar->show();
  bar->grab();  // paints once, so the bar knows its client rectangle
  return bar;
}

TEST(ChannelBar, FillsFromTheCentreByTheShareOfTheMaximum) {
  struct Case {
    int value;
    QRect vertical;
    QRect horizontal;
  };
  // Single-precision fractions, truncated: 50/125 of a half of 60 is 24.
  const Case cases[] = {
      {125, {1, 0, 16, 61}, {0, 1, 58, 14}},     // full scale: from the top / left end
      {50, {1, 36, 16, 25}, {34, 1, 23, 14}},    // upward / to the left
      {1, {1, 59, 16, 1}, {56, 1, 1, 14}},       // the least positive value still shows
      {-1, {1, 60, 16, 1}, {}},                  // too small to the right: nothing
      {-50, {1, 60, 16, 25}, {57, 1, 21, 14}},   // downward / to the right
      {-125, {1, 60, 16, 61}, {57, 1, 56, 14}},  // full scale: to the bottom edge
      {0, {}, {}},
  };
  ChannelBar vertical;
  ChannelHBar horizontal;
  vertical.SetRange(-125, 125);
  horizontal.SetRange(-125, 125);
  for (const Case& c : cases) {
    EXPECT_EQ(vertical.FillRect(c.value, kVertical), c.vertical) << c.value;
    EXPECT_EQ(horizontal.FillRect(c.value, kHorizontal), c.horizontal) << c.value;
  }
}

TEST(ChannelBar, SetPosClampsAndSaysWhetherTheValueFitted) {
  ChannelHBar bar;
  bar.SetRange(125, -125);  // either order
  EXPECT_EQ(bar.Minimum(), -125);
  EXPECT_EQ(bar.Maximum(), 125);
  struct Case {
    int value;
    int result;
    int kept;
  };
  const Case cases[] = {{200, 0, 125}, {-200, 0, -125}, {125, 1, 125}, {-125, 1, -125},
                        {7, 1, 7},     {0, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(bar.SetPos(c.value), c.result) << c.value;
    EXPECT_EQ(bar.Value(), c.kept) << c.value;
  }
}

TEST(ChannelBar, RepaintsTheBandThatCanHaveChanged) {
  struct Case {
    int previous;
    int value;
    QRect vertical;
    QRect horizontal;
  };
  const Case cases[] = {
      {0, 50, {0, 0, 18, 120}, {0, 0, 114, 16}},    // positive after none: all
      {50, 100, {0, 0, 18, 36}, {0, 0, 34, 16}},    // to where the shorter fill starts
      {100, 50, {0, 0, 18, 36}, {0, 0, 34, 16}},
      {100, 0, {0, 0, 18, 120}, {0, 0, 114, 16}},   // zero: all
      {0, -50, {0, 60, 18, 60}, {56, 0, 58, 16}},   // from the centre on
      {-50, -100, {0, 84, 18, 36}, {78, 0, 36, 16}},  // from the end of the shorter fill
      {-100, -50, {0, 84, 18, 36}, {78, 0, 36, 16}},
      {50, -25, {0, 36, 18, 84}, {33, 0, 81, 16}},  // from the far end of the old fill
  };
  auto vertical = MakeBar<ChannelBar>(kVertical);
  auto horizontal = MakeBar<ChannelHBar>(kHorizontal);
  for (const Case& c : cases) {
    vertical->SetPos(c.previous);
    horizontal->SetPos(c.previous);
    vertical->SetPos(c.value);
    horizontal->SetPos(c.value);
    EXPECT_EQ(vertical->LastBand(), c.vertical) << c.previous << " -> " << c.value;
    EXPECT_EQ(horizontal->LastBand(), c.horizontal) << c.previous << " -> " << c.value;
  }
}

TEST(ChannelBar, NoRowOfAnOldFillStays) {
  // Every jump, across the centre and within one side, at the sizes the
  // monitor's bars have: what is repainted covers every pixel of the old
  // fill that the new one does not.
  auto vertical = MakeBar<ChannelBar>(kVertical);
  auto horizontal = MakeBar<ChannelHBar>(kHorizontal);
  for (ChannelBarBase* bar :
       std::initializer_list<ChannelBarBase*>{vertical.get(), horizontal.get()}) {
    const QSize size = bar->size();
    const QRect inside(QPoint(0, 0), size);
    for (int previous = -125; previous <= 125; previous += 5) {
      for (int value = -125; value <= 125; value += 5) {
        bar->SetPos(previous);
        bar->SetPos(value);
        const QRegion stale = QRegion(bar->FillRect(previous, size).intersected(inside))
                                  .subtracted(QRegion(bar->FillRect(value, size)))
                                  .subtracted(QRegion(bar->LastRepaint()));
        EXPECT_TRUE(stale.isEmpty())
            << previous << " -> " << value << " on " << size.width() << "x" << size.height();
      }
    }
  }
}

TEST(ChannelBar, PaintsItsBackgroundAndFill) {
  auto bar = MakeBar<ChannelHBar>(kHorizontal);
  bar->SetPos(-100);
  EXPECT_EQ(bar->grab().toImage().pixel(90, 8), ChannelBarBase::kNegative);
  // Back towards zero: the band repainted reaches past the old fill's end
  // (57 + 44), so none of it stays on screen.
  bar->SetPos(-50);
  EXPECT_TRUE(bar->LastBand().contains(QPoint(100, 8)));
  const QImage whole = bar->grab().toImage();
  EXPECT_EQ(qGray(whole.pixel(0, 8)), 0);    // the frame
  EXPECT_EQ(qGray(whole.pixel(57, 0)), 0);   // the frame again, above the fill
  EXPECT_EQ(whole.pixel(60, 8), ChannelBarBase::kNegative);
  EXPECT_GT(qGray(whole.pixel(90, 8)), 200);  // the white field past the fill
  auto up = MakeBar<ChannelBar>(kVertical);
  up->SetPos(50);
  const QImage v = up->grab().toImage();
  EXPECT_EQ(v.pixel(9, 40), ChannelBarBase::kPositive);
  EXPECT_GT(qGray(v.pixel(9, 100)), 200);
  // The centre line survives the stretch of 161 rows onto 120.
  const QImage zero = MakeBar<ChannelBar>(kVertical)->grab().toImage();
  int darkRows = 0;
  for (int y = 55; y <= 65; ++y) darkRows += qGray(zero.pixel(9, y)) < 60 ? 1 : 0;
  EXPECT_GE(darkRows, 1);
  test::SaveGrab(bar->grab(), "channel_hbar_-50");
  test::SaveGrab(up->grab(), "channel_bar_50");
}

}  // namespace
}  // namespace velm
