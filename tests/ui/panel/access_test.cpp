// The main window for the keyboard and for screen readers, under a dark
// desktop palette, and on a screen smaller than the window.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <map>

#include "controls/framework/screen_fit.h"
#include "controls/png_button.h"
#include "sim/sim_runner.h"
#include "support/main_window_fixture.h"
#include "support/widget_grab.h"

namespace velm::test {
namespace {

// What a screen reader calls the control: its name, or for a list the label
// that names it (screen readers on Linux take a list's name for its value).
QString NameOf(QObject* object) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
  if (!a) return {};
  if (a->role() == QAccessible::ComboBox) {
    const auto labels = a->relations(QAccessible::Label);
    return labels.empty() ? QString() : labels.front().first->text(QAccessible::Name);
  }
  return a->text(QAccessible::Name);
}

// Every accessible object below `a` whose widget is shown.
void Walk(QAccessibleInterface* a, const std::function<void(QAccessibleInterface*)>& visit) {
  if (!a) return;
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* child = a->child(i);
    if (!child) continue;
    auto* w = qobject_cast<QWidget*>(child->object());
    if (w && !w->isVisible()) continue;
    visit(child);
    Walk(child, visit);
  }
}

class AccessTest : public MainWindowFixture {
 protected:
  // The accessible names Tab passes through, starting from `first` and
  // ending where it comes back to it.
  std::vector<QString> TabNames(QWidget* first) {
    std::vector<QString> names;
    first->setFocus(Qt::TabFocusReason);
    if (!first->hasFocus()) return names;
    for (int k = 0; k < 60; ++k) {
      QWidget* focus = QApplication::focusWidget();
      names.push_back(NameOf(focus));
      QTest::keyClick(focus, Qt::Key_Tab);
      if (QApplication::focusWidget() == first) break;
    }
    return names;
  }
  QString LampsName() {
    QString found;
    Walk(QAccessible::queryAccessibleInterface(frame.get()), [&](QAccessibleInterface* a) {
      if (a->object() == view->Lamps()) found = a->text(QAccessible::Name);
    });
    return found;
  }
};

// Tab goes through the presets, the main rotor's group column by column,
// its reset, the tail rotor's group and its reset, then down the right-hand
// column with the port list before "连接"; every stop has its name, and so
// does every control a screen reader finds in the window.
TEST_F(AccessTest, TabOrderAndNamesFollowTheLayout) {
  Open({"/dev/ttyUSB0"});
  const std::vector<QString> expected = {"初学者模式",
                                         "F-3C模式",
                                         "温柔3D模式",
                                         "激烈3D模式",
                                         "3D极限模式",
                                         "滚转 敏捷性",
                                         "滚转 敏捷性",
                                         "滚转 感度",
                                         "滚转 感度",
                                         "俯仰 敏捷性",
                                         "俯仰 敏捷性",
                                         "俯仰 感度",
                                         "俯仰 感度",
                                         "重置 主旋翼",
                                         "尾旋翼 左自旋速度",
                                         "尾旋翼 左自旋速度",
                                         "尾旋翼 右自旋速度",
                                         "尾旋翼 右自旋速度",
                                         "尾旋翼 感度",
                                         "尾旋翼 感度",
                                         "重置 尾旋翼",
                                         "端口",
                                         "连接",
                                         "调机界面",
                                         "高级",
                                         "全部重置",
                                         "固件升级 打开",
                                         "固件升级 开始升级"};
  EXPECT_EQ(TabNames(view->PresetButton(0)), expected);
  ASSERT_TRUE(view->PresetButton(0)->ShowsFocusFrame());  // Tab came round to it
  SaveGrab(frame->grab(), "main_window_tab_focus");

  // The name goes with the right control: slider above its box.
  struct Named {
    QWidget* control;
    QAccessible::Role role;
    const char* name;
  };
  const Named table[] = {
      {view->PresetButton(1), QAccessible::PushButton, "F-3C模式"},
      {view->Slider(kRollAgility), QAccessible::Slider, "滚转 敏捷性"},
      {view->Edit(kRollAgility), QAccessible::EditableText, "滚转 敏捷性"},
      {view->Edit(kYawRight), QAccessible::EditableText, "尾旋翼 右自旋速度"},
      {view->Slider(kPitchGain), QAccessible::Slider, "俯仰 感度"},
      {Button(kIdResetTail), QAccessible::PushButton, "重置 尾旋翼"},
      {view->Form().Item(kIdPortList), QAccessible::ComboBox, "端口"},
  };
  for (const Named& n : table) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(n.control);
    ASSERT_NE(a, nullptr) << n.name;
    EXPECT_EQ(a->role(), n.role) << n.name;
    EXPECT_EQ(NameOf(n.control), QString::fromUtf8(n.name));
  }

  int focusable = 0;
  Walk(QAccessible::queryAccessibleInterface(frame.get()), [&](QAccessibleInterface* a) {
    auto* w = qobject_cast<QWidget*>(a->object());
    if (!w || !(w->focusPolicy() & Qt::TabFocus)) return;
    ++focusable;
    EXPECT_FALSE(NameOf(w).isEmpty())
        << w->metaObject()->className() << " " << w->objectName().toStdString();
  });
  EXPECT_GE(focusable, static_cast<int>(expected.size()));
}

