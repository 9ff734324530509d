/*
 * Tests PngButton, a button that draws one frame of a picture strip loaded by resource number and
 * takes that frame's size. The fixture gives a green, self-filling parent window. AddButton places
 * 80x25 buttons on it and loads the strips drawn by make_test_strips.cpp. Each test shows the
 * parent, then drives the mouse, the keyboard, the selection, style sheets or tool tips, and reads
 * the result back from a grab of the parent, so it checks the frame colour that is really on
 * screen. TearDown clears the application-wide style sheet so that a sheet set by one test never
 * reaches the next.
 */
#include "controls/png_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <vector>

#include "qt_printers.h"
#include "support/widget_grab.h"

namespace velm {
namespace {

// The test strips (see make_test_strips.cpp): frame colours left to right,
// and a transparent top-left corner of a quarter of the height.
constexpr unsigned kStrip600x90 = 9001;
// 1817 / 4 is 454 with 1 left over, so each frame is 454 wide and column 1816 belongs to no frame.
constexpr unsigned kStrip1817x35 = 9002;
// Must match kFrameColours in make_test_strips.cpp entry for entry; the index is the frame number,
// so kNormal, kHover, kPressed and kSelected pick grey, light grey, dark grey and red.
const QColor kFrameColour[4] = {QColor(128, 128, 128), QColor(200, 200, 200), QColor(60, 60, 60),
                                QColor(220, 0, 0)};
// No frame uses this green, so finding it inside a button means the parent shows through.
const QColor kParentWindowColour(0, 150, 0);

class PngButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_.setGeometry(50, 50, 700, 260);
    QPalette palette = parent_.palette();
    palette.setColor(QPalette::Window, kParentWindowColour);
    parent_.setPalette(palette);
    // Without auto-fill the parent would not paint its Window colour, and transparent pixels in a
    // grab would not read as kParentWindowColour.
    parent_.setAutoFillBackground(true);
  }
  // The style sheet is set on the whole application, so leaving it in place would change how
  // buttons look in later tests.
  void TearDown() override { qApp->setStyleSheet(QString()); }

  // The 80x25 geometry is set before SetImage; a loaded strip replaces it with one frame's size,
  // and a failed load leaves 80x25, as MissingPictureLeavesTheButtonBlank checks.
  PngButton* AddButton(QPoint pos, const QString& caption, unsigned strip = kStrip600x90) {
    auto* button = new PngButton(&parent_);
    button->setText(caption);
    button->setGeometry(QRect(pos, QSize(80, 25)));
    button->SetImage(strip, "PNG");
    return button;
  }

  void ShowParent() {
    parent_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent_));
    // Park the cursor on the parent, away from every button.
    QTest::mouseMove(&parent_, QPoint(2, 2));
  }

  // What the screen shows at `point` of `button`.
  QColor Pixel(const PngButton* button, QPoint point) {
    // Grabs the whole parent on each call so the pixel shows the latest paint; adding pos() turns
    // button coordinates into parent coordinates.
    return parent_.grab().toImage().pixelColor(button->pos() + point);
  }
  // The middle of the button, away from its transparent corner.
  static QPoint Middle(const PngButton* button) {
    return QPoint(button->width() / 2, button->height() / 2);
  }

  QWidget parent_;
};

TEST_F(PngButtonTest, TakesTheSizeOfOneFrameAndShowsTheFirst) {
  struct Case {
    unsigned strip;
    QSize frame;
  };
  // Frame size is the strip width divided by four with the height kept: 600/4 = 150 by 90, and
  // 1817/4 = 454 by 35.
  const Case cases[] = {{kStrip600x90, QSize(150, 90)}, {kStrip1817x35, QSize(454, 35)}};
  int y = 10;
  std::vector<PngButton*> buttons;
  for (const Case& c : cases) {
    // Buttons are stacked with 10 px gaps so no two overlap; y is reset below to recompute the
    // positions they must end at.
    buttons.push_back(AddButton(QPoint(30, y), "x", c.strip));
    y += c.frame.height() + 10;
  }
  ShowParent();
  y = 10;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const PngButton* button = buttons[i];
    SCOPED_TRACE(cases[i].strip);
    EXPECT_EQ(button->size(), cases[i].frame);
    EXPECT_EQ(button->pos(), QPoint(30, y));
    EXPECT_EQ(button->CurrentFrame(), PngButton::kNormal);
    EXPECT_EQ(Pixel(button, Middle(button)), kFrameColour[0]);
    // The rightmost column is still frame 0, not the start of frame 1.
    EXPECT_EQ(Pixel(button, QPoint(button->width() - 1, button->height() / 2)), kFrameColour[0]);
    // Transparent parts show the parent; no caption or face is drawn.
    EXPECT_EQ(Pixel(button, QPoint(2, 2)), kParentWindowColour);
    y += cases[i].frame.height() + 10;
  }
  test::SaveGrab(parent_.grab(), "pngbutton_sizes");
}

