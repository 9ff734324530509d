// Replacing the firmware from the real main window, against the simulated
// unit's loader over a pseudo-terminal.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "controls/png_button.h"
#include "firmware_e2e_fixture.h"
#include "panel/error_texts.h"

namespace velm::test {
namespace {

class FirmwareE2E : public FirmwareFixture {
 protected:
  // Waits until the line has been quiet for a while: the unit has answered
  // what the tool sent on connecting, and the tool has read it. A loader
  // takes a late answer for its own.
  void SettleLine() {
    using Clock = std::chrono::steady_clock;
    int last = -1;
    Clock::time_point since = Clock::now();
    ASSERT_TRUE(WaitUntil([&] {
      int sent = 0;
      runner.With([&](sim::SimUnit& u) { sent = u.Stats().framesSent; });
      if (sent != last) {
        last = sent;
        since = Clock::now();
      }
      return Clock::now() - since > std::chrono::milliseconds(300) &&
             context->unit().Port().ReceiveQueue().Count() == 0 && !context->unit().ReplyPending();
    }));
  }
  // Every control of the form that changes a setting.
  std::vector<QWidget*> SettingControls() const {
    const MainFormControls& c = view->Controls();
    std::vector<QWidget*> controls;
    for (QSlider* s : c.sliders) controls.push_back(s);
    for (QLineEdit* e : c.edits) controls.push_back(e);
    for (PngButton* p : c.presets) controls.push_back(p);
    controls.push_back(c.resetMain);
    controls.push_back(c.resetTail);
    controls.push_back(c.resetAll);
    return controls;
  }
  QAction* Action(int id) const {
    return frame->findChild<QAction*>(QStringLiteral("cmd%1").arg(id));
  }
  static constexpr int kFileCommands[] = {kCmdOpenSettings, kCmdSaveSettings, kCmdUploadSettings,
                                          kCmdRestoreBackup};
  // The pilot tries every way of changing the panel: a click into every
  // slider and box (which would give it the keyboard), the wheel over every
  // slider, a drag on each (`drag`), and a click on every button.
  void TryEverything(bool drag) {
    const MainFormControls& c = view->Controls();
    std::vector<QWidget*> keyed(c.sliders.begin(), c.sliders.end());
    keyed.insert(keyed.end(), c.edits.begin(), c.edits.end());
    for (QWidget* w : keyed) {
      w->setFocus();
      QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
      EXPECT_FALSE(w->hasFocus()) << w->objectName().toStdString();
    }
    if (QWidget* focus = QApplication::focusWidget()) {
      EXPECT_EQ(std::find(keyed.begin(), keyed.end(), focus), keyed.end());
    }
    for (QSlider* s : c.sliders) {
      QWheelEvent wheel(HandleCentre(s), s->mapToGlobal(HandleCentre(s)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(s, &wheel);
      if (!drag) continue;
      const QPoint from = HandleCentre(s);
      QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, from);
      QTest::mouseMove(s, from - QPoint(0, 40));
      QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 40));
    }
    for (QPushButton* b : {c.resetMain, c.resetTail, c.resetAll}) {
      QTest::mouseClick(b, Qt::LeftButton);
    }
    for (PngButton* p : c.presets) QTest::mouseClick(p, Qt::LeftButton);
  }
};

TEST_F(FirmwareE2E, SendsTheFileInPacketsWithProgress) {
  Start();
  Bytes file = Choose(300);
  EXPECT_EQ(messages->fileFilters.back(), "Bin File|*.bin|");
  QString said = Upgrade();
  EXPECT_EQ(said, QString::fromUtf8(
                      "固件更新完成！VELM已确认收到全部3个数据包。请按“连接”重新连接VELM。"));
  // Said done only once the unit had the whole image.
  file.resize(384, 0x1A);
  EXPECT_EQ(Firmware(), file);
  // The status line ends with the verdict; the bar stays full.
  EXPECT_EQ(frame->StatusText(), said);
  EXPECT_EQ(frame->ProgressPosition(), 100);
  // The bar catches up within a moment.
  EXPECT_TRUE(WaitUntil([&] { return frame->Progress()->value() == 100; }));
  EXPECT_EQ(ReceivedEndingWith(0x04).back(), 0x04);

  // Exactly two packets for 256 bytes, over the port already open.
  file = Choose(256);
  said = Upgrade();
  EXPECT_TRUE(said.contains(QString::fromUtf8("全部2个数据包"))) << said.toStdString();
  EXPECT_EQ(Firmware(), file);
  EXPECT_EQ(Uploads(), 2);
}

TEST_F(FirmwareE2E, AFileThatIsNoFirmwareIsRefusedWithNothingSent) {
  Start();
  const QString empty = dir.filePath("empty.bin");
  const QString huge = dir.filePath("huge.bin");
  const QString fifo = dir.filePath("fifo.bin");
  const QString zero = dir.filePath("zero.bin");
  const QString folder = dir.filePath("folder.bin");
  auto write = [](const QString& path, qint64 size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(size));
  };
  write(empty, 0);
  write(huge, static_cast<qint64>(kFirmwareFileLimit) + 1);
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bin"));
  struct Case {
    QString path;
    const char* says;
  };
  const Case cases[] = {
      {empty, "是空的"},        // would leave the unit without firmware
      {huge, "太大"},           // refused before it is read
      {fifo, "不是普通文件"},   // no writer: must not hang the window
      {zero, "不是普通文件"},   // endless, behind a link
      {folder, "不是普通文件"},
      {dir.filePath("gone.bin"), "请先打开升级文件！"},
  };
  for (const Case& c : cases) {
    messages->fileAnswers.push_back(c.path);
    Button(kIdFirmwareOpen)->click();
    const QString said = Upgrade();
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << said.toStdString();
    EXPECT_FALSE(view->Upgrade().Running());
  }
  Pump(100);
  EXPECT_TRUE(runner.Received().empty());  // not even the trigger went out
  EXPECT_TRUE(Firmware().empty());
}

