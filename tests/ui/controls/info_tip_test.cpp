#include "controls/info_tip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include "qt_printers.h"
#include "support/pty_pair.h"
#include "support/widget_grab.h"

namespace velm {
namespace {

const QColor kYellow(255, 255, 0);
// A point on the offscreen screen that no window covers.
const QPoint kNowhere(790, 590);

QPixmap Icon(int width, int height) {
  QPixmap icon(width, height);
  icon.fill(QColor(0, 0, 255));
  return icon;
}

// Saves the tip as the screen would show it, cut to its shape over a
// skin-coloured background, three times enlarged for looking at.
void SaveTipPicture(InfoTip& tip, const QString& name) {
  const QPixmap tipPixels = tip.grab();
  QPixmap picture(tipPixels.size() + QSize(16, 16));
  picture.fill(QColor(0xdf, 0xe6, 0xee));
  QPainter painter(&picture);
  painter.setClipRegion(tip.mask().translated(8, 8));
  painter.drawPixmap(8, 8, tipPixels);
  painter.end();
  test::SaveGrab(picture.scaled(picture.size() * 3), name);
}

class InfoTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_.setGeometry(100, 150, 440, 260);
    first_ = new QPushButton("first", &owner_);
    first_->setGeometry(20, 140, 100, 30);
    second_ = new QPushButton("second", &owner_);
    second_->setGeometry(300, 140, 100, 30);
    plain_ = new QLabel("plain", &owner_);
    plain_->setGeometry(160, 220, 100, 30);
    tip_.Create(&owner_);
    tip_.AddTool(first_, "First control");
    tip_.AddTool(second_, "Second control\r\nwith a second line");
  }

  void Start(bool relay = true) {
    if (relay) tip_.InstallRelay(&owner_);
    owner_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    QCursor::setPos(kNowhere);
    QCoreApplication::processEvents();
  }

  // Moves the cursor onto `w` (its middle when `at` is null) and returns the
  // screen point.
  static QPoint MoveOnto(QWidget* w, QPoint at = QPoint()) {
    if (at.isNull()) at = w->rect().center();
    QTest::mouseMove(w, at);
    return w->mapToGlobal(at);
  }

  bool WaitShown() {
    return QTest::qWaitFor([this] { return tip_.isVisible(); }, test::kWaitMs);
  }
  bool WaitHidden() {
    return QTest::qWaitFor([this] { return !tip_.isVisible(); }, test::kWaitMs);
  }

  // Presses and releases `button` where the cursor is, as the window system
  // would deliver it to the owner's window.
  void Click(Qt::MouseButton button) {
    QWindow* window = owner_.windowHandle();
    const QPoint at = window->mapFromGlobal(QCursor::pos());
    QTest::mousePress(window, button, {}, at);
    pressed_hidden_ = !tip_.isVisible();
    QTest::mouseRelease(window, button, {}, at);
  }

  // Where the balloon's pointer ends on the screen.
  QPoint PointerTip() const {
    const QSize body = tip_.BodySize();
    return tip_.mapToGlobal(QPoint(body.width() - 12, body.height() + 15));
  }

  QWidget owner_;
  InfoTip tip_;
  QPushButton* first_ = nullptr;
  QPushButton* second_ = nullptr;
  QLabel* plain_ = nullptr;
  bool pressed_hidden_ = false;
};

TEST_F(InfoTipTest, ShowsAfterTheMouseRestsOnAnAttachedControl) {
  Start();
  QElapsedTimer rest;
  rest.start();
  const QPoint p = MoveOnto(first_);
  EXPECT_FALSE(tip_.isVisible());
  EXPECT_TRUE(tip_.ShowPending());
  // Not before the rest is over, however late the machine lets it show.
  ASSERT_TRUE(WaitShown());
  EXPECT_GE(rest.elapsed(), InfoTip::kShowDelayMs * 9 / 10);  // a coarse timer's leeway
  EXPECT_EQ(tip_.Text(), "First control");
  EXPECT_EQ(tip_.DisplayPoint(), p);
  EXPECT_EQ(PointerTip(), p);
  EXPECT_EQ(tip_.size(), tip_.BodySize() + QSize(0, 25));
  EXPECT_TRUE(tip_.Watching());
  EXPECT_FALSE(tip_.hasFocus());
  EXPECT_FALSE(tip_.isActiveWindow());
  SaveTipPicture(tip_, "infotip_one_line");
}

