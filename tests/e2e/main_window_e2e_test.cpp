// The real main window against the simulated unit over a pseudo-terminal.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/channel_bar.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/advanced_template.h"
#include "sim/sim_runner.h"
#include "support/main_window_fixture.h"
#include "support/widget_grab.h"
#include "wizard/receiver_page.h"
#include "wizard/setup_wizard.h"
#include "wizard/signal_monitor_page.h"
#include "wizard/wizard_page.h"
#include "wizard/wizard_templates.h"

namespace velm::test {
namespace {

class MainWindowE2E : public MainWindowFixture {
 protected:
  void StartUnit(sim::RunnerConfig config = {}) {
    ASSERT_TRUE(runner.Start(config));
    runner.With([](sim::SimUnit& u) {
      u.Image()[PitchAgility] = 52;
      u.Image()[YawGain] = 117;
    });
  }
  QString Version() const { return view->Form().ItemAs<QLabel>(kIdVersion)->text(); }

  sim::SimRunner runner;
};

TEST_F(MainWindowE2E, ConnectsShowsTheUnitAndSeesItGo) {
  StartUnit();
  Open({runner.Path()});
  EXPECT_FALSE(view->LampsGreen());
  const QImage before = frame->grab().toImage();

  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(frame->StatusText(), "VELM陀螺仪已连接！");
  EXPECT_EQ(Version(), "V4.00");
  EXPECT_TRUE(Button(kIdConnect)->isEnabled());
  EXPECT_EQ(EditText(0), "52");
  EXPECT_EQ(EditText(6), "117");
  EXPECT_EQ(TrackBarPosition(view->Slider(6)), 135 - 117);
  EXPECT_EQ(EditText(1), "40");  // the unit's factory pitch gain
  // The lamps are painted green where they stood red.
  const QImage after = frame->grab().toImage();
  const QPoint lamp = view->mapTo(frame.get(), QPoint(820 + 14, 15 + 14));
  EXPECT_GT(qGreen(after.pixel(lamp)), qRed(after.pixel(lamp)));
  EXPECT_GT(qRed(before.pixel(lamp)), qGreen(before.pixel(lamp)));

  // The unit answered with status once and was then told to be quiet.
  int mode = -1;
  runner.With([&](sim::SimUnit& u) { mode = u.LinkMode(); });
  EXPECT_EQ(mode, 0);

  runner.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !view->LampsGreen(); }));
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
  EXPECT_FALSE(context->unit().PortOpen());
  EXPECT_TRUE(Button(kIdConnect)->isEnabled());
}

TEST_F(MainWindowE2E, ConnectAgainOnceTheUnitIsBack) {
  StartUnit();
  Open({runner.Path()});
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  runner.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !view->LampsGreen(); }));

  // The cable is back: a new line for the same unit.
  sim::SimRunner again;
  ASSERT_TRUE(again.Start(sim::RunnerConfig{}));
  view->SetPortSource([&] { return std::vector<std::string>{again.Path()}; });
  auto* list = view->Form().ItemAs<QComboBox>(kIdPortList);
  list->showPopup();
  list->hidePopup();
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(EditText(0), "35");
}

TEST_F(MainWindowE2E, TheDemoUnitIsListedByNameAndConnectsByItsPath) {
  StartUnit();
  const std::string other = "/tmp/velm-no-such-port";
  Open({runner.Path(), other}, [&](AppContext& ctx) { ctx.setDemoPort(runner.Path()); });
  auto* list = view->Form().ItemAs<QComboBox>(kIdPortList);
  const QString path = QString::fromStdString(runner.Path());
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->itemText(0), QStringLiteral("演示单元 (%1)").arg(path));
  EXPECT_EQ(list->itemData(0).toString(), path);
  EXPECT_EQ(list->itemText(1), QString::fromStdString(other));
  // The open list is wide enough for the longest entry.
  EXPECT_GE(list->view()->minimumWidth(), list->fontMetrics().horizontalAdvance(list->itemText(0)));
  list->showPopup();
  SaveGrab(list->view()->window()->grab(), QStringLiteral("port_list_open"));
  list->hidePopup();

  // Choosing the other port and back again, then connecting, opens the
  // demo unit's line: port numbers still follow the list's order.
  list->setCurrentIndex(1);
  list->setCurrentIndex(0);
  EXPECT_EQ(list->currentText(), list->itemText(0));
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(EditText(6), "117");
}