TEST_F(FirmwareE2E, APortThatCannotBeOpenedIsSaidAtOnce) {
  ASSERT_TRUE(dir.isValid());
  Open({"/dev/velm-no-such-port"});
  Choose(300);
  QElapsedTimer timer;
  timer.start();
  const QString said = Upgrade();
  EXPECT_LT(timer.elapsed(), kWaitMs);  // not after a minute of knocking
  EXPECT_TRUE(said.contains("/dev/velm-no-such-port")) << said.toStdString();
  EXPECT_TRUE(said.contains("设备不存在")) << said.toStdString();
  EXPECT_FALSE(view->Upgrade().Running());
}

TEST_F(FirmwareE2E, ALoaderSlowerThanTheTriggerStillTakesTheFirmware) {
  // Every trigger is answered, each "C" some time after its "d"; on a
  // paced line the later ones arrive while the first packet is on its way.
  for (const int delayMs : {60, 120, 500}) {
    SCOPED_TRACE(delayMs);
    sim::RunnerConfig config;
    config.paceBaud = 9600;
    config.unit.loaderAnswerDelayMs = delayMs;
    Start(config);
    const Bytes file = Choose(500);
    EXPECT_TRUE(Upgrade().startsWith(QString::fromUtf8("固件更新完成！")));
    Bytes padded = file;
    padded.resize(512, 0x1A);
    EXPECT_EQ(Firmware(), padded);
    // On a machine that keeps time several triggers go out before the first
    // answer and each is answered, so extra "C"s meet the first packet; how
    // many is the machine's timing, not the tool's, and is not asserted.
    TearDown();
    runner.Stop();
  }
}

// The block numbers of the packets on the line, in order, from the first
// packet's start on; the line's last byte after them (EOT, an ACK or none).
struct Packets {
  std::vector<int> blocks;
  int after = -1;
};
Packets PacketsOn(const Bytes& line) {
  Packets p;
  auto at = std::find(line.begin(), line.end(), 0x01);
  while (line.end() - at >= 133 && *at == 0x01) {
    p.blocks.push_back(at[1]);
    at += 133;
  }
  if (at != line.end()) p.after = *at;
  return p;
}

