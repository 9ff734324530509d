// The main form's panel on the offscreen platform, with the test playing the
// unit at the far end of a pseudo-terminal and reading every frame sent.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "controls/drop_down_combo.h"
#include "controls/info_tip.h"
#include "controls/png_button.h"
#include "dialogs/advanced_dialog.h"
#include "link/comm_port.h"
#include "link/frame_codec.h"
#include "panel/error_texts.h"
#include "support/main_window_fixture.h"
#include "support/played_unit.h"
#include "support/pty_pair.h"
#include "support/unit_frames.h"
#include "support/widget_grab.h"
#include "wizard/setup_wizard.h"
#include "wizard/slider_page.h"

namespace velm::test {
namespace {

class PanelTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    Open({pty.path()});
    unit = std::make_unique<PlayedUnit>(pty, context->unit());
    PressConnect();
    ASSERT_TRUE(unit->AnswerConnect());
  }
  // Every frame the tool has sent since the last call, answered as the
  // unit answers them.
  std::vector<SentFrame> Frames(int quietMs = 150) { return unit->Frames(true, quietMs); }
  // The frames sent once every slider movement has settled.
  std::vector<SentFrame> SettledFrames() {
    Pump(MainForm::kSliderSettleMs + 100);
    return Frames();
  }
  static int SettingsByte(const SentFrame& frame, ImageByte at) { return frame.Setting(at); }
  const SettingsStore& Store() const { return context->unit().Settings(); }
  void TypeAndEnter(std::size_t i, const QString& text) {
    QLineEdit* edit = view->Edit(i);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  PtyPair pty;
  std::unique_ptr<PlayedUnit> unit;
};

TEST_F(PanelTest, SliderEndsShowTheRange) {
  QSlider* pitch = view->Slider(kPitchAgility);
  pitch->triggerAction(QAbstractSlider::SliderToMaximum);  // top
  EXPECT_EQ(view->Panel().Value(kPitchAgility), 60);
  EXPECT_EQ(TrackBarPosition(pitch), 15);
  EXPECT_EQ(EditText(kPitchAgility), "60");
  pitch->triggerAction(QAbstractSlider::SliderToMinimum);  // bottom
  EXPECT_EQ(view->Panel().Value(kPitchAgility), 15);
  EXPECT_EQ(TrackBarPosition(pitch), 60);
  view->Slider(kYawGain)->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(EditText(kYawGain), "125");
  EXPECT_EQ(TrackBarPosition(view->Slider(kYawGain)), 10);
  // Not asked for before the move settles.
  EXPECT_EQ(Store().State(YawGain), AskState::kNone);
  EXPECT_EQ(Store().Value(YawGain), 10);
}

TEST_F(PanelTest, ADragSendsOneFrameOnRelease) {
  QSlider* roll = view->Slider(kRollGain);
  const QPoint from = HandleCentre(roll);
  QTest::mousePress(roll, Qt::LeftButton, Qt::NoModifier, from);
  for (int dy = 10; dy <= 60; dy += 10) QTest::mouseMove(roll, from - QPoint(0, dy));
  EXPECT_TRUE(Frames(100).empty());
  const int dragged = view->Panel().Value(kRollGain);
  EXPECT_GT(dragged, 10);
  EXPECT_EQ(EditText(kRollGain), QString::number(dragged));
  QTest::mouseRelease(roll, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 60));
  const auto frames = SettledFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(SettingsByte(frames[0], RollGain), dragged);
  // The unit's answer settled it: it holds the value now.
  EXPECT_EQ(Store().State(RollGain), AskState::kNone);
  EXPECT_EQ(Store().ReportedValue(RollGain), dragged);
}