// The lamps are painted, not controls; a screen reader still learns the
// link's state from them, before, while and after the unit is connected.
TEST_F(AccessTest, LampsNameTheLinkState) {
  sim::SimRunner runner;
  ASSERT_TRUE(runner.Start(sim::RunnerConfig{}));
  Open({runner.Path()});
  EXPECT_EQ(LampsName(), "VELM尚未连接！");
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(LampsName(), "VELM陀螺仪已连接！");
  runner.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !view->LampsGreen(); }));
  EXPECT_EQ(LampsName(), "VELM尚未连接！");
}

QPalette DarkPalette() {
  QPalette p(QColor(53, 53, 53));
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, QColor(35, 35, 35));
  p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, QColor(53, 53, 53));
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
  p.setColor(QPalette::ToolTipText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

// How far the text of a picture stands out from its ground: the largest
// difference in grey from the most common colour.
int Contrast(const QImage& picture) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  QRgb ground = 0;
  int most = 0;
  for (const auto& [rgb, n] : counts) {
    if (n > most) most = n, ground = rgb;
  }
  int widest = 0;
  for (const auto& [rgb, n] : counts)
    widest = std::max(widest, std::abs(qGray(rgb) - qGray(ground)));
  return widest;
}

class DarkPaletteTest : public AccessTest {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    savedStyle_ = QApplication::style()->name();
  }
  void TearDown() override {
    AccessTest::TearDown();
    QApplication::setStyle(QStyleFactory::create(savedStyle_));
    QApplication::setPalette(saved_);
  }
  // Opens the window as a desktop with that palette would.
  QImage OpenUnder(const QPalette& palette) {
    if (frame) AccessTest::TearDown();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(palette);
    Open({"/dev/ttyUSB0"});
    Button(kIdConnect)->setFocus();
    Pump(50);
    return frame->grab().toImage();
  }
  QPalette saved_;
  QString savedStyle_;
};