TEST_F(FirmwareE2E, ARefusedBlockGoesAgainAndTheLoadersCancelStopsIt) {
  struct Case {
    const char* what;
    sim::SimFaults faults;
    const char* message;
    std::vector<int> blocks;
    int after;
  };
  sim::SimFaults twice, always, ackCancel, cancelCancel, refuse;
  twice.nakAtPacket = 3;
  twice.nakTimes = 2;
  always.nakAtPacket = 3;
  ackCancel.cancelAtPacket = 1;
  ackCancel.cancelAfterAck = true;
  cancelCancel.cancelAtPacket = 2;
  cancelCancel.cancelTwice = true;
  refuse.handshakeReply = 'X';
  const std::vector<int> tenTimes = {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  const Case cases[] = {
      {"refused twice, then taken", twice, "固件更新完成！VELM已确认收到全部8个数据包。",
       {1, 2, 3, 3, 3, 4, 5, 6, 7, 8}, 0x04},
      {"refused ten times", always,
       "接收错误：VELM拒收了第3个数据包（共8个），共发送了10次。VELM仍在引导程序中，请重新升级。",
       tenTimes, -1},
      {"ACK CAN", ackCancel,
       "传输已被VELM取消（已发送1/8个数据包）。VELM仍在引导程序中，请重新升级。", {1}, 0x06},
      {"CAN CAN", cancelCancel,
       "传输已被VELM取消（已发送2/8个数据包）。VELM仍在引导程序中，请重新升级。", {1, 2}, 0x06},
      // Not the loader's answer: passed over until the handshake's time is up.
      {"no handshake", refuse, "握手失败：VELM发来了数据，但不是引导程序的应答，固件没有改变。",
       {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::RunnerConfig config;
    config.unit.faults = c.faults;
    Start(config);
    Bytes file = Choose(1000);
    UpgradeLimits limits;
    limits.handshakeLimitMs = 2000;
    view->Upgrade().SetLimits(limits);
    const QString said = Upgrade();
    EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.message))) << said.toStdString();
    const Bytes line = c.after >= 0 ? ReceivedEndingWith(static_cast<std::uint8_t>(c.after))
                                    : runner.Received();
    // A busy machine may send a trigger or two more before the loader's
    // answer arrives; what follows the first packet's start is fixed.
    const auto firstPacket = std::find(line.begin(), line.end(), 0x01);
    EXPECT_TRUE(std::all_of(line.begin(), firstPacket, [](std::uint8_t b) { return b == 'd'; }));
    const Packets sent = PacketsOn(line);
    EXPECT_EQ(sent.blocks, c.blocks);
    EXPECT_EQ(sent.after, c.after);
    // Only a whole image the loader took is reported done.
    file.resize(1024, 0x1A);
    const bool done = said.startsWith(QString::fromUtf8("固件更新完成！"));
    EXPECT_EQ(Firmware() == file, done);
    EXPECT_EQ(Uploads(), done ? 1 : 0);
    TearDown();
    runner.Stop();
  }
}

TEST_F(FirmwareE2E, SilenceAndAMissingFile) {
  sim::RunnerConfig config;
  config.unit.faults.loaderSilent = true;
  Start(config);
  EXPECT_EQ(Upgrade(), "请先打开升级文件！");
  EXPECT_TRUE(messages->questions.empty());  // nothing to ask about
  Choose(10);
  view->Upgrade().SetLimits(UpgradeLimits{20, 1000, 300});
  EXPECT_EQ(Upgrade(),
            QString::fromUtf8("VELM的引导程序没有应答，固件没有改变。请检查数据线和端口，"
                              "给VELM重新通电，然后重新升级。"));
  // The trigger went again and again while the loader kept silent; how
  // often a busy machine's timer sent it is not counted.
  const Bytes line = runner.Received();
  EXPECT_GE(std::count(line.begin(), line.end(), 'd'), 2);
  EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](std::uint8_t b) { return b == 'd'; }));
}