TEST_F(MainWindowE2E, ANoisySplitLineStillConnects) {
  sim::RunnerConfig config;
  config.splitFrames = true;
  config.unit.faults.garbageBytes = 5;
  StartUnit(config);
  Open({runner.Path()});
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(EditText(6), "117");
}

TEST_F(MainWindowE2E, ASilentUnitNeverTurnsTheLampsGreen) {
  sim::RunnerConfig config;
  config.unit.faults.silent = true;
  StartUnit(config);
  Open({runner.Path()});
  PressConnect();
  Pump(1000);
  EXPECT_FALSE(view->LampsGreen());
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
  EXPECT_TRUE(WaitUntil([&] { return Button(kIdConnect)->isEnabled(); }));
}

TEST_F(MainWindowE2E, APortThatCannotBeOpenedSaysWhyInTheStatusLine) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath("notes.txt");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  struct Case {
    std::string device;
    const char* says;
  };
  const Case cases[] = {
      {"/dev/velm-no-such-port", "设备不存在"},
      {file.toStdString(), "不是串口设备"},
  };
  for (const Case& c : cases) {
    Open({c.device});
    PressConnect();
    EXPECT_TRUE(frame->StatusText().contains(QString::fromStdString(c.device)))
        << frame->StatusText().toStdString();
    EXPECT_TRUE(frame->StatusText().contains(QString::fromUtf8(c.says)))
        << frame->StatusText().toStdString();
    EXPECT_FALSE(view->LampsGreen());
    EXPECT_FALSE(Button(kIdConnect)->isEnabled());  // back after about four seconds
    EXPECT_EQ(context->unit().Port().BytesWritten(), 0u);
    TearDown();
  }
}

TEST_F(MainWindowE2E, APulledCableReachesTheMainWindowWhileADialogIsOpen) {
  StartUnit();
  Open({runner.Path()});
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  // The unit streams its status while the dialog holds the link.
  Unit& unit = context->unit();
  unit.StreamStatus();

  bool redWhileOpen = false;
  bool drained = false;
  bool lineBefore = true;
  bool lineAfter = false;
  bool followed = false;
  std::uint64_t writtenAfter = 0;
  std::size_t pumpedWhileDead = 1;
  QTimer::singleShot(50, [&] {
    auto* dialog = dynamic_cast<AdvancedDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    lineBefore = dialog->LinkLine()->isVisible();
    // A second of status frames goes to every window and must not pile up.
    Pump(1000);
    drained =
        unit.Port().ReceiveQueue().Count() < 2 * kWireFrameSize && unit.Port().DroppedBytes() == 0;
    // The unit's settings reach the dialog and the main window behind it.
    runner.With([](sim::SimUnit& u) {
      u.Image()[PitchAgility] = 44;
      u.Image()[PitchGainP] = 77;
    });
    unit.AskForSettings();
    followed = WaitUntil([&] {
      return dialog->Form().ItemAs<QLineEdit>(1139)->text() == "77" &&
             view->Edit(0)->text() == "44";
    });
    runner.HangUp();
    redWhileOpen = WaitUntil([&] { return !view->LampsGreen(); });
    // The dialog says so where the pilot is looking; what it still does
    // reaches no port, and nothing keeps running.
    lineAfter = dialog->LinkLine()->isVisible();
    const std::uint64_t written = unit.Port().BytesWritten();
    const std::size_t pumps = context->pump().Pumps();
    dialog->Form().ItemAs<QPushButton>(kIdZeroReset)->click();
    Pump(500);
    writtenAfter = unit.Port().BytesWritten() - written;
    pumpedWhileDead = context->pump().Pumps() - pumps;
    dialog->close();
  });
  Button(kIdAdvanced)->click();  // the advanced dialog, modal until the timer closes it
  EXPECT_TRUE(drained);
  EXPECT_TRUE(followed);
  EXPECT_TRUE(redWhileOpen);
  EXPECT_FALSE(lineBefore);
  EXPECT_TRUE(lineAfter);
  EXPECT_EQ(writtenAfter, 0u);
  EXPECT_EQ(pumpedWhileDead, 0u);
  EXPECT_FALSE(view->LampsGreen());
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
  EXPECT_FALSE(unit.PortOpen());
  EXPECT_TRUE(Button(kIdConnect)->isEnabled());
}

// Runs `during` once the wizard opened by button 1001 is up, then closes it
// with Cancel unless `during` closed it.
void WithWizard(QPushButton* open, const std::function<void(SetupWizard&)>& during) {
  QTimer::singleShot(50, [&] {
    auto* wizard = dynamic_cast<SetupWizard*>(QApplication::activeModalWidget());
    ASSERT_NE(wizard, nullptr);
    during(*wizard);
    if (wizard->isVisible()) wizard->reject();
  });
  open->click();  // modal until closed
}