TEST_F(InfoTipTest, ShapeIsARoundedBodyWithAPointerBelowItsRightEnd) {
  const QSize body(120, 40);
  const QRegion shape = InfoTip::Shape(body);
  struct Case {
    QPoint point;
    bool inside;
  };
  const Case cases[] = {
      {{60, 20}, true},   // body
      {{0, 20}, true},    // left edge
      {{119, 20}, true},  // right edge
      {{0, 0}, false},    // rounded corners
      {{119, 0}, false},  {{0, 39}, false}, {{119, 39}, false}, {{60, 39}, true},  // bottom edge
      {{107, 50}, true},   // pointer, just left of its vertical side
      {{107, 53}, true},   // pointer, near its tip
      {{99, 45}, true},    // pointer, inside its slanted side
      {{90, 45}, false},   // left of the slanted side
      {{110, 45}, false},  // right of the vertical side
      {{60, 50}, false},   // below the body
      {{108, 60}, false},  // below the tip
  };
  for (const Case& c : cases)
    EXPECT_EQ(shape.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
  // The window is the body plus the pointer's drop, placed so the pointer's
  // tip lands on the given point.
  const QPoint point(300, 200);
  const QRect window = InfoTip::WindowRect(body, point);
  EXPECT_EQ(window.size(), QSize(120, 65));
  EXPECT_EQ(window.topLeft() + QPoint(body.width() - 12, body.height() + 15), point);
  EXPECT_TRUE(window.contains(shape.boundingRect().translated(window.topLeft())));
}

// Measures the balloon for a text and icon and paints it.
struct Balloon {
  QSize body;
  QImage image;
  int inkLeft = -1;  // leftmost column of text ink
  int inkBottom = -1;
};

class InfoTipLayoutTest : public InfoTipTest {
 protected:
  Balloon ShowBalloon(const QString& text, const QPixmap* icon, const QString& grab) {
    tip_.SetIcon(icon);
    const QPoint at(500, 400);
    tip_.Show(text, &at);
    // The cursor rests on the display point, so neither the relay nor the
    // watch hides the tip.
    QCursor::setPos(at);
    EXPECT_TRUE(WaitShown());
    Balloon b;
    b.body = tip_.BodySize();
    b.image = tip_.grab().toImage();
    SaveTipPicture(tip_, grab);
    // Text ink: dark pixels inside the frame that are not the icon's blue.
    for (int y = 4; y < b.body.height() - 4; ++y) {
      for (int x = 4; x < b.body.width() - 4; ++x) {
        const QColor c = b.image.pixelColor(x, y);
        const bool ink = c.red() < 128 && c.green() < 128 && c.blue() < 128;
        if (!ink) continue;
        if (b.inkLeft < 0 || x < b.inkLeft) b.inkLeft = x;
        b.inkBottom = std::max(b.inkBottom, y);
      }
    }
    tip_.hide();
    return b;
  }
};

TEST_F(InfoTipLayoutTest, TextLinesAndIconSizeTheBalloon) {
  Start();
  const QFontMetrics metrics(tip_.TipFont());
  const QPixmap small = Icon(16, 16);
  const QPixmap tall = Icon(16, 60);

  const Balloon plain = ShowBalloon("Gain", nullptr, "infotip_plain");
  const Balloon twoLines =
      ShowBalloon("Gain\r\nand a longer second line", nullptr, "infotip_two_lines");
  const Balloon withIcon = ShowBalloon("Gain", &small, "infotip_icon");
  const Balloon withTallIcon = ShowBalloon("Gain", &tall, "infotip_tall_icon");

  EXPECT_EQ(plain.body, QSize(metrics.horizontalAdvance("Gain") + 24, metrics.height() + 20));
  // A second line: taller by one line, as wide as the longer line, and ink
  // below the first line.
  EXPECT_EQ(twoLines.body.height(), plain.body.height() + metrics.height());
  EXPECT_EQ(twoLines.body.width(), metrics.horizontalAdvance("and a longer second line") + 24);
  EXPECT_GE(twoLines.inkBottom, 10 + metrics.height());
  EXPECT_LT(plain.inkBottom, 10 + metrics.height());
  // An icon moves the text right by its width + 5 and widens the body alike.
  EXPECT_EQ(withIcon.body.width(), plain.body.width() + 21);
  EXPECT_EQ(withIcon.inkLeft, plain.inkLeft + 21);
  EXPECT_EQ(withIcon.image.pixel(12, 10), qRgb(0, 0, 255));
  EXPECT_EQ(withIcon.image.pixel(27, 25), qRgb(0, 0, 255));
  EXPECT_GE(withIcon.body.height(), 16);
  // The body is at least as tall as the icon.
  EXPECT_EQ(withTallIcon.body.height(), std::max(60, metrics.height() + 20));

  // Fill and frame: the outermost pixel in the window-text colour, two more
  // in the scroll-bar colour, then yellow.
  const int mid = plain.body.width() / 2;
  const QRgb text = tip_.palette().color(QPalette::WindowText).rgb();
  const QRgb frame = tip_.palette().color(QPalette::Mid).rgb();
  EXPECT_EQ(plain.image.pixel(mid, 0), text);
  EXPECT_EQ(plain.image.pixel(mid, 1), frame);
  EXPECT_EQ(plain.image.pixel(mid, 2), frame);
  EXPECT_EQ(plain.image.pixel(mid, 3), kYellow.rgb());
  EXPECT_EQ(plain.image.pixel(0, plain.body.height() / 2), text);
  EXPECT_EQ(plain.image.pixel(3, plain.body.height() / 2), kYellow.rgb());
}

TEST_F(InfoTipTest, AMouseButtonPressHidesTheTip) {
  Start();
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(static_cast<int>(button));
    MoveOnto(first_, QPoint(30 + static_cast<int>(button), 15));
    ASSERT_TRUE(WaitShown());
    Click(button);
    EXPECT_TRUE(pressed_hidden_);
  }
  // A press while the tip waits for the rest to end cancels it.
  MoveOnto(first_, QPoint(10, 10));
  QTest::qWait(100);
  Click(Qt::LeftButton);
  QTest::qWait(800);
  EXPECT_FALSE(tip_.isVisible());
}