TEST_F(FirmwareE2E, NothingChangesASettingWhileItRunsAndAPulledCableEndsIt) {
  sim::RunnerConfig config;
  config.paceBaud = 9600;
  Start(config);
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  SettleLine();  // the connection's last answer is in
  Choose(4000);  // 32 packets: about four and a half seconds on the wire
  const std::vector<int> shown = ShownValues();
  messages->answers.push_back(true);
  Button(kIdFirmwareStart)->click();
  ASSERT_TRUE(WaitUntil([&] { return frame->StatusText().contains("已传输数据包:2/总数据包数:32"); }));
  for (QWidget* w : SettingControls())
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  TryEverything(/*drag=*/false);
  EXPECT_EQ(ShownValues(), shown);
  EXPECT_FALSE(context->unit().Settings().AnyUnsent());
  EXPECT_TRUE(messages->messages.empty());
  EXPECT_FALSE(Button(kIdFirmwareStart)->isEnabled());

  runner.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return Button(kIdFirmwareStart)->isEnabled(); }));
  EXPECT_TRUE(messages->messages.back().text.contains(
      QString::fromUtf8("VELM可能仍在引导程序中：请插好数据线，然后重新升级。")))
      << messages->messages.back().text.toStdString();
  EXPECT_FALSE(context->unit().PortOpen());
  for (QWidget* w : SettingControls()) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  for (int id : kFileCommands) EXPECT_TRUE(Action(id)->isEnabled()) << id;
}

TEST_F(FirmwareE2E, NothingElseTakesTheLineWhileAnUpgradeRuns) {
  sim::RunnerConfig paced;
  paced.paceBaud = 9600;  // eight packets take about a second
  Start(paced);
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  SettleLine();  // the connection's last answer is in
  Choose(1000);
  QPushButton* const takers[] = {Button(kIdConnect), Button(kIdWizard), Button(kIdAdvanced),
                                 Button(kIdFirmwareStart)};
  SettingsImage before;
  runner.With([&](sim::SimUnit& u) { before = u.Image(); });
  const std::vector<int> shown = ShownValues();
  messages->answers.push_back(true);
  Button(kIdFirmwareStart)->click();
  ASSERT_TRUE(view->Upgrade().Running());
  Pump(200);
  for (QPushButton* b : takers) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  // Every control that would change a setting or open a file waits for the
  // end, and what the pilot tries meanwhile does nothing.
  for (QWidget* w : SettingControls())
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  for (int id : kFileCommands) EXPECT_FALSE(Action(id)->isEnabled()) << id;
  TryEverything(/*drag=*/true);
  EXPECT_EQ(ShownValues(), shown);
  EXPECT_FALSE(context->unit().Settings().AnyUnsent());
  // Whatever still asks the unit for something sends nothing to the loader.
  EXPECT_FALSE(context->unit().SendSettings());
  for (int id : kFileCommands) {
    messages->fileAnswers.push_back(dir.filePath("settings.ini"));
    frame->OnCommand(id);
  }
  EXPECT_TRUE(messages->dialogs.empty());
  EXPECT_EQ(messages->fileAnswers.size(), 4u);  // no file dialog was opened
  EXPECT_FALSE(QFile::exists(dir.filePath("settings.ini")));
  Pump(400);  // the connect button's comeback time does not bring it back
  EXPECT_FALSE(Button(kIdConnect)->isEnabled());

  ASSERT_TRUE(WaitUntil([&] { return !view->Upgrade().Running(); }));
  const std::size_t atTheEnd = runner.Received().size();
  EXPECT_TRUE(messages->messages.back().text.startsWith(QString::fromUtf8("固件更新完成！")));
  // The connect button comes back once its press's four seconds are over.
  EXPECT_TRUE(WaitUntil([&] { return Button(kIdConnect)->isEnabled(); }));
  for (QPushButton* b : takers) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  for (QWidget* w : SettingControls()) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  for (int id : kFileCommands) EXPECT_TRUE(Action(id)->isEnabled()) << id;
  EXPECT_FALSE(context->unit().LoaderBusy());
  // The unit's loader took the image whole: no frame reached it between,
  // and nothing tried during the upgrade goes out after it.
  EXPECT_EQ(Firmware().size(), 1024u);
  Pump(MainForm::kSliderSettleMs + 300);
  EXPECT_EQ(runner.Received().size(), atTheEnd);
  EXPECT_EQ(ShownValues(), shown);
  // Connected again, the unit holds what it held before.
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  SettingsImage after;
  runner.With([&](sim::SimUnit& u) { after = u.Image(); });
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace velm::test