TEST_F(MainWindowE2E, TheWizardTakesTheLinkAndGivesItBack) {
  StartUnit();
  Open({runner.Path()});
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  int streamed = 0;
  WithWizard(Button(kIdWizard), [&](SetupWizard& wizard) {
    auto next = [&] { wizard.Form().ItemAs<QPushButton>(kIdWizardNext)->click(); };
    next();
    next();  // the signal monitor: the unit streams its sticks
    auto* monitor = dynamic_cast<SignalMonitorPage*>(wizard.Page(3));
    WaitUntil([&] {
      runner.With([&](sim::SimUnit& u) { streamed = u.Stats().framesSent; });
      return monitor->ValueText(SignalMonitorPage::kThrottle) != "0";
    });
    next();
    next();  // on to the servo type
    EXPECT_EQ(wizard.CurrentPage(), 5);
  });
  EXPECT_GT(streamed, 3);
  // The unit was told to be quiet; the main window reads the link again.
  int mode = -1;
  ASSERT_TRUE(WaitUntil([&] {
    runner.With([&](sim::SimUnit& u) { mode = u.LinkMode(); });
    return mode == 0;
  }));
  EXPECT_TRUE(view->LampsGreen());
  runner.With([](sim::SimUnit& u) { u.Image()[PitchAgility] = 41; });
  PressConnect();  // "断开"
  EXPECT_FALSE(view->LampsGreen());
  PressConnect();  // "连接"
  ASSERT_TRUE(WaitUntil([&] { return EditText(0) == "41" && view->LampsGreen(); }));
}

TEST_F(MainWindowE2E, APulledCableOnTheSignalMonitorTurnsTheMainWindowRed) {
  StartUnit();
  Open({runner.Path()});
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  std::size_t queued = 0;
  WithWizard(Button(kIdWizard), [&](SetupWizard& wizard) {
    auto* monitor = dynamic_cast<SignalMonitorPage*>(wizard.Page(3));
    EXPECT_FALSE(wizard.LinkLine()->isVisible());
    wizard.Form().ItemAs<QPushButton>(kIdWizardNext)->click();
    wizard.Form().ItemAs<QPushButton>(kIdWizardNext)->click();
    EXPECT_TRUE(WaitUntil([&] { return monitor->LinkShownAlive(); }));
    EXPECT_TRUE(monitor->Bar(SignalMonitorPage::kThrottle)->isEnabled());
    runner.HangUp();
    EXPECT_TRUE(WaitUntil([&] { return !view->LampsGreen(); }));
    // The monitor greys its bars and says the unit is gone; so does the
    // wizard, under every page.
    EXPECT_FALSE(monitor->LinkShownAlive());
    EXPECT_FALSE(monitor->Bar(SignalMonitorPage::kThrottle)->isEnabled());
    EXPECT_TRUE(wizard.LinkLine()->isVisible());
    SaveGrab(wizard.grab(), "wizard_monitor_unplugged");
    // Nothing spins, piles up or goes out while the wizard stays open on a
    // dead line.
    const std::size_t pumps = context->pump().Pumps();
    const std::uint64_t written = context->unit().Port().BytesWritten();
    monitor->Form().ItemAs<QPushButton>(1162)->click();  // the failsafe
    wizard.Form().ItemAs<QPushButton>(kIdWizardNext)->click();
    Pump(500);
    EXPECT_EQ(context->pump().Pumps(), pumps);
    EXPECT_EQ(context->unit().Port().BytesWritten(), written);
    EXPECT_TRUE(wizard.LinkLine()->isVisible());
    queued = context->unit().Port().ReceiveQueue().Count();
  });
  EXPECT_LT(queued, 2 * kWireFrameSize);
  EXPECT_FALSE(view->LampsGreen());
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
  EXPECT_FALSE(context->unit().PortOpen());

  // Connected again, the wizard opened anew is alive.
  sim::SimRunner again;
  ASSERT_TRUE(again.Start({}));
  view->SetPortSource([&] { return std::vector<std::string>{again.Path()}; });
  auto* list = view->Form().ItemAs<QComboBox>(kIdPortList);
  list->showPopup();
  list->hidePopup();
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  bool alive = false;
  bool moving = false;
  WithWizard(Button(kIdWizard), [&](SetupWizard& wizard) {
    auto* monitor = dynamic_cast<SignalMonitorPage*>(wizard.Page(3));
    wizard.Form().ItemAs<QPushButton>(kIdWizardNext)->click();
    wizard.Form().ItemAs<QPushButton>(kIdWizardNext)->click();
    alive = !wizard.LinkLine()->isVisible() && monitor->LinkShownAlive();
    moving = WaitUntil([&] { return monitor->ValueText(SignalMonitorPage::kThrottle) != "0"; });
  });
  EXPECT_TRUE(alive);
  EXPECT_TRUE(moving);
}

