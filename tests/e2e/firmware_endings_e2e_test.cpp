// The firmware upgrade from the real main window against the simulated
// unit: the question before the first byte, what every ending says and
// where the status line and the lamps are left, upgrades in a row after a
// streaming unit, quitting in the middle, and a port another program holds.
#include <QLabel>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "firmware_e2e_fixture.h"
#include "link/comm_port.h"
#include "settings_file/backup_store.h"

namespace velm::test {
namespace {

using FirmwareUpgradeE2E = FirmwareFixture;

TEST_F(FirmwareUpgradeE2E, OneQuestionBeforeTheFirstByteAndTheVerdictAfterTheLast) {
  sim::RunnerConfig paced;
  paced.paceBaud = 9600;
  Start(paced, /*backups=*/true);
  Choose(1000, QStringLiteral("v%2.bin"));

  // Not connected: no settings to back up, and the question says so. "否"
  // sends nothing, makes no backup and says nothing more.
  Button(kIdFirmwareStart)->click();
  ASSERT_EQ(messages->questions.size(), 1u);
  const QString notConnected = messages->questions.back();
  for (const char* part : {"文件：v%2.bin\n", "大小：1000字节（8个数据包）",
                           "预计用时：约2秒（9600波特）", "VELM的设置还没有读取过，所以不会备份"}) {
    EXPECT_TRUE(notConnected.contains(QString::fromUtf8(part))) << notConnected.toStdString();
  }
  EXPECT_TRUE(Button(kIdFirmwareStart)->isEnabled());
  EXPECT_TRUE(messages->messages.empty());
  Pump(200);
  EXPECT_TRUE(runner.Received().empty());
  EXPECT_TRUE(BackupStore(BackupFolder()).List().empty());

  // Connected: the settings are backed up first, and the question says so.
  Connect();
  ASSERT_TRUE(LampPaintedGreen());
  messages->answers.push_back(true);
  Button(kIdFirmwareStart)->click();
  ASSERT_EQ(messages->questions.size(), 2u);
  EXPECT_TRUE(messages->questions.back().contains(
      QString::fromUtf8("开始前，VELM当前的设置会先保存为备份。")));
  const std::vector<BackupEntry> backups = BackupStore(BackupFolder()).List();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].action, BackupAction::kFirmware);

  // While the loader has the line the unit is not connected, and the lamps
  // say so.
  ASSERT_TRUE(WaitUntil([&] { return view->Upgrade().PacketsSent() >= 2; }, kWaitMs));
  EXPECT_EQ(context->unit().State(), LinkState::kLoader);
  EXPECT_FALSE(view->LampsGreen());
  EXPECT_FALSE(LampPaintedGreen());
  EXPECT_EQ(view->Lamps()->accessibleName(), QString::fromUtf8("VELM尚未连接！"));
  EXPECT_TRUE(frame->StatusText().startsWith(QString::fromUtf8("固件更新中：已传输数据包:")));

  ASSERT_TRUE(WaitUntil([&] { return !messages->messages.empty(); }, kWaitMs));
  const QString done =
      QString::fromUtf8("固件更新完成！VELM已确认收到全部8个数据包。请按“连接”重新连接VELM。");
  EXPECT_EQ(messages->messages.back().text, done);
  EXPECT_EQ(messages->messages.back().icon, MessageService::Icon::kInformation);
  // Said only once the unit had taken the end and the image.
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(runner.Received().back(), 0x04);
  // The status line ends with the verdict, not the last packet's progress,
  // and the lamps stay red: the unit starts again and has to be connected.
  EXPECT_EQ(frame->StatusText(), done);
  EXPECT_FALSE(LampPaintedGreen());
  EXPECT_EQ(messages->questions.size(), 2u);  // one question per upgrade
}

