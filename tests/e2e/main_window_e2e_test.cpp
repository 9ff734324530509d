// The real main window against the simulated unit over a pseudo-terminal.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QSlider>

#include "sim/sim_runner.h"
#include "support/main_window_fixture.h"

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
  EXPECT_FALSE(context->unit().port.IsOpen());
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

TEST_F(MainWindowE2E, ANoisySplitLineStillConnects) {
  sim::RunnerConfig config;
  config.splitFrames = true;
  config.unit.faults.garbageBytes = 5;
  StartUnit(config);
  Open({runner.Path()});
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }, 10000));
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
  EXPECT_TRUE(WaitUntil([&] { return Button(kIdConnect)->isEnabled(); }, 15000));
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
    EXPECT_EQ(context->unit().port.BytesWritten(), 0u);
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
  unit.link.LinkMode = kModeStatus;
  unit.SendFrame(0, kCmdQuery);

  bool redWhileOpen = false;
  bool drained = false;
  QTimer::singleShot(50, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    // A second of status frames goes nowhere but must not pile up.
    Pump(1000);
    drained = unit.port.ReceiveQueue().Count() < 2 * kWireFrameSize &&
              unit.port.DroppedBytes() == 0;
    runner.HangUp();
    redWhileOpen = WaitUntil([&] { return !view->LampsGreen(); }, 5000);
    dialog->close();
  });
  Button(kIdWizard)->click();  // modal until the timer closes it
  EXPECT_TRUE(drained);
  EXPECT_TRUE(redWhileOpen);
  EXPECT_FALSE(view->LampsGreen());
  EXPECT_EQ(frame->StatusText(), "VELM尚未连接！");
  EXPECT_FALSE(unit.port.IsOpen());
  EXPECT_TRUE(Button(kIdConnect)->isEnabled());
}

}  // namespace
}  // namespace velm::test