TEST_F(MainWindowE2E, EveryPageChangesTheUnitAsItSays) {
  StartUnit();
  SettingsImage before;
  runner.With([&](sim::SimUnit& u) { before = u.Image(); });
  Open({runner.Path()});
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  WithWizard(Button(kIdWizard), [&](SetupWizard& wizard) {
    auto next = [&] { wizard.Form().ItemAs<QPushButton>(kIdWizardNext)->click(); };
    auto button = [&](int id) {
      return wizard.CurrentPageWindow()->Form().ItemAs<QPushButton>(id);
    };
    auto enter = [&](int editId, const char* text) {
      auto* edit = wizard.CurrentPageWindow()->Form().ItemAs<QLineEdit>(editId);
      edit->setFocus();
      edit->setText(QString::fromUtf8(text));
      QTest::keyClick(edit, Qt::Key_Return);
    };
    next();  // 2: DSMJ
    auto* receiver = dynamic_cast<ReceiverPage*>(wizard.CurrentPageWindow());
    receiver->List()->setCurrentIndex(6);
    emit receiver->List()->activated(6);
    next();  // 3: the failsafe
    button(1162)->click();
    next();  // 4: mounting method three
    button(1068)->click();
    next();  // 5: servo type 5
    button(1133)->click();
    next();  // 6: 120 CCPM
    button(1076)->click();
    next();  // 7: CH2 reversed
    button(1081)->click();
    next();  // 8: collective up 5 on all three servos
    button(1097)->click();
    next();  // 9: the aileron limit
    enter(1106, "90");
    next();  // 10: the collective coefficient
    enter(1110, "-60");
    next();  // 11: the tail servo reversed
    button(1116)->click();
    next();  // 12: the roll correction reversed
    button(1113)->click();
    next();  // 13: the optimisation direction reversed during a check
    button(1135)->click();
    button(1123)->click();
    button(1135)->click();
    Pump(300);
    wizard.Form().ItemAs<QPushButton>(kIdWizardFinish)->click();
  });
  EXPECT_EQ(messages->messages.back().text, "调机向导完成！");
  // What the unit holds is what the pages sent, and what the tool knows it
  // holds: every value the pages asked for was settled by its answers.
  SettingsImage tool;
  SettingsImage unit;
  int failsafes = 0;
  auto same = [&] {
    tool = context->unit().Settings().Values();
    for (std::size_t i = 0; i < kImageSize; ++i) {
      if (i != Condition && unit[i] != tool[i]) return false;
    }
    return !context->unit().Settings().AnySent();
  };
  EXPECT_TRUE(WaitUntil([&] {
    runner.With([&](sim::SimUnit& u) {
      unit = u.Image();
      failsafes = u.Stats().failsafeStores;
    });
    return same();
  }));
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (i == Condition) continue;
    EXPECT_EQ(unit[i], tool[i]) << "byte " << i;
  }
  auto flipped = [&](ImageByte at) { return before[at] == 1 ? -1 : 1; };
  EXPECT_EQ(failsafes, 1);
  EXPECT_EQ(unit[ReceiverType], 5);
  EXPECT_EQ(unit[FixMode], 3);
  EXPECT_EQ(unit[ServoType], 4);
  EXPECT_EQ(unit[SwashPlateType], 2);
  EXPECT_EQ(unit[ServoDirCH2], flipped(ServoDirCH2));
  EXPECT_NE(unit[ServoAdjustCH1], before[ServoAdjustCH1]);
  EXPECT_EQ(unit[AileronLimit], 90);
  EXPECT_EQ(unit[TotalCoefficient], -60);
  EXPECT_EQ(unit[ServoDirCH4], flipped(ServoDirCH4));
  EXPECT_EQ(unit[RollDir], flipped(RollDir));
  EXPECT_EQ(unit[OptimizationDir], flipped(OptimizationDir));
}

}  // namespace
}  // namespace velm::test