TEST_F(PanelTest, KeysAndTheWheelSendOneFrameOnceTheMoveSettles) {
  QSlider* roll = view->Slider(kRollGain);
  roll->setFocus();
  // A row of key presses: what the window shows, the unit gets, once.
  QTest::keyClick(roll, Qt::Key_Up);
  QTest::keyClick(roll, Qt::Key_PageUp);
  QTest::keyClick(roll, Qt::Key_Up);
  EXPECT_EQ(view->Panel().Value(kRollGain), 10 + 1 + 15 + 1);
  EXPECT_EQ(EditText(kRollGain), "27");
  auto frames = SettledFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(SettingsByte(frames[0], RollGain), 27);
  EXPECT_EQ(Store().Value(RollGain), 27);

  // Two notches of the wheel over another slider, without the focus.
  QSlider* yaw = view->Slider(kYawGain);
  for (int notch = 0; notch < 2; ++notch) {
    QWheelEvent wheel(HandleCentre(yaw), yaw->mapToGlobal(HandleCentre(yaw)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(yaw, &wheel);
  }
  const int wheeled = view->Panel().Value(kYawGain);
  EXPECT_NE(wheeled, 10);
  frames = SettledFrames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(SettingsByte(frames[0], YawGain), wheeled);
  EXPECT_EQ(SettingsByte(frames[0], RollGain), 27);

  // Leaving the slider sends at once, before the pause is over.
  roll->setFocus();
  QTest::keyClick(roll, Qt::Key_Down);
  view->Edit(kPitchGain)->setFocus();
  frames = Frames(50);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(SettingsByte(frames[0], RollGain), 26);
  EXPECT_TRUE(SettledFrames().empty());
}

TEST_F(PanelTest, SlidersSetByTheWindowSendNothing) {
  // A preset, a reset and the unit's settings move every slider; none of
  // those moves is taken for the pilot's.
  Button(kIdResetAll)->click();
  const auto frames = Frames();  // the reset's own frame and its read-back
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].command, kCmdSettings);
  EXPECT_EQ(frames[1].command, kCmdQuery);
  EXPECT_EQ(frames[1].mode, kModeSettings);
  EXPECT_TRUE(SettledFrames().empty());
  EXPECT_TRUE(WaitUntil([&] { return EditText(kYawGain) == "100"; }));
}

TEST_F(PanelTest, TypedValuesAreCheckedClampedStoredAndSent) {
  TypeAndEnter(kPitchAgility, "70");
  EXPECT_EQ(Messages(), std::vector<QString>{"“请填入一个在15和60之间的整数。”"});
  EXPECT_EQ(EditText(kPitchAgility), "60");
  EXPECT_EQ(TrackBarPosition(view->Slider(kPitchAgility)), 15);  // at the top
  EXPECT_EQ(Store().Value(PitchAgility), 60);
  auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);  // key-down and key-up both commit
  for (const SentFrame& f : frames) EXPECT_EQ(SettingsByte(f, PitchAgility), 60);

  messages->messages.clear();
  TypeAndEnter(kPitchGain, "abc");
  EXPECT_EQ(Messages().front(), "请键入一个整数。");
  EXPECT_EQ(view->Panel().Value(kPitchGain), 10);
  frames = Frames();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(SettingsByte(frames[0], PitchGain), 10);  // the old value, sent again
}

TEST_F(PanelTest, ReadingStopsAtTheFirstBadBox) {
  // 1004 is read first and fails; 1005 keeps its value although it holds 99.
  view->Edit(kPitchAgility)->setText("x");
  view->Edit(kPitchGain)->setText("99");
  TypeAndEnter(kRollGain, "50");
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), "请键入一个整数。");
  EXPECT_EQ(view->Panel().Value(kPitchGain), 10);
  EXPECT_EQ(view->Panel().Value(kRollGain), 10);
  EXPECT_EQ(EditText(kPitchGain), "10");  // every box shows the panel again
}

TEST_F(PanelTest, TypedTextGivesWayWhenASliderMoves) {
  view->Edit(kRollAgility)->setText("4");
  view->Slider(kPitchGain)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(EditText(kRollAgility), "15");
}