TEST_F(FirmwareUpgradeE2E, EveryEndingSaysWhatHappenedAndWhatToDoNext) {
  struct Case {
    const char* what;
    std::function<void(sim::RunnerConfig&)> setUp;
    UpgradeLimits limits;
    // Runs once the upgrade is under way (a pulled cable); may be empty.
    std::function<void(sim::SimRunner&)> during;
    const char* says;
    int uploads;  // images the unit took
  };
  UpgradeLimits shortHandshake;
  shortHandshake.handshakeLimitMs = 1500;
  UpgradeLimits shortEnd;
  shortEnd.endLimitMs = 1500;
  shortEnd.answerLimitMs = 500;
  const Case cases[] = {
      {"a block refused every time",
       [](sim::RunnerConfig& c) { c.unit.faults.nakAtPacket = 3; },
       {},
       {},
       "接收错误：VELM拒收了第3个数据包（共8个），共发送了10次。VELM仍在引导程序中，请重新升级。",
       0},
      {"the loader cancels",
       [](sim::RunnerConfig& c) {
         c.unit.faults.cancelAtPacket = 2;
         c.unit.faults.cancelTwice = true;
       },
       {},
       {},
       "传输已被VELM取消（已发送2/8个数据包）。VELM仍在引导程序中，请重新升级。",
       0},
      {"the end refused every time",
       [](sim::RunnerConfig& c) { c.unit.faults.nakEnd = true; },
       {},
       {},
       "全部8个数据包已传输，但VELM拒绝了传输结束（共发送了10次）。VELM仍在引导程序中，请重新升级"
       "。",
       0},
      {"the end never answered",
       [](sim::RunnerConfig& c) { c.unit.faults.endSilent = true; },
       shortEnd,
       {},
       "全部8个数据包已传输，但VELM没有确认传输结束。请给VELM重新通电并连接；若连接不上，请重新升级"
       "。",
       1},
      {"no loader",
       [](sim::RunnerConfig& c) { c.unit.faults.loaderSilent = true; },
       shortHandshake,
       {},
       "VELM的引导程序没有应答，固件没有改变。请检查数据线和端口，给VELM重新通电，然后重新升级。",
       0},
      {"a unit that streams and has no loader",
       [](sim::RunnerConfig& c) {
         c.unit.loaderOnTrigger = false;
         c.unit.streamAlways = true;
       },
       shortHandshake,
       {},
       "握手失败：VELM发来了数据，但不是引导程序的应答，固件没有改变。请给VELM重新通电，然后重新升"
       "级。",
       0},
      {"a pulled cable",
       [](sim::RunnerConfig& c) { c.paceBaud = 9600; },
       {},
       [](sim::SimRunner& r) { r.HangUp(); },
       "个数据包）。VELM可能仍在引导程序中：请插好数据线，然后重新升级。",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::RunnerConfig config;
    c.setUp(config);
    Start(config);
    Choose(1000);
    view->Upgrade().SetLimits(c.limits);
    QString said;
    if (c.during) {
      messages->answers.push_back(true);
      Button(kIdFirmwareStart)->click();
      ASSERT_TRUE(WaitUntil([&] { return view->Upgrade().PacketsSent() == 2; }, kWaitMs));
      c.during(runner);
      ASSERT_TRUE(WaitUntil([&] { return !messages->messages.empty(); }, kWaitMs));
      said = messages->messages.back().text;
    } else {
      said = Upgrade();
    }
    // The whole ending (the pulled cable's packet count depends on when the
    // line went).
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.says))) << said.toStdString();
    // A failure carries the error icon; firmware taken but its end not
    // confirmed, a warning.
    EXPECT_EQ(messages->messages.back().icon,
              c.uploads == 1 ? MessageService::Icon::kWarning : MessageService::Icon::kError);
    EXPECT_EQ(messages->messages.size(), 1u);
    // The status line ends with the same words, nothing of the progress.
    EXPECT_EQ(frame->StatusText(), said);
    EXPECT_EQ(Uploads(), c.uploads);
    EXPECT_FALSE(view->LampsGreen());
    TearDown();
  }
}

