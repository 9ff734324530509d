// The trim arrows' colour button and the theme helper beneath it: colour
// shifts, face and edge in each state on the plain and the themed path, the
// icon, the caption, the tip, hover, focus and the system colours.
#include "controls/color_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "controls/png_resource.h"
#include "controls/theme_helper.h"
#include "qt_printers.h"
#include "support/widget_grab.h"

namespace velm {
namespace {

// A trim arrow of 15 x 10 dialog units, and its 16 x 16 icon.
constexpr QSize kArrow(26, 20);
// Passed to SetButtonIcon in the plain, themed and style-sheet tests; IconArea then keeps the area
// it lands in out of the pixel comparisons against a bare bevel.
constexpr int kArrowIcon = 205;
// An icon that is always in the resources: 32 x 32.
constexpr unsigned kAboutIcon = 128;
// An id for which SetButtonIcon finds no image: the icon test expects ButtonIcon() to turn null
// and the face to be drawn bare, so setting it also drops an icon set before.
constexpr int kMissingIcon = 9999;
// Fills the parent behind every button and the images the themed bevels are drawn on. A bevel
// drawn by hand and one on screen then show the same colour through any part the bevel leaves
// uncovered.
const QColor kParentColour(0, 150, 0);

// Replaces the system colours for as long as it lives.
class SystemColours {
 public:
  // Copies the application palette once to keep and once to hand to `change`. The changed copy is
  // then set application-wide, so buttons created while this object lives start from the new
  // colours.
  explicit SystemColours(const std::function<void(QPalette&)>& change)
      : saved_(QApplication::palette()) {
    QPalette changed = saved_;
    change(changed);
    QApplication::setPalette(changed);
  }
  // Putting the saved palette back on destruction keeps one case's colours from reaching the next.
  // Scope the object to end where the old colours should return, as the inner block of
  // NewSystemColoursDropTheShifts does.
  ~SystemColours() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

// A system colour, to the eight bits a component that reach the screen.
QColor System(QPalette::ColorRole role) {
  // Going through rgb() keeps only eight bits a component and drops alpha, so the result compares
  // exactly with pixelColor read from an RGB32 grab.
  return QColor::fromRgb(QApplication::palette().color(QPalette::Active, role).rgb());
}

// The largest difference of any channel of any pixel, outside `skip`.
int MaxDifference(const QImage& a, const QImage& b, const QRect& skip = {}) {
  // Images of different sizes cannot be compared pixel by pixel. 256 is beyond any channel
  // difference (0 to 255), so a `<= 2` check fails and a `> 2` check passes.
  if (a.size() != b.size()) return 256;
  int worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // The default `skip` is empty and contains no point, so every pixel counts when no icon area
      // is given.
      if (skip.contains(x, y)) continue;
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      // Only red, green and blue are compared, never alpha. For example, (10, 20, 30) against (12,
      // 19, 35) gives max(2, 1, 5) = 5.
      worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                        std::abs(p.blue() - q.blue())});
    }
  }
  return worst;
}

// How far a colour is from grey.
int Spread(const QColor& c) {
  // Zero for any grey. (200, 100, 50) spreads 150 and (128, 130, 126) spreads 4; the icon test
  // takes above 60 as a strong colour and at most 12 as greyed.
  return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
}

// Scans `area` inclusively, row by row, and stops at the first pixel whose rgb() matches exactly,
// so alpha plays no part. An empty area has bottom above top, scans nothing and gives false.
bool Contains(const QImage& image, const QColor& colour, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
  return false;
}

// Where the button's icon can be, pressed or not; empty without an icon.
QRect IconArea(const ColorButton* button) {
  // An absent icon has an empty size, so the result is an empty rectangle, which MaxDifference
  // treats as skipping nothing.
  const QSize icon = button->ButtonIcon().size();
  if (icon.isEmpty()) return {};
  // Centred by integer halves: a 16 x 16 icon on a 26 x 20 button starts at (5, 2). The extra
  // pixel each way covers the one-pixel shift down and right while pressed, which the icon test
  // checks.
  const QPoint at((button->width() - icon.width()) / 2, (button->height() - icon.height()) / 2);
  return QRect(at, icon + QSize(1, 1));
}

// The shots of one button side by side, four times their size, for looking.
void SaveMontage(const std::vector<QImage>& shots, const QString& name) {
  // With no shots there is nothing to lay out, and front() below would have no element to read.
  if (shots.empty()) return;
  constexpr int kZoom = 4;
  const QSize cell = shots.front().size() * kZoom;
  // Each cell is followed by an 8-pixel white gap. Five 26 x 20 shots give 104 x 80 cells and a
  // pixmap (104 + 8) * 5 = 560 wide and 80 high.
  QPixmap montage((cell.width() + 8) * static_cast<int>(shots.size()), cell.height());
  montage.fill(Qt::white);
  QPainter painter(&montage);
  int x = 0;
  for (const QImage& shot : shots) {
    // Drawing into a target rectangle four times the source size scales the shot up.
    painter.drawImage(QRect(QPoint(x, 0), cell), shot);
    x += cell.width() + 8;
  }
  // Ends the painting before the pixmap is saved, so the file holds every shot.
  painter.end();
  test::SaveGrab(montage, name);
}