TEST_F(PanelTest, PresetsResetsAndResetAll) {
  auto preset = [&](int id) { return dynamic_cast<PngButton*>(view->Form().Item(id)); };
  preset(1019)->click();
  EXPECT_EQ(Messages(), std::vector<QString>{"使用3D极限模式！"});
  for (int id : {1006, 1007, 1008, 1018}) EXPECT_EQ(preset(id)->Selected(), 0) << id;
  EXPECT_EQ(preset(1019)->Selected(), 1);
  EXPECT_TRUE(
      WaitUntil([&] { return ShownValues() == std::vector<int>{60, 40, 60, 40, 45, 45, 100}; }));
  EXPECT_EQ(TrackBarPosition(view->Slider(kPitchAgility)), 15);
  if (qEnvironmentVariableIsSet("VELM_UI_GRABS")) {
    frame->grab().save(qEnvironmentVariable("VELM_UI_GRABS") + "/main_window_preset.png");
  }
  auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);  // the preset, and the query that reads it back
  EXPECT_EQ(SettingsByte(frames[0], TotalCoefficient), 70);
  EXPECT_EQ(SettingsByte(frames[0], Acc5), 35);

  // Move the pitch values, then reset the main rotor.
  view->Slider(kPitchAgility)->triggerAction(QAbstractSlider::SliderToMinimum);
  TypeAndEnter(kPitchGain, "90");
  // Both sent (the slider once it has rested) before the reset.
  ASSERT_TRUE(WaitUntil([&] { return !view->PanelParts().AnyPending() && !Store().AnyUnsent(); }));
  Frames();
  Button(kIdResetMain)->click();
  EXPECT_EQ(ShownValues(), (std::vector<int>{60, 40, 60, 40, 45, 45, 100}));
  frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(SettingsByte(frames[0], PitchGain), 40);

  preset(1006)->click();
  EXPECT_EQ(preset(1006)->Selected(), 1);
  EXPECT_EQ(preset(1019)->Selected(), 0);
  EXPECT_EQ(Store().Value(TotalCoefficient), 70);  // only Extreme 3D writes it
  Frames();

  context->unit().ChooseCondition(2);
  Frames();
  Button(kIdResetAll)->click();
  EXPECT_TRUE(
      WaitUntil([&] { return ShownValues() == std::vector<int>{35, 40, 35, 40, 35, 35, 100}; }));
  EXPECT_EQ(preset(1006)->Selected(), 1);  // the selection stays
  frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(SettingsByte(frames[0], DeadBand3), 60);
  EXPECT_EQ(Store().Value(Condition), 2);
  EXPECT_FALSE(view->Transfers().Running());
  EXPECT_TRUE(messages->messages.size() == 2u);  // the two presets' words; the reset says nothing
}

TEST_F(PanelTest, ResetsBeforeAnyPresetGiveTheStartValues) {
  view->Slider(kPitchAgility)->triggerAction(QAbstractSlider::SliderToMaximum);
  view->Slider(kYawGain)->triggerAction(QAbstractSlider::SliderToMaximum);
  Button(kIdResetMain)->click();
  EXPECT_EQ(ShownValues(), (std::vector<int>{15, 10, 15, 10, 15, 15, 125}));
  Button(kIdResetTail)->click();
  EXPECT_EQ(ShownValues(), (std::vector<int>{15, 10, 15, 10, 15, 15, 10}));
  EXPECT_EQ(Frames().size(), 2u);
}

TEST_F(PanelTest, SettingsFromTheUnitRefreshThePanel) {
  Bytes data(kImageSize, 20);
  data[PitchAgility] = 44;
  data[YawGain] = 111;
  const Bytes wire = UnitFrame(10, kCmdSettings, 1, data, true);
  pty.Write(wire);
  ASSERT_TRUE(WaitUntil([&] { return EditText(kYawGain) == "111"; }));
  EXPECT_EQ(EditText(kPitchAgility), "44");
  EXPECT_EQ(TrackBarPosition(view->Slider(kYawGain)), 135 - 111);
  EXPECT_EQ(Store().Value(PitchAgility), 44);
}