TEST_F(InfoTipTest, MovingOnShowsTheTipAtTheNewPlaceAfterTheRest) {
  Start();
  MoveOnto(first_);
  ASSERT_TRUE(WaitShown());
  QRect place = tip_.geometry();

  // A small move within the control, just past the pointer's tip (inside
  // the tip's window but outside its shape): the tip stays and follows
  // after the rest.
  const QPoint nudged = MoveOnto(first_, first_->rect().center() + QPoint(3, 3));
  EXPECT_TRUE(tip_.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return tip_.geometry() != place; }, test::kWaitMs));
  EXPECT_EQ(PointerTip(), nudged);
  const QRect firstPlace = tip_.geometry();

  QElapsedTimer rest;
  rest.start();
  const QPoint p = MoveOnto(second_);
  // The tip stays where it was until the mouse has rested again.
  EXPECT_TRUE(tip_.isVisible());
  EXPECT_EQ(tip_.geometry(), firstPlace);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tip_.geometry() != firstPlace; }, test::kWaitMs));
  EXPECT_GE(rest.elapsed(), InfoTip::kShowDelayMs * 9 / 10);  // a coarse timer's leeway
  EXPECT_TRUE(tip_.isVisible());
  EXPECT_EQ(tip_.Text(), "Second control\r\nwith a second line");
  EXPECT_EQ(PointerTip(), p);
  EXPECT_GT(tip_.height(), firstPlace.height());
  SaveTipPicture(tip_, "infotip_two_lines_live");
}