// Each test gets a fresh parent with its own window colour. Buttons are made as its children, so
// they are deleted with the fixture.
class ColorButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Large enough for every button the tests place, with a corner at (2, 2) that no button
    // covers, where Park leaves the cursor.
    parent_.setGeometry(50, 50, 320, 140);
    QPalette palette = parent_.palette();
    // A strong green unlike the system colours, so any pixel where the parent shows through a
    // button can be told apart from the face.
    palette.setColor(QPalette::Window, kParentColour);
    parent_.setPalette(palette);
    // Without autofill the parent would not paint its window colour behind the buttons, and grabs
    // would not show kParentColour.
    parent_.setAutoFillBackground(true);
  }
  void TearDown() override {
    // The style-sheet tests set an application-wide sheet. Clearing it here keeps it from reaching
    // later tests, even when a test stops at a failed assertion.
    qApp->setStyleSheet(QString());
    // Hides any tip the tip test left on screen, for the same reason.
    QToolTip::hideText();
  }

  ColorButton* AddButton(QPoint pos, ThemeHelper* helper, QSize size = kArrow) {
    // Owned by parent_. AttachTheme runs even with nullptr, because the start-state test shows the
    // border is decided when a theme is attached.
    auto* button = new ColorButton(&parent_);
    button->setGeometry(QRect(pos, size));
    button->AttachTheme(helper);
    return button;
  }

  void ShowParent() {
    // The cursor outside the window first: a button shown beneath it is
    // entered and would start out lit.
    QCursor::setPos(parent_.geometry().topLeft() - QPoint(20, 20));
    // Hover, focus and the grabs all depend on a window that is really on screen and active, so
    // both waits must succeed before any step runs.
    parent_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent_));
    parent_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent_));
    // Leaves the cursor on the parent, so no button starts out hot.
    Park();
  }
  // The cursor on the parent, away from every button.
  void Park() { QTest::mouseMove(&parent_, QPoint(2, 2)); }

  // What the screen shows where `button` is.
  QImage Shot(const ColorButton* button) {
    // Grabs the parent over the button's rectangle, so the result is what the parent composes
    // there. RGB32 drops alpha, so pixelColor comparisons are exact.
    return parent_.grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  }

  static QPoint Middle(const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

  // Destroyed with the fixture, and with it every button AddButton made.
  QWidget parent_;
};

TEST_F(ColorButtonTest, StartsFlatAndColdWithTheSystemColours) {
  ThemeHelper themed;
  ThemeHelper plain(false);
  struct Case {
    const char* what;
    ThemeHelper* helper;
    bool border;
    bool themedFace;
  };
  const Case cases[] = {
      {"no helper", nullptr, true, false},
      {"a helper without a theme", &plain, true, false},
      {"a themed helper", &themed, false, true},
  };
  // The themed row depends on a default helper reporting a theme; the test stops here if the
  // running style offers none.
  ASSERT_TRUE(themed.IsAppThemed());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColorButton button;
    EXPECT_TRUE(button.isFlat());
    EXPECT_FALSE(button.IsHot());
    EXPECT_FALSE(button.HasBorder());
    EXPECT_FALSE(button.IsDefault());
    // A fresh button takes even slots from the active Button colour and odd slots from ButtonText,
    // whatever is attached later.
    for (int slot = 0; slot < ColorButton::kSlotCount; ++slot) {
      EXPECT_EQ(button.StateColor(slot),
                System(slot % 2 == 0 ? QPalette::Button : QPalette::ButtonText))
          << "slot " << slot;
    }
    // One past the last slot gives an invalid colour rather than a palette colour.
    EXPECT_FALSE(button.StateColor(ColorButton::kSlotCount).isValid());
    // Set before attaching, to show that attaching a theme leaves the default flag unchanged.
    button.setDefault(true);
    button.AttachTheme(c.helper);
    EXPECT_EQ(button.AttachedTheme(), c.helper);
    EXPECT_EQ(button.HasBorder(), c.border);
    EXPECT_EQ(button.ThemedFace(), c.themedFace);
    EXPECT_TRUE(button.IsDefault());
  }
}