TEST_F(FirmwareUpgradeE2E, UpgradesInARowAfterAStreamingUnitAllComplete) {
  // Connected, the unit told to stream (the wizard's monitor, say), then
  // an upgrade; again and again on the same open port, at 9600 baud.
  sim::RunnerConfig paced;
  paced.paceBaud = 9600;
  Start(paced);
  const Bytes file = Choose(300);
  Bytes padded = file;
  padded.resize(384, 0x1A);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    Connect();
    Stream();
    EXPECT_TRUE(Upgrade().startsWith(QString::fromUtf8("固件更新完成！")))
        << messages->messages.back().text.toStdString();
    EXPECT_EQ(Uploads(), round);
    EXPECT_EQ(Sim<Bytes>([](sim::SimUnit& u) { return u.Firmware(); }), padded);
    // The connect button is back once its press's four seconds are over.
    ASSERT_TRUE(WaitUntil([&] { return Button(kIdConnect)->isEnabled(); }, kWaitMs));
  }
}

TEST_F(FirmwareUpgradeE2E, QuittingInTheMiddleAsksAndCancelsTheTransfer) {
  struct Case {
    const char* what;
    sim::RunnerConfig config;
    std::function<bool()> underWay;
    const char* asks;
    const char* says;
  };
  sim::RunnerConfig paced, silent;
  paced.paceBaud = 9600;
  silent.unit.faults.loaderSilent = true;
  const Case cases[] = {
      {"in the transfer", paced, [&] { return view->Upgrade().PacketsSent() >= 2; },
       "现在退出会中断升级，VELM将停留在引导程序中，需要重新升级。",
       "VELM仍在引导程序中，请重新升级。"},
      {"before the loader answered", silent,
       [&] {
         const Bytes line = runner.Received();
         return std::count(line.begin(), line.end(), 'd') >= 3;
       },
       "固件升级正在等待VELM的引导程序应答。",
       "升级已中断：VELM的引导程序还没有应答过，固件没有改变。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.config);
    Choose(4000);  // 32 packets: about four and a half seconds at 9600 baud
    messages->answers.push_back(true);
    Button(kIdFirmwareStart)->click();
    ASSERT_TRUE(WaitUntil(c.underWay, kWaitMs));

    // "退出" and the close box (Alt+F4) ask; "否" keeps the window and the
    // upgrade going.
    frame->OnCommand(kCmdExit);
    frame->close();
    ASSERT_EQ(messages->questions.size(), 3u);
    EXPECT_TRUE(messages->questions[1].contains(QString::fromUtf8(c.asks)))
        << messages->questions[1].toStdString();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(view->Upgrade().Running());
    EXPECT_TRUE(messages->messages.empty());

    // "是": the loader is told the transfer is over, and the pilot where the
    // unit stands.
    messages->answers.push_back(true);
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(view->Upgrade().Running());
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_TRUE(messages->messages.back().text.contains(QString::fromUtf8(c.says)))
        << messages->messages.back().text.toStdString();
    EXPECT_EQ(messages->messages.back().icon, MessageService::Icon::kWarning);
    // The two cancels reached the line before the port closed.
    Bytes line;
    EXPECT_TRUE(WaitUntil(
        [&] {
          line = runner.Received();
          return line.size() >= 2 && line[line.size() - 2] == 0x18 && line.back() == 0x18;
        },
        kWaitMs))
        << [&] {
             std::string tail;
             for (std::size_t i = line.size() > 8 ? line.size() - 8 : 0; i < line.size(); ++i) {
               tail += std::to_string(line[i]) + " ";
             }
             return tail;
           }();
    EXPECT_FALSE(context->unit().PortOpen());
    EXPECT_EQ(Uploads(), 0);
    TearDown();
  }
}

TEST_F(FirmwareUpgradeE2E, APortAnotherProgramHoldsIsSaidAtOnce) {
  Start();
  Choose(300);
  // Another program has the port (as root too: the lock binds everyone).
  CommPort holder;
  holder.SetDevice(1, runner.Path());
  ASSERT_TRUE(holder.Open());
  const QString said = Upgrade();
  EXPECT_TRUE(said.contains(QString::fromUtf8("端口正被其他程序使用"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromStdString(runner.Path()))) << said.toStdString();
  EXPECT_EQ(frame->StatusText(), said);
  EXPECT_TRUE(runner.Received().empty());  // not a trigger went out
  holder.Close(500);
  // Given back, the port is the window's.
  EXPECT_TRUE(Upgrade().startsWith(QString::fromUtf8("固件更新完成！")));
}

}  // namespace
}  // namespace velm::test