TEST_F(PanelTest, TheUnitsSettingsLeaveTheBoxBeingTypedInAlone) {
  QApplication::setActiveWindow(frame.get());
  QLineEdit* yaw = view->Edit(kYawGain);
  yaw->setFocus();
  ASSERT_TRUE(WaitUntil([&] { return yaw->hasFocus(); }));
  yaw->selectAll();
  QTest::keyClicks(yaw, "99");
  // The unit reports its settings while the pilot types.
  Bytes data(kImageSize, 20);
  data[PitchAgility] = 44;
  data[YawGain] = 111;
  pty.Write(UnitFrame(10, kCmdSettings, 1, data, true));
  ASSERT_TRUE(WaitUntil([&] { return EditText(kPitchAgility) == "44"; }));
  EXPECT_EQ(yaw->text(), "99");
  QTest::keyClick(yaw, Qt::Key_Return);
  auto frames = Frames();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(SettingsByte(frames.back(), YawGain), 99);
  EXPECT_EQ(SettingsByte(frames.back(), PitchAgility), 44);

  // Out of range, with the message box waiting for the pilot while another
  // settings frame comes: the clamped typed value goes out, and the unit's
  // other values show afterwards.
  messages->blockMs = 300;
  yaw->selectAll();
  QTest::keyClicks(yaw, "200");
  QTimer::singleShot(100, [&] {
    data[PitchAgility] = 33;
    data[YawGain] = 50;
    pty.Write(UnitFrame(10, kCmdSettings, 1, data, true));
  });
  QTest::keyClick(yaw, Qt::Key_Return);
  frames = Frames();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(SettingsByte(frames.front(), YawGain), 125);
  EXPECT_EQ(yaw->text(), "125");
  EXPECT_EQ(EditText(kPitchAgility), "33");
}

TEST_F(PanelTest, EveryOpenWindowFollowsTheUnit) {
  // The main window behind a dialog, and the dialog, both show what the
  // unit reports while the dialog is open: no window holds the link.
  struct Case {
    int button;
    std::function<QString(QWidget*)> shown;  // what the dialog shows of PitchGainP or AileronLimit
  };
  const Case cases[] = {
      {kIdAdvanced,
       [](QWidget* d) {
         return static_cast<AdvancedDialog*>(d)->Form().ItemAs<QLineEdit>(1139)->text();
       }},
      {kIdWizard,
       [](QWidget* d) {
         return static_cast<SliderPage*>(static_cast<SetupWizard*>(d)->Page(9))->Edit(0)->text();
       }},
  };
  std::int8_t value = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ++value;
    bool opened = false;
    bool mainFollows = false;
    bool dialogFollows = false;
    QTimer::singleShot(50, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      opened = dialog != nullptr;
      if (!dialog) return;
      SettingsImage image = unit->held;
      image[PitchAgility] = value;
      image[PitchGainP] = value;
      image[AileronLimit] = value;
      pty.Write(SettingsFrame(0, image));
      mainFollows = WaitUntil([&] { return EditText(kPitchAgility) == QString::number(value); });
      dialogFollows = WaitUntil([&] { return c.shown(dialog) == QString::number(value); });
      dialog->close();
    });
    Button(c.button)->click();  // runs the dialog modally until the timer closes it
    EXPECT_TRUE(opened);
    EXPECT_TRUE(mainFollows);
    EXPECT_TRUE(dialogFollows);
  }
}

TEST_F(PanelTest, EnterCommitsOnItsOwnPressAndReleaseOnly) {
  // The release of an Enter whose press went elsewhere (the one that closed
  // a message box) commits nothing; a press and its release commit once
  // each.
  struct Case {
    const char* what;
    bool press;
    bool away;  // the focus goes elsewhere between (a message box) and comes back
    bool release;
    std::size_t frames;
  };
  const Case cases[] = {
      {"press and release", true, false, true, 2},
      {"release alone", false, false, true, 0},
      {"press alone", true, false, false, 1},
      {"press, a message box, release", true, true, true, 1},
  };
  QLineEdit* edit = view->Edit(kRollGain);
  int typed = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit->setFocus();
    edit->setText(QString::number(++typed));
    if (c.press) QTest::keyPress(edit, Qt::Key_Return);
    if (c.away) {
      view->Edit(kPitchGain)->setFocus();
      edit->setFocus();
    }
    if (c.release) QTest::keyRelease(edit, Qt::Key_Return);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), c.frames);
    for (const SentFrame& f : frames) EXPECT_EQ(SettingsByte(f, RollGain), typed);
    if (c.frames == 0) {
      EXPECT_EQ(Store().Value(RollGain), typed - 1);
    }
    // Leaving the box forgets a press whose release never came.
    view->Edit(kPitchGain)->setFocus();
  }
}