// The window looks the same under a dark desktop palette as under the
// light one, down to the edit boxes' values, the port's name and the menu.
TEST_F(DarkPaletteTest, WindowLooksTheSameUnderADarkPalette) {
  const QImage light = OpenUnder(QApplication::style()->standardPalette());
  const QImage dark = OpenUnder(DarkPalette());
  SaveGrab(QPixmap::fromImage(dark), "main_window_dark_palette");
  ASSERT_EQ(light.size(), dark.size());
  int differing = 0;
  for (int y = 0; y < light.height(); ++y)
    for (int x = 0; x < light.width(); ++x) differing += light.pixel(x, y) != dark.pixel(x, y);
  EXPECT_EQ(differing, 0);

  // Readable, not only the same.
  auto shot = [&](QWidget* w) { return w->grab().toImage(); };
  EXPECT_GT(Contrast(shot(view->Edit(kRollAgility))), 120);
  EXPECT_GT(Contrast(shot(view->Form().Item(kIdPortList))), 120);
  EXPECT_GT(Contrast(shot(frame->menuBar())), 120);

  // The port list's drop-down and a tool tip.
  auto* ports = view->Form().ItemAs<QComboBox>(kIdPortList);
  ports->showPopup();
  ASSERT_TRUE(WaitUntil([&] { return ports->view()->isVisible(); }));
  const QImage list = ports->view()->viewport()->grab().toImage();
  SaveGrab(QPixmap::fromImage(list), "port_list_dark_palette");
  EXPECT_GT(Contrast(list), 120);
  ports->hidePopup();
  QToolTip::showText(frame->mapToGlobal(QPoint(300, 300)), "端口", frame.get());
  QWidget* tip = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    return tip != nullptr;
  }));
  EXPECT_GT(Contrast(tip->grab().toImage()), 120);
  QToolTip::hideText();
}

class SmallScreenTest : public AccessTest {
 protected:
  void TearDown() override {
    AccessTest::TearDown();
    OverrideAvailableArea(std::nullopt);
  }
};

// On a screen smaller than the window the window fits it and the form
// scrolls inside; where the window fits nothing changes.
TEST_F(SmallScreenTest, WindowFitsTheScreenAndTheFormScrolls) {
  struct Case {
    QRect screen;
    bool scrolls;
    bool sideways;  // the form also scrolls from side to side
  };
  const Case cases[] = {
      {QRect(0, 0, 1024, 600), true, false},
      {QRect(0, 24, 800, 456), true, true},
      {QRect(0, 0, 1920, 1080), false, false},
      {QRect(0, 0, 1280, 800), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.width());
    OverrideAvailableArea(c.screen);
    Open({"/dev/ttyUSB0"});
    QScrollArea* scroll = frame->FormScroll();
    ASSERT_EQ(scroll != nullptr, c.scrolls);
    if (scroll) {
      // The whole window, title bar and borders included, is on the
      // screen, and as tall as the screen.
      EXPECT_TRUE(c.screen.contains(frame->frameGeometry()));
      EXPECT_EQ(frame->frameGeometry().height(), c.screen.height());
      SaveGrab(frame->grab(),
               QStringLiteral("main_window_%1x%2").arg(c.screen.width()).arg(c.screen.height()));
      EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
      EXPECT_EQ(scroll->horizontalScrollBar()->maximum() > 0, c.sideways);
      // The form keeps its full size, and Tab brings a control below the
      // fold into view.
      EXPECT_EQ(view->width(), 1000);
      QWidget* below = Button(kIdResetTail);
      Button(kIdResetMain)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(Button(kIdResetMain), Qt::Key_Tab);
      for (int k = 0; k < 10 && QApplication::focusWidget() != below; ++k)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), below);
      const QRect shown = scroll->viewport()->rect();
      EXPECT_TRUE(
          shown.contains(QRect(below->mapTo(scroll->viewport(), QPoint(0, 0)), below->size())));
    } else {
      EXPECT_EQ(frame->size(), QSize(1000, 700));
      EXPECT_EQ(frame->centralWidget(), view);
      EXPECT_EQ(frame->pos(), QPoint(100, 100));
    }
    TearDown();
  }

  // A window that moves from a small screen to a large one comes back whole.
  OverrideAvailableArea(QRect(0, 0, 1024, 600));
  Open({});
  frame->FitToScreen(QRect(0, 0, 1920, 1080));
  EXPECT_EQ(frame->FormScroll(), nullptr);
  EXPECT_EQ(frame->centralWidget(), view);
  EXPECT_EQ(frame->size(), QSize(1000, 700));
}

}  // namespace
}  // namespace velm::test