TEST_F(InfoTipTest, LeavingTheAttachedControlsHidesTheTip) {
  Start();
  // Over an unattached control: hidden at once.
  MoveOnto(first_);
  ASSERT_TRUE(WaitShown());
  MoveOnto(plain_);
  EXPECT_FALSE(tip_.isVisible());
  // Leaving before the rest is over: the tip never shows.
  MoveOnto(first_, QPoint(15, 10));
  QTest::qWait(200);
  MoveOnto(plain_, QPoint(20, 10));
  QTest::qWait(800);
  EXPECT_FALSE(tip_.isVisible());
  // Gone without a move the owner sees: the watch finds the cursor elsewhere.
  MoveOnto(first_);
  ASSERT_TRUE(WaitShown());
  QCursor::setPos(kNowhere);
  EXPECT_TRUE(tip_.isVisible());
  EXPECT_TRUE(WaitHidden());
}

TEST_F(InfoTipTest, AttachingAgainReplacesTextAndIcon) {
  const QPixmap icon = Icon(16, 16);
  tip_.AddTool(first_, "Replaced", &icon);
  Start();
  MoveOnto(first_);
  ASSERT_TRUE(WaitShown());
  EXPECT_EQ(tip_.Text(), "Replaced");
  EXPECT_EQ(tip_.IconSize(), QSize(16, 16));
  SaveTipPicture(tip_, "infotip_replaced_icon");

  tip_.AddTool(first_, "Again");
  MoveOnto(plain_);
  MoveOnto(first_, QPoint(12, 12));
  ASSERT_TRUE(WaitShown());
  EXPECT_EQ(tip_.Text(), "Again");
  EXPECT_EQ(tip_.IconSize(), QSize(0, 0));
}

TEST_F(InfoTipTest, WhichWidgetsCountAsTheAttachedControl) {
  auto* spin = new QSpinBox(&owner_);
  spin->setGeometry(160, 60, 100, 30);
  auto* disabled = new QPushButton("off", &owner_);
  disabled->setGeometry(160, 100, 100, 30);
  disabled->setEnabled(false);
  auto* doomed = new QPushButton("gone", &owner_);
  doomed->setGeometry(300, 60, 100, 30);
  tip_.AddTool(spin, "Spin");
  tip_.AddTool(disabled, "Disabled");
  tip_.AddTool(doomed, "Doomed");
  Start();

  // The edit field inside the spin box counts as the spin box.
  QWidget* edit = spin->childAt(10, 15);
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(edit, spin);
  MoveOnto(edit, QPoint(5, 5));
  ASSERT_TRUE(WaitShown());
  EXPECT_EQ(tip_.Text(), "Spin");

  // A disabled control and a destroyed one show nothing.
  MoveOnto(disabled);
  EXPECT_FALSE(tip_.isVisible());
  const QPoint where = doomed->mapToGlobal(doomed->rect().center());
  delete doomed;
  QCursor::setPos(where);
  QTest::qWait(700);
  EXPECT_FALSE(tip_.isVisible());
}

// An owner can also filter its controls' events itself and relay them.
TEST_F(InfoTipTest, RelayFromTheOwnersOwnEventFilter) {
  struct Relay : QObject {
    explicit Relay(InfoTip* t) : tip(t) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      tip->RelayEvent(watched, event);
      return false;
    }
    InfoTip* tip;
  } relay(&tip_);
  for (QWidget* w : {static_cast<QWidget*>(&owner_), static_cast<QWidget*>(first_),
                     static_cast<QWidget*>(second_), static_cast<QWidget*>(plain_)})
    w->installEventFilter(&relay);
  Start(false);
  MoveOnto(first_);
  ASSERT_TRUE(WaitShown());
  EXPECT_EQ(tip_.Text(), "First control");
  Click(Qt::LeftButton);
  EXPECT_TRUE(pressed_hidden_);
  for (QWidget* w : {static_cast<QWidget*>(&owner_), static_cast<QWidget*>(first_),
                     static_cast<QWidget*>(second_), static_cast<QWidget*>(plain_)})
    w->removeEventFilter(&relay);
}

}  // namespace
}  // namespace velm