TEST_F(ColorButtonTest, ShiftStateColorMovesAllThreeComponentsAlike) {
  using B = ColorButton;
  struct Case {
    const char* what;
    QColor start;
    int slot;
    int offset;
    int result;
    QColor shifted;  // invalid: nothing may change
  };
  // The offset is cut to the room the nearest-limit component has, then added to all three.
  // Upward, 240 has 15 left, so (240, 200, 100) + 30 becomes (255, 215, 115). Downward, 10 allows
  // 10, so (10, 20, 30) - 30 becomes (0, 10, 20). With 255 already present, + 40 changes nothing
  // yet still succeeds. Offsets of 300 and -256 fall outside -255..255 and are refused. A bad slot
  // is reported before a bad offset.
  const Case cases[] = {
      {"up, cut to what 240 takes",
       {240, 200, 100},
       B::kBackgroundOut,
       30,
       B::kOk,
       {255, 215, 115}},
      {"down, cut to what 10 takes", {10, 20, 30}, B::kBackgroundIn, -30, B::kOk, {0, 10, 20}},
      {"down, whole", {240, 200, 100}, B::kForegroundFocus, -30, B::kOk, {210, 170, 70}},
      {"the whole range up", {0, 0, 0}, B::kForegroundOut, 255, B::kOk, {255, 255, 255}},
      {"the whole range down", {255, 255, 255}, B::kBackgroundFocus, -255, B::kOk, {0, 0, 0}},
      {"no room left", {255, 0, 0}, B::kForegroundIn, 40, B::kOk, {255, 0, 0}},
      {"slot past the last", {100, 100, 100}, 6, 30, B::kInvalidSlot, {}},
      {"negative slot", {100, 100, 100}, -1, 30, B::kInvalidSlot, {}},
      {"offset too large", {100, 100, 100}, B::kBackgroundOut, 300, B::kInvalidOffset, {}},
      {"offset too small", {100, 100, 100}, B::kBackgroundOut, -256, B::kInvalidOffset, {}},
      {"slot and offset wrong", {100, 100, 100}, 7, 999, B::kInvalidSlot, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both roles get the start colour, so whichever slot is shifted starts from `c.start`. The
    // palette returns when `colours` dies at the end of each pass.
    SystemColours colours([&](QPalette& p) {
      p.setColor(QPalette::Button, c.start);
      p.setColor(QPalette::ButtonText, c.start);
    });
    // Made inside the scope, so it takes the replaced colours.
    ColorButton button;
    EXPECT_EQ(button.ShiftStateColor(c.slot, c.offset, true), c.result);
    for (int slot = 0; slot < B::kSlotCount; ++slot) {
      // Only the named slot changes, and only when the call succeeds; a refused call leaves every
      // slot at the start colour.
      const bool changed = c.shifted.isValid() && slot == c.slot;
      EXPECT_EQ(button.StateColor(slot), changed ? c.shifted : c.start) << "slot " << slot;
    }
  }
}

TEST_F(ColorButtonTest, PlainFaceAndEdgeFollowTheState) {
  ThemeHelper themed;
  // With the border (no theme at all) and without it (a theme at first,
  // gone when painting).
  ColorButton* bordered = AddButton(QPoint(20, 20), nullptr);
  // Attached while the helper reports a theme, so this button gets no border. SetThemed(false)
  // then changes what is painted but not the border flag.
  ColorButton* borderless = AddButton(QPoint(80, 20), &themed);
  themed.SetThemed(false);
  for (ColorButton* b : {bordered, borderless}) {
    b->SetButtonIcon(kArrowIcon);
    // Different hover and focus faces let one sampled pixel tell which state is shown; 0 marks
    // success here.
    ASSERT_EQ(b->ShiftStateColor(ColorButton::kBackgroundIn, -30, false), 0);
    ASSERT_EQ(b->ShiftStateColor(ColorButton::kBackgroundFocus, -60, false), 0);
  }
  const QColor light = System(QPalette::Light);
  const QColor shadow = System(QPalette::Dark);
  const QColor rest = bordered->StateColor(ColorButton::kBackgroundOut);
  const QColor in = bordered->StateColor(ColorButton::kBackgroundIn);
  const QColor focus = bordered->StateColor(ColorButton::kBackgroundFocus);
  // If two of these colours matched, a pixel check could pass for the wrong state, so the test
  // stops before any painting.
  const std::vector<QColor> distinct = {light, shadow, rest, in, focus};
  for (size_t i = 0; i < distinct.size(); ++i)
    for (size_t j = i + 1; j < distinct.size(); ++j) ASSERT_NE(distinct[i], distinct[j]);
  ShowParent();

  enum Edge { kNone, kRaised, kSunken };
  struct Step {
    const char* what;
    std::function<void(ColorButton*)> act;
    int slot;
    Edge edge;
  };
  const Step steps[] = {
      // The window's first button may have the focus from the start.
      {"at rest", [](ColorButton* b) { b->clearFocus(); }, ColorButton::kBackgroundOut, kNone},
      {"mouse over", [](ColorButton* b) { QTest::mouseMove(b, Middle(b)); },
       ColorButton::kBackgroundIn, kRaised},
      {"pressed", [](ColorButton* b) { QTest::mousePress(b, Qt::LeftButton, {}, Middle(b)); },
       ColorButton::kBackgroundIn, kSunken},
      {"released, mouse gone, focus kept",
       [this](ColorButton* b) {
         // Releasing over the button keeps the focus the press gave. Parking the mouse then leaves
         // focus as the only state, so the focus face shows.
         QTest::mouseRelease(b, Qt::LeftButton, {}, Middle(b));
         Park();
       },
       ColorButton::kBackgroundFocus, kNone},
      {"focus gone", [](ColorButton* b) { b->clearFocus(); }, ColorButton::kBackgroundOut, kNone},
  };
  for (ColorButton* b : {bordered, borderless}) {
    std::vector<QImage> shots;
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(b == bordered ? "bordered, " : "borderless, ") + s.what);
      s.act(b);
      const QImage shot = Shot(b);
      shots.push_back(shot);
      const QColor face = b->StateColor(s.slot);
      // A borderless button never draws an edge, whatever edge the step expects.
      const Edge edge = b->HasBorder() ? s.edge : kNone;
      // Samples just inside the edge, at the left middle and near the top right, where a centred
      // 16 x 16 icon does not reach.
      EXPECT_EQ(shot.pixelColor(2, b->height() / 2), face);
      EXPECT_EQ(shot.pixelColor(b->width() - 3, 2), face);
      // Raised edges are light at the top and left and dark at the bottom and right; sunken ones
      // swap them. With no edge, the face colour runs to the border.
      const QColor topLeft = edge == kRaised ? light : edge == kSunken ? shadow : face;
      const QColor bottomRight = edge == kRaised ? shadow : edge == kSunken ? light : face;
      // The top-left colour covers the top row and left column except their last pixels: (0, h-2)
      // and (w-2, 0) are light when raised, while (0, h-1) and (w-1, 0) already belong to the
      // bottom-right edge.
      EXPECT_EQ(shot.pixelColor(0, 0), topLeft);
      EXPECT_EQ(shot.pixelColor(0, b->height() - 2), topLeft);
      EXPECT_EQ(shot.pixelColor(b->width() - 2, 0), topLeft);
      EXPECT_EQ(shot.pixelColor(b->width() - 1, b->height() - 1), bottomRight);
      EXPECT_EQ(shot.pixelColor(b->width() - 1, 0), bottomRight);
      EXPECT_EQ(shot.pixelColor(0, b->height() - 1), bottomRight);
    }
    // The disabled look is only recorded for the montage; nothing is asserted on it.
    b->setEnabled(false);
    shots.push_back(Shot(b));
    SaveMontage(shots,
                b == bordered ? "colorbutton_plain_states" : "colorbutton_borderless_states");
  }
}