TEST_F(PngButtonTest, FrameFollowsHoverPressAndSelection) {
  PngButton* button = AddButton(QPoint(30, 30), "Heli");
  ShowParent();
  const QPoint inside = Middle(button);
  const QPoint outside(button->x() + button->width() + 20, button->y());

  struct Step {
    const char* what;
    int selected;
    bool over;
    bool pressed;
    int frame;
  };
  // Steps run in order and each inherits the mouse and button state left by the one before. Hover
  // and press override selection, and the selected frame shows only when the mouse is away.
  const Step steps[] = {
      {"resting elsewhere", 0, false, false, PngButton::kNormal},
      {"mouse on it", 0, true, false, PngButton::kHover},
      {"pressed", 0, true, true, PngButton::kPressed},
      {"released, still on it", 0, true, false, PngButton::kHover},
      {"mouse gone", 0, false, false, PngButton::kNormal},
      {"selected", 1, false, false, PngButton::kSelected},
      {"selected, mouse on it", 1, true, false, PngButton::kHover},
      {"selected, pressed", 1, true, true, PngButton::kPressed},
      {"selected, released", 1, true, false, PngButton::kHover},
      {"selected, mouse gone", 1, false, false, PngButton::kSelected},
  };
  // Tracks whether the left button is held, so a press or release is sent only when a step changes
  // it.
  bool down = false;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    button->SetSelected(s.selected);
    if (s.over)
      QTest::mouseMove(button, inside);
    else
      QTest::mouseMove(&parent_, outside);
    if (s.pressed && !down) QTest::mousePress(button, Qt::LeftButton, {}, inside);
    if (!s.pressed && down) QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
    down = s.pressed;
    EXPECT_EQ(button->CurrentFrame(), s.frame);
    EXPECT_EQ(Pixel(button, inside), kFrameColour[s.frame]);
  }
}

TEST_F(PngButtonTest, ExactlyOneOfAGroupShowsSelected) {
  std::vector<PngButton*> group;
  for (int i = 0; i < 4; ++i) group.push_back(AddButton(QPoint(10 + i * 170, 40), "p"));
  ShowParent();
  for (size_t chosen = 0; chosen < group.size(); ++chosen) {
    for (size_t i = 0; i < group.size(); ++i) group[i]->SetSelected(i == chosen ? 1 : 0);
    const QImage shot = parent_.grab().toImage();
    int red = 0;
    for (size_t i = 0; i < group.size(); ++i) {
      // Frame 3 is the red selected frame; every other state is a shade of grey.
      const bool isRed = shot.pixelColor(group[i]->pos() + Middle(group[i])) == kFrameColour[3];
      EXPECT_EQ(isRed, i == chosen) << "button " << i << " with " << chosen << " chosen";
      red += isRed ? 1 : 0;
    }
    EXPECT_EQ(red, 1);
  }
  // One of each look for the picture: selected, hover, pressed, normal.
  group[0]->SetSelected(1);
  group[3]->SetSelected(0);
  QTest::mouseMove(group[1], Middle(group[1]));
  QTest::mousePress(group[2], Qt::LeftButton, {}, Middle(group[2]));
  test::SaveGrab(parent_.grab(), "pngbutton_states");
  QTest::mouseRelease(group[2], Qt::LeftButton, {}, Middle(group[2]));
}