// The shell around the form.
// "断开" lets the unit go: the quieting is the last frame the tool sends,
// the port is free for another program, and the pilot sees it at once.
TEST_F(PanelTest, DisconnectQuietsTheUnitAndFreesThePort) {
  QPushButton* button = Button(kIdConnect);
  EXPECT_EQ(button->text(), "断开");
  EXPECT_TRUE(button->isEnabled());
  Frames();
  PressConnect();
  EXPECT_FALSE(context->unit().PortOpen());
  EXPECT_FALSE(view->LampsGreen());
  EXPECT_EQ(frame->StatusText(), "VELM已断开");
  EXPECT_EQ(button->text(), "连接");
  EXPECT_TRUE(button->isEnabled());
  const std::vector<SentFrame> sent = unit->Frames(false);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].command, kCmdQuery);
  EXPECT_EQ(sent[0].mode, kModeQuiet);
  CommPort other;
  other.SetDevice(1, pty.path());
  EXPECT_TRUE(other.Open()) << other.LastError();
  other.Close(500);
  // Connecting again is as before.
  PressConnect();
  EXPECT_EQ(button->text(), "断开");
  ASSERT_TRUE(unit->AnswerConnect());
  EXPECT_TRUE(button->isEnabled());
}

class ShellTest : public MainWindowFixture {};

TEST_F(ShellTest, FixedWindowWithStatusLineAndProgressBar) {
  Open({});
  EXPECT_EQ(frame->windowTitle(), "VELM4.0");
  EXPECT_EQ(frame->size(), QSize(1000, 700));
  EXPECT_EQ(frame->pos(), QPoint(100, 100));
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
  EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
  ASSERT_TRUE(WaitUntil([&] { return frame->Progress() != nullptr; }));
  EXPECT_EQ(frame->Progress()->value(), 0);
  const QRect pane = frame->ProgressPane()->geometry();
  EXPECT_EQ(frame->Progress()->geometry().left(), pane.left() - 300);
  EXPECT_EQ(frame->Progress()->geometry().right(), pane.right());
  EXPECT_FALSE(view->LampsGreen());
}

// Whether the slider's picture has a tick mark in row y, left of its groove.
bool TickInRow(const QImage& picture, int y, int grooveLeft) {
  const QRgb ground = picture.pixel(1, picture.height() / 2 + 3);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int x = 0; x < grooveLeft; ++x) {
      const QRgb p = picture.pixel(x, y + dy);
      if (std::abs(qGray(p) - qGray(ground)) > 30) return true;
    }
  }
  return false;
}

TEST_F(ShellTest, GainTickMarksStandBesideTheirScale) {
  Open({});
  // The scale beside a gain slider reads 125, 110, 95 from its top: the
  // marks are every 15 positions counted from the top, as beside the
  // agility sliders.
  QSlider* gain = view->Slider(kYawGain);
  const QImage picture = gain->grab().toImage();
  auto rowOf = [&](int value) {
    const int kept = TrackBarPosition(gain);
    SetTrackBarPosition(gain, 135 - value);
    const int y = HandleCentre(gain).y();
    SetTrackBarPosition(gain, kept);
    return y;
  };
  const int grooveLeft = gain->width() / 2 - 4;
  for (int value : {125, 110, 95}) {
    EXPECT_TRUE(TickInRow(picture, rowOf(value), grooveLeft)) << value;
  }
  EXPECT_FALSE(TickInRow(picture, rowOf(118), grooveLeft));
  EXPECT_FALSE(TickInRow(picture, rowOf(103), grooveLeft));
}