TEST_F(ColorButtonTest, ThemedFaceIsTheStyleBevelForTheStateWithoutAnEdge) {
  ThemeHelper helper(false);
  // The border is on (no theme when attached); the theme, once there, draws
  // the face alone all the same.
  ColorButton* button = AddButton(QPoint(20, 20), &helper);
  // A default button rests in the theme's defaulted state rather than the normal one, so it is
  // checked beside an ordinary button.
  auto* defaulted = new ColorButton(&parent_);
  defaulted->setGeometry(QRect(QPoint(80, 20), kArrow));
  defaulted->setDefault(true);
  defaulted->AttachTheme(&helper);
  // The theme is turned on only after both buttons are attached, so button keeps its border flag
  // while painting a themed face.
  helper.SetThemed(true);
  ASSERT_TRUE(helper.IsAppThemed());
  ASSERT_TRUE(button->HasBorder());
  for (ColorButton* b : {button, defaulted}) b->SetButtonIcon(kArrowIcon);
  ShowParent();

  // The bevel alone over the parent's colour.
  auto bevel = [&helper](const ColorButton* b, int state) {
    // The expected bevel goes on an image filled with the parent colour, matching a screen shot
    // where the parent shows around and through the bevel.
    QImage image(b->size(), QImage::Format_RGB32);
    image.fill(kParentColour);
    QPainter painter(&image);
    // Opened without a widget; the ThemeHelper style test shows a null widget and any widget give
    // the same face style.
    ThemeHelper::HTHEME theme = helper.OpenThemeData(nullptr, "BUTTON");
    EXPECT_TRUE(helper.DrawThemeBackground(theme, painter, const_cast<ColorButton*>(b),
                                           ThemeHelper::kPushButton, state, image.rect()));
    helper.CloseThemeData(theme);
    return image;
  };
  struct Step {
    const char* what;
    std::function<void(ColorButton*)> act;
    int state;
    int defaultedState;
  };
  const Step steps[] = {
      {"at rest", [](ColorButton*) {}, ThemeHelper::kNormal, ThemeHelper::kDefaulted},
      {"mouse over", [](ColorButton* b) { QTest::mouseMove(b, Middle(b)); }, ThemeHelper::kHot,
       ThemeHelper::kHot},
      {"pressed", [](ColorButton* b) { QTest::mousePress(b, Qt::LeftButton, {}, Middle(b)); },
       ThemeHelper::kPressed, ThemeHelper::kPressed},
      {"disabled",
       [this](ColorButton* b) {
         QTest::mouseRelease(b, Qt::LeftButton, {}, Middle(b));
         Park();
         b->setEnabled(false);
       },
       ThemeHelper::kDisabled, ThemeHelper::kDisabled},
  };
  for (ColorButton* b : {button, defaulted}) {
    std::vector<QImage> shots;
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(b == button ? "" : "default button, ") + s.what);
      s.act(b);
      const QImage shot = Shot(b);
      shots.push_back(shot);
      const int state = b == button ? s.state : s.defaultedState;
      // Two levels a channel of tolerance allow for rounding between screen and offscreen
      // painting. The icon's area, which no bevel has, is skipped.
      EXPECT_LE(MaxDifference(shot, bevel(b, state), IconArea(b)), 2);
      // Not the bevel of any other state.
      for (int other = ThemeHelper::kNormal; other <= ThemeHelper::kDefaulted; ++other) {
        if (other != state) {
          EXPECT_GT(MaxDifference(shot, bevel(b, other), IconArea(b)), 2) << other;
        }
      }
    }
    SaveMontage(shots, b == button ? "colorbutton_themed_states" : "colorbutton_themed_default");
  }
}

TEST_F(ColorButtonTest, IconIsCentredMovedWhilePressedAndGreyedWhenDisabled) {
  // ARGB32 gives each pixel its own alpha, used below to pick out fully opaque pixels.
  const QImage icon = LoadPngResource(kAboutIcon, "ICON").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(icon.isNull());
  // 48 x 40 puts the 32 x 32 icon at ((48 - 32) / 2, (40 - 32) / 2) = (8, 4), which is `centred`
  // below.
  ColorButton* button = AddButton(QPoint(20, 20), nullptr, QSize(48, 40));
  button->SetButtonIcon(static_cast<int>(kAboutIcon));
  ASSERT_EQ(button->ButtonIcon().size(), icon.size());
  ShowParent();

  // Every opaque pixel of the icon, where it should be; and one opaque pixel
  // of a strong colour, for the greyed look.
  auto iconShown = [&](QPoint at) {
    const QImage shot = Shot(button);
    int wrong = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        if (qAlpha(icon.pixel(x, y)) == 255 &&
            shot.pixelColor(at + QPoint(x, y)).rgb() != (icon.pixel(x, y) | 0xff000000u))
          ++wrong;
    return wrong;
  };
  // The first fully opaque pixel, row by row, whose channels spread more than 60. The outer loop
  // stops once one is found, because `coloured` is then no longer negative.
  QPoint coloured(-1, -1);
  for (int y = 0; y < icon.height() && coloured.x() < 0; ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QColor c = icon.pixelColor(x, y);
      if (c.alpha() == 255 && Spread(c) > 60) {
        coloured = QPoint(x, y);
        break;
      }
    }
  }
  ASSERT_GE(coloured.x(), 0) << "the icon has no strong colour";

  const QPoint centred(8, 4);
  EXPECT_EQ(iconShown(centred), 0);
  QTest::mousePress(button, Qt::LeftButton, {}, Middle(button));
  // Pressed, the icon sits one pixel right and down. The check at the old place must then fail, or
  // the shift would not show.
  EXPECT_EQ(iconShown(centred + QPoint(1, 1)), 0);
  EXPECT_NE(iconShown(centred), 0);
  std::vector<QImage> shots = {Shot(button)};
  QTest::mouseRelease(button, Qt::LeftButton, {}, Middle(button));

  button->setEnabled(false);
  const QImage greyed = Shot(button);
  shots.push_back(greyed);
  const QColor c = greyed.pixelColor(centred + coloured);
  // Disabled, that strong-coloured pixel must both change and come out close to grey.
  EXPECT_NE(c, icon.pixelColor(coloured));
  EXPECT_LE(Spread(c), 12) << "not grey: " << c.name().toStdString();
  button->setEnabled(true);

  // A missing icon replaces the one shown: a bare face.
  button->SetButtonIcon(kMissingIcon);
  // The failed load clears the icon set before rather than keeping it.
  EXPECT_TRUE(button->ButtonIcon().isNull());
  const QImage bare = Shot(button);
  shots.push_back(bare);
  const QColor face = button->StateColor(ColorButton::kBackgroundOut);
  // With no helper the button is bordered, but at rest it draws no edge, so with no icon the
  // resting face must fill every pixel.
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x) ASSERT_EQ(bare.pixelColor(x, y), face) << x << "," << y;
  SaveMontage(shots, "colorbutton_icon");
}