TEST_F(PngButtonTest, CaptionIsTheTooltipAndNeverDrawn) {
  PngButton* named = AddButton(QPoint(10, 10), "120CCPM");
  PngButton* unnamed = AddButton(QPoint(200, 10), "");
  ShowParent();

  struct Case {
    PngButton* button;
    QString tip;
  };
  for (const Case& c : {Case{named, "120CCPM"}, Case{unnamed, ""}}) {
    SCOPED_TRACE(c.tip.toStdString());
    EXPECT_EQ(c.button->TipText(), c.tip);
    // Anywhere over the button shows the tip: ask at a corner.
    const QPoint corner(c.button->width() - 3, c.button->height() - 3);
    // Sending the help event directly asks for the tip at once instead of waiting for the hover
    // delay.
    QHelpEvent help(QEvent::ToolTip, corner, c.button->mapToGlobal(corner));
    QApplication::sendEvent(c.button, &help);
    EXPECT_EQ(QToolTip::isVisible(), !c.tip.isEmpty());
    if (!c.tip.isEmpty()) {
      EXPECT_EQ(QToolTip::text(), c.tip);
    }
    QToolTip::hideText();
    // Waits for the tip to close so that the next case starts with none showing.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  }
  // The tip text is the caption at the first picture; later ones keep it.
  named->setText("changed");
  named->SetImage(kStrip600x90);
  EXPECT_EQ(named->TipText(), "120CCPM");
  EXPECT_EQ(named->toolTip(), "120CCPM");
  EXPECT_EQ(Pixel(named, Middle(named)), kFrameColour[0]);
}

TEST_F(PngButtonTest, MissingPictureLeavesTheButtonBlank) {
  // No strip has number 9999, so loading fails.
  PngButton* button = AddButton(QPoint(20, 20), "Nothing", 9999);
  ShowParent();
  EXPECT_FALSE(button->HasPicture());
  EXPECT_EQ(button->size(), QSize(80, 25));
  const QImage shot = parent_.grab().toImage();
  for (int y = 0; y < button->height(); ++y)
    for (int x = 0; x < button->width(); ++x)
      ASSERT_EQ(shot.pixelColor(button->pos() + QPoint(x, y)), kParentWindowColour) << x << "," << y;
}

TEST_F(PngButtonTest, DoubleClickCountsAsTwoClicks) {
  PngButton* button = AddButton(QPoint(20, 20), "d");
  ShowParent();
  QSignalSpy clicked(button, &QPushButton::clicked);
  const QPoint at = Middle(button);
  QTest::mousePress(button, Qt::LeftButton, {}, at);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  // The double-click event must count as a press: the button stays on its pressed frame until the
  // next release, which makes the second click.
  QTest::mouseDClick(button, Qt::LeftButton, {}, at);
  EXPECT_EQ(button->CurrentFrame(), PngButton::kPressed);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  EXPECT_EQ(clicked.count(), 2);
}

// The application skins itself with a style sheet; the buttons must still
// draw only their picture, at the size of one frame.
TEST_F(PngButtonTest, KeepsDrawingItselfUnderAStyleSheet) {
  // Loads the style sheet the application itself uses from resources.
  QFile skinFile(":/MYTYPE/IDR_MYTYPE1");
  ASSERT_TRUE(skinFile.open(QIODevice::ReadOnly));
  const QString skin = QString::fromUtf8(skinFile.readAll());
  // Sets colours, a border, padding and size limits; the buttons must still keep their own
  // painting and one frame's size, 150x90.
  const QString hostile =
      "QPushButton { background: #0000ff; color: white; border: 4px solid yellow;"
      " padding: 30px; min-width: 300px; min-height: 200px; max-width: 40px; }"
      "QPushButton:hover, QPushButton:pressed { background: #ff00ff; }";

  for (const QString& sheet : {skin, hostile}) {
    SCOPED_TRACE(sheet.left(40).toStdString());
    qApp->setStyleSheet(sheet);
    PngButton* button = AddButton(QPoint(20, 20), "Skinned");
    PngButton* selected = AddButton(QPoint(200, 20), "Skinned");
    selected->SetSelected(1);
    ShowParent();
    for (PngButton* b : {button, selected}) {
      EXPECT_EQ(b->size(), QSize(150, 90));
      EXPECT_EQ(Pixel(b, QPoint(2, 2)), kParentWindowColour);
      EXPECT_EQ(Pixel(b, QPoint(b->width() - 1, b->height() - 1)),
                kFrameColour[b->Selected() ? 3 : 0]);
    }
    QTest::mouseMove(button, Middle(button));
    EXPECT_EQ(Pixel(button, Middle(button)), kFrameColour[1]);
    QTest::mousePress(selected, Qt::LeftButton, {}, Middle(selected));
    EXPECT_EQ(Pixel(selected, Middle(selected)), kFrameColour[2]);
    test::SaveGrab(parent_.grab(), sheet == skin ? "pngbutton_skin" : "pngbutton_stylesheet");
    QTest::mouseRelease(selected, Qt::LeftButton, {}, Middle(selected));
    // Deleting both buttons and hiding the parent makes each sheet start from a fresh window,
    // which ShowParent shows again.
    delete button;
    delete selected;
    parent_.hide();
  }
}

// The ring one pixel inside the button's edge, where the focus frame runs.
std::vector<QPoint> FocusRing(QSize size) {
  std::vector<QPoint> ring;
  // For a 150x90 button this spans (1,1) to (148,88).
  const QRect r(QPoint(1, 1), QPoint(size.width() - 2, size.height() - 2));
  for (int x = r.left(); x <= r.right(); ++x)
    ring.insert(ring.end(), {{x, r.top()}, {x, r.bottom()}});
  // Side columns skip the top and bottom rows so no point is counted twice: 2*148 + 2*86 = 468
  // points for 150x90.
  for (int y = r.top() + 1; y < r.bottom(); ++y)
    ring.insert(ring.end(), {{r.left(), y}, {r.right(), y}});
  return ring;
}

// Tab reaches an image button, which then shows a frame over its picture,
// light and dark dots that show on dark and light frames alike; focus from
// the mouse or no focus shows none, and nothing else of the picture changes.
// Space and Enter press it.
TEST_F(PngButtonTest, KeyboardFocusFramesTheButtonAndKeysPressIt) {
  auto* before = new QLineEdit(&parent_);
  before->setGeometry(400, 200, 60, 20);
  PngButton* normal = AddButton(QPoint(20, 20), "Normal");
  PngButton* dark = AddButton(QPoint(200, 20), "Dark");
  dark->SetSelected(1);  // the strip's dark red frame
  ShowParent();
  QApplication::setActiveWindow(&parent_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&parent_));

  auto look = [&](PngButton* b) { return parent_.grab(b->geometry()).toImage(); };
  for (PngButton* button : {normal, dark}) {
    SCOPED_TRACE(button->text().toStdString());
    const QImage plain = look(button);
    // Moves focus off both buttons first, so the one under test gains focus only through the Tab
    // press below.
    before->setFocus(Qt::OtherFocusReason);
    // The Normal button is reached by Tab from the line edit, and the Dark one by Tab from Normal,
    // following the order in which the widgets were created.
    QWidget* from = button == normal ? static_cast<QWidget*>(before) : normal;
    from->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(from, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_TRUE(button->ShowsFocusFrame());
    const QImage framed = look(button);
    const std::vector<QPoint> ring = FocusRing(button->size());
    int changed = 0;
    for (const QPoint& p : ring)
      changed += std::abs(qGray(framed.pixel(p)) - qGray(plain.pixel(p))) > 40;
    // The light dots alone make more than half of the ring.
    EXPECT_GT(changed, static_cast<int>(ring.size()) * 3 / 5);
    // The frame must stay within 3 px of the edge; everything inside that must match the unfocused
    // picture pixel for pixel.
    const QRect inside = QRect(QPoint(0, 0), button->size()).adjusted(3, 3, -3, -3);
    EXPECT_EQ(framed.copy(inside), plain.copy(inside));
    test::SaveGrab(parent_.grab(button->geometry().adjusted(-4, -4, 4, 4)),
                   "pngbutton_focus_" + button->text().toLower());

    button->clearFocus();
    // Losing focus must restore the exact plain picture, and focus gained with the mouse must show
    // no frame.
    EXPECT_EQ(look(button), plain);
    button->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(look(button), plain);
  }

  QSignalSpy clicked(normal, &QPushButton::clicked);
  normal->setFocus(Qt::TabFocusReason);
  QTest::keyClick(normal, Qt::Key_Space);
  QTest::keyClick(normal, Qt::Key_Return);
  QTest::keyClick(normal, Qt::Key_Enter, Qt::KeypadModifier);
  // Space, Return and keypad Enter each give one click.
  EXPECT_EQ(clicked.count(), 3);
}

}  // namespace
}  // namespace velm