TEST_F(ShellTest, TheConnectTipSaysWhatToCheckOnThisSystem) {
  std::size_t count = 0;
  const auto* tips = MainFormTips(&count);
  const auto* end = tips + count;
  const auto* connect =
      std::find_if(tips, end, [](const auto& t) { return t.first == kIdConnect; });
  ASSERT_NE(connect, end);
  const QString text = QString::fromUtf8(connect->second);
  EXPECT_TRUE(text.startsWith("VELM只有通过自检才能和电脑连接成功。"));
  // No Windows driver folder here: the cable, the port list and dialout.
  EXPECT_FALSE(text.contains("驱动"));
  EXPECT_TRUE(text.contains("sudo adduser $USER dialout"));
  EXPECT_TRUE(text.contains("/dev/ttyUSB0"));
  EXPECT_TRUE(text.contains("5. 如果出现3和4的情况"));
}

TEST(PortTexts, NoPermissionSaysWhatWouldHelpForThisDevice) {
  DeviceAccess dialout;
  dialout.known = true;
  dialout.owner = "root";
  dialout.group = "dialout";
  dialout.gid = 20;
  dialout.mode = 0660;
  dialout.groupMayUse = true;
  DeviceAccess listed = dialout;
  listed.userListed = true;
  DeviceAccess rootOnly = dialout;
  rootOnly.group = "root";
  rootOnly.gid = 0;
  rootOnly.mode = 0600;
  rootOnly.groupMayUse = false;
  DeviceAccess inGroupYetRefused = listed;
  inGroupYetRefused.processHasGroup = true;
  const struct {
    const char* name;
    DeviceAccess access;
    const char* says;
    const char* never;
  } cases[] = {
      {"joins its group", dialout, "sudo adduser $USER dialout，然后重新登录", "setfacl"},
      {"listed, not yet in this session", listed, "您已加入dialout组，但要注销并重新登录", "adduser"},
      {"only root may use it", rootOnly, "（root:root，0600）只允许root读写", "adduser"},
      {"in the group and still refused", inGroupYetRefused, "没有权限（root:dialout，0660）。",
       "adduser"},
      {"not looked at", DeviceAccess{}, "无法打开端口/dev/ttyS0：没有权限。", "adduser"},
  };
  for (const auto& c : cases) {
    const QString text = NoPermissionText("/dev/ttyS0", c.access);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << c.name << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String(c.never))) << c.name << ": " << text.toStdString();
  }
  EXPECT_TRUE(NoPermissionText("/dev/ttyS0", rootOnly)
                  .contains("sudo setfacl -m u:$USER:rw /dev/ttyS0"));
}

TEST_F(ShellTest, ShortcutsReachTheViewAndMenusShowNoPrompts) {
  Open({});
  QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(messages->fileTitles, (std::vector<QString>{"选择配置文件", "保存配置文件"}));
  EXPECT_EQ(messages->fileFilters.front(), "配置文件 (*.ini)|*.ini||");
  QStatusTipEvent tip(QStringLiteral("就绪"));
  QApplication::sendEvent(frame.get(), &tip);
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
}

TEST_F(ShellTest, ThePortBoxShowsItsPortShortAndWholeInItsTip) {
  Open({"/dev/pts/91", "/dev/ttyS0", "/tmp/a/very/long/path/to/a/serial/adapter/ttyUSB7"},
       [](AppContext& c) { c.setDemoPort("/dev/pts/91"); });
  auto* ports = view->Controls().ports;
  struct Case {
    int row;
    const char* shown;
    const char* tip;
  };
  const Case cases[] = {
      {0, "演示单元", "演示单元 (/dev/pts/91)"},
      {1, "ttyS0", "/dev/ttyS0"},
      {2, "ttyUSB7", "/tmp/a/very/long/path/to/a/serial/adapter/ttyUSB7"},
  };
  for (const Case& c : cases) {
    ports->setCurrentIndex(c.row);
    emit ports->activated(c.row);
    EXPECT_EQ(ports->ShownText(), QString::fromUtf8(c.shown)) << c.row;
    EXPECT_EQ(ports->toolTip(), QString::fromUtf8(c.tip)) << c.row;
    // Whole in the box: no eliding needed for these.
    EXPECT_FALSE(ports->ShownText().contains(QChar(0x2026))) << c.row;
  }
  EXPECT_EQ(ports->itemText(0), "演示单元 (/dev/pts/91)");  // the open list shows it whole
}