TEST_F(ColorButtonTest, CaptionTakesTheTextColourOfTheStateAndIsEmbossedWhenDisabled) {
  // The face is light and the text dark green; Light and Dark get the values the embossing checks
  // below look for.
  SystemColours colours([](QPalette& p) {
    p.setColor(QPalette::Button, QColor(240, 240, 240));
    p.setColor(QPalette::ButtonText, QColor(0, 100, 0));
    p.setColor(QPalette::Light, QColor(255, 255, 255));
    p.setColor(QPalette::Dark, QColor(100, 100, 100));
  });
  ColorButton* button = AddButton(QPoint(20, 20), nullptr, QSize(70, 32));
  // A large bold caption gives solid strokes, so some pixels carry the exact text colour and not
  // only blended ones.
  QFont font = button->font();
  font.setPixelSize(20);
  font.setBold(true);
  button->setFont(font);
  button->setText(QStringLiteral("HH"));
  using B = ColorButton;
  // Worked out: the hover face is 240 - 30 = 210 and the focus face 180. The hover text, with 155
  // of room, becomes (100, 200, 100), and the focus text (50, 150, 50).
  ASSERT_EQ(button->ShiftStateColor(B::kBackgroundIn, -30, false), 0);
  ASSERT_EQ(button->ShiftStateColor(B::kBackgroundFocus, -60, false), 0);
  ASSERT_EQ(button->ShiftStateColor(B::kForegroundIn, 100, false), 0);
  ASSERT_EQ(button->ShiftStateColor(B::kForegroundFocus, 50, false), 0);
  ShowParent();

  const QColor text[3] = {button->StateColor(B::kForegroundOut),
                          button->StateColor(B::kForegroundIn),
                          button->StateColor(B::kForegroundFocus)};
  struct Step {
    const char* what;
    std::function<void()> act;
    int shown;  // index into text, or -1 when disabled
  };
  const Step steps[] = {
      {"at rest", [&] { button->clearFocus(); }, 0},
      {"mouse over", [&] { QTest::mouseMove(button, Middle(button)); }, 1},
      {"focused",
       [&] {
         Park();
         button->setFocus();
       },
       2},
      {"disabled", [&] { button->setEnabled(false); }, -1},
  };
  // Inset by one pixel, so edge pixels in Light or Dark are not taken for embossing.
  const QRect inside = QRect(QPoint(), button->size()).adjusted(1, 1, -1, -1);
  std::vector<QImage> shots;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    const QImage shot = Shot(button);
    shots.push_back(shot);
    // An enabled state shows exactly its own text colour and neither of the other two.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Contains(shot, text[i], inside), i == s.shown) << i;
    // Only when disabled does the caption bring in the Light and Dark colours, the embossed look;
    // white and (100, 100, 100) appear nowhere inside otherwise.
    EXPECT_EQ(Contains(shot, QColor(255, 255, 255), inside), s.shown < 0);
    EXPECT_EQ(Contains(shot, QColor(100, 100, 100), inside), s.shown < 0);
  }
  SaveMontage(shots, "colorbutton_caption");
}

TEST_F(ColorButtonTest, DoubleClickCountsAsTwoClicks) {
  ColorButton* button = AddButton(QPoint(20, 20), nullptr);
  // Focus by the tab key only: the click takes it all the same.
  button->setFocusPolicy(Qt::TabFocus);
  ShowParent();
  // Starts without focus, so the final check shows the click gave it.
  button->clearFocus();
  QSignalSpy clicked(button, &QPushButton::clicked);
  const QPoint at = Middle(button);
  QTest::mousePress(button, Qt::LeftButton, {}, at);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  // The second press arrives as a double-click event. The button must treat it as a press, so it
  // is down until the release and the pair yields two clicks.
  QTest::mouseDClick(button, Qt::LeftButton, {}, at);
  EXPECT_TRUE(button->isDown());
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  EXPECT_EQ(clicked.count(), 2);
  // The click took the keyboard focus.
  EXPECT_TRUE(button->hasFocus());
}

TEST_F(ColorButtonTest, TipShowsItsTextWhileActive) {
  ColorButton* button = AddButton(QPoint(20, 20), nullptr);
  ShowParent();
  // Asked at a corner: the tip covers the whole button.
  auto askTip = [button] {
    const QPoint corner(button->width() - 2, button->height() - 2);
    QHelpEvent help(QEvent::ToolTip, corner, button->mapToGlobal(corner));
    QApplication::sendEvent(button, &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    return shown;
  };
  // Before any SetTipText call, no tip shows.
  EXPECT_EQ(askTip(), QString());

  struct Step {
    const char* what;
    QString text;
    bool activate;
    QString kept;
    bool active;
    QString shown;
  };
  // A null text changes neither the stored text nor whether it is active. An empty text clears
  // what is stored, so nothing shows even while active. Inactive, the text is stored but not
  // shown.
  const Step steps[] = {
      {"set and active", QStringLiteral("CH1"), true, QStringLiteral("CH1"), true,
       QStringLiteral("CH1")},
      {"a null text changes nothing", QString(), false, QStringLiteral("CH1"), true,
       QStringLiteral("CH1")},
      {"inactive", QStringLiteral("CH2"), false, QStringLiteral("CH2"), false, QString()},
      {"active again", QStringLiteral("CH2"), true, QStringLiteral("CH2"), true,
       QStringLiteral("CH2")},
      {"empty", QStringLiteral(""), true, QString(), true, QString()},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    button->SetTipText(s.text, s.activate);
    EXPECT_EQ(button->TipText(), s.kept);
    EXPECT_EQ(button->TipActive(), s.active);
    EXPECT_EQ(askTip(), s.shown);
  }

  // A long tip wraps at 400 pixels, between words.
  QStringList words;
  // Forty words, "trim0" to "trim39", far wider together than 400 pixels.
  for (int i = 0; i < 40; ++i) words << QStringLiteral("trim%1").arg(i);
  const QString longTip = words.join(QLatin1Char(' '));
  button->SetTipText(longTip, true);
  const QString shown = askTip();
  const QStringList lines = shown.split(QLatin1Char('\n'));
  EXPECT_GE(lines.size(), 2);
  const QFontMetrics metrics(QToolTip::font());
  for (const QString& line : lines)
    EXPECT_LE(metrics.horizontalAdvance(line), 400) << line.toStdString();
  // Putting spaces back for the breaks must give the original text, so lines break only at spaces
  // and no word is cut.
  EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), longTip);
}