TEST_F(ShellTest, TheChosenFirmwareFileShowsByNameAndSize) {
  QTemporaryDir dir;
  const QString path = dir.filePath("velm_v4_01.bin");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(3 * 1024 + 512, 'x'));
  f.close();
  Open({});
  QLabel* chosen =
      view->Form().Controls().empty() ? nullptr : view->findChild<QLabel*>("firmwareFile");
  ASSERT_NE(chosen, nullptr);
  EXPECT_FALSE(chosen->isVisible());
  messages->fileAnswers.push_back(path);
  Button(kIdFirmwareOpen)->click();
  EXPECT_TRUE(chosen->isVisible());
  EXPECT_EQ(chosen->text(), "velm_v4_01.bin\n3.5 KB");
  EXPECT_EQ(chosen->toolTip(), QDir::toNativeSeparators(path));
  // It stays clear of the firmware buttons, the unit's picture and the
  // version below.
  for (int id : {kIdFirmwareOpen, kIdFirmwareStart, kIdVersion}) {
    EXPECT_FALSE(chosen->geometry().intersects(view->Form().Item(id)->geometry())) << id;
  }
  EXPECT_GE(chosen->geometry().top(), 360 + 110);  // below the unit's picture
  SaveGrab(frame->grab(), "main_window_firmware_chosen");
}

TEST_F(ShellTest, NoPortListedComesBackAfterAboutFourSeconds) {
  Open({});
  PressConnect();
  EXPECT_FALSE(Button(kIdConnect)->isEnabled());
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
  EXPECT_FALSE(context->unit().PortOpen());
  Pump(2500);
  EXPECT_FALSE(Button(kIdConnect)->isEnabled());
  EXPECT_TRUE(WaitUntil([&] { return Button(kIdConnect)->isEnabled(); }));
  EXPECT_EQ(context->unit().Port().BytesWritten(), 0u);
}

TEST_F(ShellTest, AUnitThatNeverAnswersIsLetGoAfterTheComeback) {
  PtyPair pty;
  ASSERT_TRUE(pty.ok());
  Open({pty.path()});
  PressConnect();
  QPushButton* button = Button(kIdConnect);
  EXPECT_EQ(button->text(), "断开");
  EXPECT_FALSE(button->isEnabled());
  ASSERT_TRUE(WaitUntil([&] { return button->isEnabled(); }));
  EXPECT_EQ(button->text(), "断开");
  PressConnect();
  EXPECT_FALSE(context->unit().PortOpen());
  EXPECT_EQ(button->text(), "连接");
  EXPECT_EQ(frame->StatusText(), "VELM已断开");
  const std::vector<SentFrame> sent = ReadSentFrames(pty, 150);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].mode, kModeSettings);
  EXPECT_EQ(sent[1].mode, kModeQuiet);
}

TEST_F(ShellTest, TipsOnTheSlidersThatHaveThem) {
  Open({});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  InfoTip* tip = view->Tips();
  ASSERT_NE(tip, nullptr);
  QSlider* roll = view->Form().ItemAs<QSlider>(1010);
  QTest::mouseMove(roll, QPoint(5, 20));
  ASSERT_TRUE(WaitUntil([&] { return tip->isVisible(); }));
  EXPECT_TRUE(tip->Text().startsWith("最大滚转角速率"));
  if (qEnvironmentVariableIsSet("VELM_UI_GRABS")) {
    tip->grab().save(qEnvironmentVariable("VELM_UI_GRABS") + "/main_window_tip.png");
  }

  // The pirouette speed has no tip: moving there hides it and shows none.
  QSlider* left = view->Form().ItemAs<QSlider>(1011);
  QTest::mouseMove(left, QPoint(5, 20));
  ASSERT_TRUE(WaitUntil([&] { return !tip->isVisible(); }));
  Pump(800);
  EXPECT_FALSE(tip->isVisible());
}

TEST_F(ShellTest, SkinCallsComeInTheirOrder) {
  Open({});
  frame->close();
  const auto& calls = context->skin().Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front(), "start");
  EXPECT_EQ(calls[1], "window 218");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "window 210"), 7);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "window 0"), 5);
  EXPECT_EQ(calls.back(), "stop");
}

}  // namespace
}  // namespace velm::test