TEST_F(ColorButtonTest, HotFollowsTheMouseUntilFocusOrWindowIsLost) {
  ColorButton* button = AddButton(QPoint(20, 20), nullptr);
  auto* other = new QLineEdit(&parent_);
  other->setGeometry(120, 20, 80, 22);
  ShowParent();
  QWidget elsewhere;
  elsewhere.setGeometry(400, 50, 100, 60);

  // Builds the move event by hand, so the buttons held can be set on it.
  auto send = [button](Qt::MouseButtons buttons, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(button, &move);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool hot;
  };
  // A move with the left button held does not light an unlit button, but it leaves a lit one lit.
  // Losing focus puts the light out even with the mouse still over the button; the next plain move
  // lights it again.
  const Step steps[] = {
      {"mouse comes in", [&] { QTest::mouseMove(button, Middle(button)); }, true},
      {"mouse leaves", [&] { Park(); }, false},
      {"moved over with the left button held", [&] { send(Qt::LeftButton, Middle(button)); },
       false},
      {"moved over", [&] { send(Qt::NoButton, Middle(button)); }, true},
      {"moved with the left button held, already lit",
       [&] { send(Qt::LeftButton, Middle(button) + QPoint(1, 0)); }, true},
      {"focus taken and lost",
       [&] {
         button->setFocus();
         other->setFocus();
       },
       false},
      {"the mouse moves on it", [&] { QTest::mouseMove(button, Middle(button) + QPoint(2, 1)); },
       true},
      {"another window activated",
       [&] {
         elsewhere.show();
         elsewhere.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
       },
       false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(button->IsHot(), s.hot);
    // Hot wins over focus and focus over rest in choosing the face expected at (2, 10).
    int slot = ColorButton::kBackgroundOut;
    if (s.hot) {
      slot = ColorButton::kBackgroundIn;
    } else if (button->hasFocus()) {
      slot = ColorButton::kBackgroundFocus;
    }
    EXPECT_EQ(Shot(button).pixelColor(2, 10), button->StateColor(slot));
  }
}

TEST_F(ColorButtonTest, DisablingPassesOnTheFocusItHolds) {
  struct Case {
    const char* what;
    bool withEdit;
    bool editFocused;
    bool editEnds;  // else the host ends with the focus
  };
  const Case cases[] = {
      {"to the next widget", true, false, true},
      {"to the parent when there is none", false, false, false},
      {"leaving another widget's focus alone", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget host;
    host.setGeometry(60, 60, 200, 80);
    auto* button = new ColorButton(&host);
    button->setGeometry(QRect(QPoint(10, 10), kArrow));
    button->AttachTheme(nullptr);
    QLineEdit* edit = c.withEdit ? new QLineEdit(&host) : nullptr;
    if (edit) edit->setGeometry(60, 10, 80, 22);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // Made hot first, so the last check shows disabling also puts the light out.
    QTest::mouseMove(button, Middle(button));
    ASSERT_TRUE(button->IsHot());
    if (c.editFocused) {
      edit->setFocus();
    } else {
      button->setFocus();
    }
    // Disabling while holding focus moves it on: to the line edit when there is one, else to the
    // host. Focus held elsewhere stays where it is.
    button->setEnabled(false);
    EXPECT_FALSE(button->hasFocus());
    // The cast gives both arms of the conditional the same type.
    EXPECT_EQ(QApplication::focusWidget(), c.editEnds ? static_cast<QWidget*>(edit) : &host);
    EXPECT_FALSE(button->IsHot());
  }
}

TEST_F(ColorButtonTest, NewSystemColoursDropTheShifts) {
  struct Case {
    const char* what;
    std::function<void(ColorButton*)> tell;
  };
  const Case cases[] = {
      {"told the system colours changed",
       [](ColorButton* b) {
         QEvent change(QEvent::ApplicationPaletteChange);
         QApplication::sendEvent(b, &change);
       }},
      {"told its palette changed",
       [](ColorButton* b) {
         QEvent change(QEvent::PaletteChange);
         QApplication::sendEvent(b, &change);
       }},
      {"told nothing, seen at the next paint", [](ColorButton*) {}},
  };
  const QColor face(180, 120, 60);
  const QColor text(20, 40, 200);
  std::vector<ColorButton*> buttons;
  // Places buttons 40 pixels apart until there is one per case.
  for (int x = 20; buttons.size() < std::size(cases); x += 40)
    buttons.push_back(AddButton(QPoint(x, 20), nullptr));
  ShowParent();
  // The first button may take focus on showing; clearing it keeps the sampled pixel on the resting
  // face.
  buttons.front()->clearFocus();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    ColorButton* button = buttons[i];
    for (int slot = 0; slot < ColorButton::kSlotCount; ++slot)
      ASSERT_EQ(button->ShiftStateColor(slot, -50, false), 0);
    const QColor shifted = button->StateColor(ColorButton::kBackgroundOut);
    // Repainting with unchanged system colours keeps the shifts.
    EXPECT_EQ(Shot(button).pixelColor(2, 10), shifted);
    {
      // The new colours hold only within this block, so each case starts again from the original
      // palette.
      SystemColours colours([&](QPalette& p) {
        p.setColor(QPalette::Button, face);
        p.setColor(QPalette::ButtonText, text);
      });
      c.tell(button);
      // Any of the three paths must drop the -50 shifts: even slots take the new face colour and
      // odd slots the new text colour.
      EXPECT_EQ(Shot(button).pixelColor(2, 10), face);
      for (int slot = 0; slot < ColorButton::kSlotCount; ++slot)
        EXPECT_EQ(button->StateColor(slot), slot % 2 == 0 ? face : text) << slot;
    }
  }
}

// The application skins its windows with a style sheet; the button still
// draws its own face, keeps the size it was laid out at and keeps its shifts.
TEST_F(ColorButtonTest, KeepsItsFaceAndSizeUnderAStyleSheet) {
  QFile skinFile(":/MYTYPE/IDR_MYTYPE1");
  ASSERT_TRUE(skinFile.open(QIODevice::ReadOnly));
  const QString skin = QString::fromUtf8(skinFile.readAll());
  // If honoured, each rule would change the face colour, the edge, the padding or the size;
  // min-width and max-width even conflict.
  const QString hostile =
      "QPushButton { background: #0000ff; color: white; border: 4px solid yellow;"
      " padding: 30px; min-width: 300px; min-height: 200px; max-width: 40px; }"
      "QPushButton:hover, QPushButton:pressed { background: #ff00ff; }";
  ThemeHelper themed;
  for (const QString& sheet : {skin, hostile}) {
    SCOPED_TRACE(sheet.left(40).toStdString());
    qApp->setStyleSheet(sheet);
    ColorButton* plain = AddButton(QPoint(20, 20), nullptr);
    ColorButton* face = AddButton(QPoint(80, 20), &themed);
    for (ColorButton* b : {plain, face}) b->SetButtonIcon(kArrowIcon);
    ASSERT_EQ(plain->ShiftStateColor(ColorButton::kBackgroundOut, -40, false), 0);
    ASSERT_EQ(plain->ShiftStateColor(ColorButton::kBackgroundIn, -80, false), 0);
    const QColor rest = plain->StateColor(ColorButton::kBackgroundOut);
    ShowParent();
    plain->clearFocus();
    // The laid-out size holds against the sheet's minimum and maximum sizes.
    for (ColorButton* b : {plain, face}) EXPECT_EQ(b->size(), kArrow);
    EXPECT_EQ(plain->StateColor(ColorButton::kBackgroundOut), rest);
    EXPECT_EQ(Shot(plain).pixelColor(2, 10), rest);
    QTest::mouseMove(plain, Middle(plain));
    EXPECT_EQ(Shot(plain).pixelColor(2, 10), plain->StateColor(ColorButton::kBackgroundIn));
    // The hover edge still uses the system Light colour, not the sheet's yellow border.
    EXPECT_EQ(Shot(plain).pixelColor(0, 0), System(QPalette::Light));

    QImage bevel(kArrow, QImage::Format_RGB32);
    bevel.fill(kParentColour);
    {
      QPainter painter(&bevel);
      // Opened for the button itself; the expected bevel is the normal state because the cursor is
      // over `plain`, not `face`.
      ThemeHelper::HTHEME theme = themed.OpenThemeData(face, "BUTTON");
      themed.DrawThemeBackground(theme, painter, face, ThemeHelper::kPushButton,
                                 ThemeHelper::kNormal, bevel.rect());
      themed.CloseThemeData(theme);
    }
    EXPECT_LE(MaxDifference(Shot(face), bevel, IconArea(face)), 2);
    test::SaveGrab(parent_.grab(QRect(10, 10, 110, 40)),
                   sheet == skin ? "colorbutton_skin" : "colorbutton_stylesheet");
    // Deleting both lets the next sheet style freshly created buttons. Hiding the parent makes the
    // next ShowParent wait for exposure again.
    delete plain;
    delete face;
    parent_.hide();
  }
}

TEST(ThemeHelper, ThemedUnderEveryStyleButThePlainOne) {
  const QString before = QApplication::style()->name();
  QFile skinFile(":/MYTYPE/IDR_MYTYPE1");
  ASSERT_TRUE(skinFile.open(QIODevice::ReadOnly));
  const QString skin = QString::fromUtf8(skinFile.readAll());
  struct Case {
    const char* style;
    bool sheet;
    bool allowed;
    bool themed;
  };
  // A theme needs both the helper's permission and a style other than Windows; adding the skin
  // sheet changes neither outcome.
  const Case cases[] = {
      {"Fusion", false, true, true},   {"Fusion", true, true, true},
      {"Windows", false, true, false}, {"Windows", true, true, false},
      {"Fusion", false, false, false}, {"Fusion", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + (c.sheet ? " with the skin" : "") +
                 (c.allowed ? "" : ", themes not allowed"));
    // The sheet is cleared before the style changes, so each case applies it to the newly chosen
    // style only.
    qApp->setStyleSheet(QString());
    QApplication::setStyle(QString::fromLatin1(c.style));
    if (c.sheet) qApp->setStyleSheet(skin);
    ThemeHelper helper(c.allowed);
    EXPECT_EQ(helper.IsAppThemed(), c.themed);
    // Under the skin sheet as well, FaceStyle reports the chosen style, whose name is the
    // lower-case style name.
    EXPECT_EQ(ThemeHelper::FaceStyle(nullptr)->name(), QString::fromLatin1(c.style).toLower());
    QWidget widget;
    EXPECT_EQ(ThemeHelper::FaceStyle(&widget), ThemeHelper::FaceStyle(nullptr));
    // Only the button class has theme data, and only with a theme.
    for (const char* name : {"BUTTON", "Button"}) {
      ThemeHelper::HTHEME theme = helper.OpenThemeData(&widget, name);
      EXPECT_EQ(theme != nullptr, c.themed) << name;
      // Closing runs on the null result as well, when there is no theme.
      helper.CloseThemeData(theme);
    }
    for (const char* name : {"EDIT", "BUTTONS", static_cast<const char*>(nullptr)})
      EXPECT_EQ(helper.OpenThemeData(&widget, name), nullptr) << (name ? name : "null");
  }
  qApp->setStyleSheet(QString());
  // Puts back the style the test found, so later tests run under it.
  QApplication::setStyle(before);
}

TEST(ThemeHelper, DrawsEachButtonStateAndRefusesWhatItDoesNotKnow) {
  ThemeHelper helper;
  ThemeHelper::HTHEME theme = helper.OpenThemeData(nullptr, "BUTTON");
  ASSERT_NE(theme, nullptr);
  const QColor blank(0, 150, 0);
  // Each draw starts on a fresh image filled with `blank` and reports through `drawn` whether
  // anything was drawn.
  auto draw = [&](ThemeHelper::HTHEME t, int part, int state, bool* drawn) {
    QImage image(kArrow, QImage::Format_RGB32);
    image.fill(blank);
    QPainter painter(&image);
    *drawn = helper.DrawThemeBackground(t, painter, nullptr, part, state, image.rect());
    return image;
  };
  struct Refused {
    const char* what;
    ThemeHelper::HTHEME theme;
    int part;
    int state;
  };
  // Missing data, a part other than the push button and states outside 1..5 are all refused.
  const Refused refused[] = {
      {"no theme data", nullptr, ThemeHelper::kPushButton, ThemeHelper::kNormal},
      {"another part", theme, 2, ThemeHelper::kNormal},
      {"state 0", theme, ThemeHelper::kPushButton, 0},
      {"state 6", theme, ThemeHelper::kPushButton, 6},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    bool drawn = true;
    const QImage image = draw(r.theme, r.part, r.state, &drawn);
    EXPECT_FALSE(drawn);
    QImage untouched(kArrow, QImage::Format_RGB32);
    untouched.fill(blank);
    // A refused draw must leave every pixel as it was, not only report false.
    EXPECT_EQ(image, untouched);
  }
  // Each of the five states has a face of its own.
  std::vector<QImage> faces;
  for (int state = ThemeHelper::kNormal; state <= ThemeHelper::kDefaulted; ++state) {
    bool drawn = false;
    faces.push_back(draw(theme, ThemeHelper::kPushButton, state, &drawn));
    EXPECT_TRUE(drawn) << state;
    // Each state paints over the centre pixel, not just an outline.
    EXPECT_NE(faces.back().pixelColor(kArrow.width() / 2, kArrow.height() / 2), blank) << state;
  }
  // Every pair of the five faces must differ somewhere, so no two states share a look.
  for (size_t i = 0; i < faces.size(); ++i)
    for (size_t j = i + 1; j < faces.size(); ++j)
      EXPECT_NE(faces[i], faces[j]) << "states " << i + 1 << " and " << j + 1;
  helper.CloseThemeData(theme);
  SaveMontage(faces, "themehelper_button_states");
}

TEST(ThemeHelper, ParentBackgroundOnlyBeneathWidgetsThatCoverThemselves) {
  QWidget parent;
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, QColor(10, 20, 30));
  parent.setPalette(palette);
  ThemeHelper helper;
  for (bool opaque : {false, true}) {
    SCOPED_TRACE(opaque ? "opaque" : "see-through");
    QWidget child(&parent);
    // WA_OpaquePaintEvent decides whether the parent's colour is painted beneath the child.
    child.setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    QImage image(kArrow, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Returns true in both cases, even when nothing is painted.
    EXPECT_TRUE(helper.DrawThemeParentBackground(&child, painter, image.rect()));
    painter.end();
    // Opaque, the parent's (10, 20, 30) covers the image; see-through, the white fill is left
    // untouched.
    EXPECT_EQ(image.pixelColor(3, 3), opaque ? QColor(10, 20, 30) : QColor(Qt::white));
  }
}

}  // namespace
}  // namespace velm
