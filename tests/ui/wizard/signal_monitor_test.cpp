// The signal monitor page fed by the simulated unit over a pseudo-terminal:
// values, bars, labels, the failsafe button, and frames that arrive while a
// reply is pending.
#include <QLabel>
#include <QPushButton>
#include <chrono>

#include "controls/channel_bar.h"
#include "link/frame_codec.h"
#include "sim/sim_runner.h"
#include "support/unit_frames.h"
#include "support/widget_grab.h"
#include "wizard/signal_monitor_page.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

class SignalMonitor : public WizardFixture {
 protected:
  void Start() {
    ASSERT_TRUE(runner.Start(sim::RunnerConfig{}));
    Hold({3800, 3800, 3800, 3800, 3800, 3800});
    OpenPort(runner.Path());
    OpenWizard();
    Next();
    Next();  // the monitor asks the unit for its live channels
    ASSERT_EQ(wizard->CurrentPage(), 3);
  }
  SignalMonitorPage* Page() const { return dynamic_cast<SignalMonitorPage*>(wizard->Page(3)); }
  void Hold(std::array<int, 6> raw) {
    std::int16_t words[6];
    for (int i = 0; i < 6; ++i) words[i] = static_cast<std::int16_t>(raw[i]);
    runner.With([&](sim::SimUnit& u) { u.HoldChannels(words); });
  }
  QString Label(int id) const { return Page()->Form().ItemAs<QLabel>(id)->text(); }
  // Control frames the unit took, as their control byte 2.
  std::vector<int> FailsafeBytes() {
    std::vector<int> bytes;
    const Bytes line = runner.Received();
    for (std::size_t i = 0; i + 16 <= line.size(); ++i) {
      if (line[i] == 0x7F && line[i + 1] == 0x2F && line[i + 9] == kCmdControl &&
          line[i + 12] == 12 && line[i + 14] == 0x7E && line[i + 15] == 0x0E) {
        bytes.push_back(line[i + 4]);
      }
    }
    return bytes;
  }

  sim::SimRunner runner;
};

TEST_F(SignalMonitor, ShowsEachChannelAsNumberAndBar) {
  Start();
  EXPECT_EQ(context->unit().Link().LinkMode, kModeStatus);
  struct Case {
    int offset;  // raw word minus the centre, on every channel
    int value;
  };
  const Case cases[] = {{0, 0},   {1050, 100}, {-1050, -100}, {10, 0},
                        {11, 1},  {-11, -1},   {525, 50},     {1313, 125}};
  int previousBar = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    Hold({3800 + c.offset, 3800 + c.offset, 3800 + c.offset, 3800 + c.offset, 3800 + c.offset,
          3800 + c.offset});
    const QString text = QString::number(c.value);
    ASSERT_TRUE(WaitUntil([&] {
      for (int ch = 0; ch < SignalMonitorPage::kChannels; ++ch) {
        if (Page()->ValueText(static_cast<SignalMonitorPage::Channel>(ch)) != text) return false;
      }
      return true;
    }));
    // Aileron, elevator, rudder and tail gain go to their bars negated.
    const int expected = c.value >= 125 ? previousBar : c.value;
    EXPECT_EQ(Page()->Bar(SignalMonitorPage::kCollective)->Value(), expected);
    EXPECT_EQ(Page()->Bar(SignalMonitorPage::kThrottle)->Value(), expected);
    for (SignalMonitorPage::Channel ch :
         {SignalMonitorPage::kAileron, SignalMonitorPage::kElevator, SignalMonitorPage::kRudder, SignalMonitorPage::kTailGain}) {
      EXPECT_EQ(Page()->Bar(ch)->Value(), c.value >= 125 ? -previousBar : -c.value) << ch;
    }
    if (c.value < 125) previousBar = c.value;
    if (c.value == 50) SaveGrab(Page()->grab(), "signal_monitor_50");
  }
}

TEST_F(SignalMonitor, PositiveValuesFillTowardsTheirLabels) {
  Start();
  Hold({3800 + 525, 3800 + 525, 3800, 3800 + 525, 3800, 3800});
  ASSERT_TRUE(WaitUntil([&] { return Page()->ValueText(SignalMonitorPage::kAileron) == "50"; }));
  // Aileron 50 fills to the right of its centre, elevator 50 downward
  // (towards "拉杆"), collective 50 upward.
  const QSize h = Page()->Bar(SignalMonitorPage::kAileron)->size();
  const QSize v = Page()->Bar(SignalMonitorPage::kElevator)->size();
  EXPECT_GT(Page()->Bar(SignalMonitorPage::kAileron)->FillRect(-50, h).left(), h.width() / 2 - 1);
  EXPECT_GE(Page()->Bar(SignalMonitorPage::kElevator)->FillRect(-50, v).top(), v.height() / 2);
  EXPECT_LT(Page()->Bar(SignalMonitorPage::kCollective)->FillRect(50, v).bottom(), v.height() / 2 + 1);
  EXPECT_EQ(Page()->Bar(SignalMonitorPage::kAileron)->Value(), -50);
  EXPECT_EQ(Page()->Bar(SignalMonitorPage::kElevator)->Value(), -50);
  EXPECT_EQ(Page()->Bar(SignalMonitorPage::kCollective)->Value(), 50);
}

TEST_F(SignalMonitor, GainLabelsFollowTheAuxFunction) {
  Start();
  EXPECT_EQ(Label(1063), "尾桨感度");
  EXPECT_EQ(Label(1060), "非锁尾");
  EXPECT_EQ(Label(1058), "锁尾");
  // The unit reports another AUX function while the page shows its stream.
  unitImage[AuxFunction] = 1;
  Report();
  ASSERT_TRUE(WaitUntil([&] { return Label(1063) == "条件"; }, kWaitMs));
  EXPECT_EQ(Label(1060), "条件1");
  EXPECT_EQ(Label(1058), "条件2");
  unitImage[AuxFunction] = 0;
  Report();
  ASSERT_TRUE(WaitUntil([&] { return Label(1063) == "尾桨感度"; }, kWaitMs));
  EXPECT_EQ(Label(1058), "锁尾");
}

TEST_F(SignalMonitor, TheFailsafeButtonAsksTheUnitEachTime) {
  Start();
  auto* failsafe = Page()->Form().ItemAs<QPushButton>(1162);
  failsafe->click();
  failsafe->click();
  EXPECT_EQ(context->unit().Link().ControlByte2, 0);
  int stored = 0;
  ASSERT_TRUE(WaitUntil([&] {
    runner.With([&](sim::SimUnit& u) { stored = u.Stats().failsafeStores; });
    return stored == 2;
  }));
  // A later control frame carries 0 in its place.
  wizard->reject();
  ASSERT_TRUE(WaitUntil([&] { return FailsafeBytes().size() == 3; }));
  EXPECT_EQ(FailsafeBytes(), (std::vector<int>{11, 11, 0}));
}

TEST_F(SignalMonitor, FramesThatAnswerNoRecentRequestMoveTheBarsToo) {
  // The test plays the unit. A status frame that echoes an older counter
  // (the unit has not yet answered the frame sent last) is still what the
  // sticks do: it is shown, and leaves the reply pending.
  OpenPort();
  OpenWizard();
  Next();
  Next();
  const auto frames = Frames();
  ASSERT_FALSE(frames.empty());
  ASSERT_EQ(frames.back().mode, kModeStatus);
  Page()->Form().ItemAs<QPushButton>(1162)->click();  // the failsafe: a reply is due
  ASSERT_EQ(Frames().size(), 1u);
  ASSERT_TRUE(context->unit().ReplyPending());
  const auto older = static_cast<std::uint8_t>(context->unit().Link().TxCounter - 1);
  for (const int aileron : {525, -525}) {
    pty.Write(StatusFrame(
        older, 400, 0, {static_cast<std::int16_t>(3800 + aileron), 3800, 3800, 3800, 3800, 3800}));
    const QString text = QString::number(aileron > 0 ? 50 : -50);
    EXPECT_TRUE(
        WaitUntil([&] { return Page()->ValueText(SignalMonitorPage::kAileron) == text; }, kWaitMs));
    EXPECT_EQ(Page()->Bar(SignalMonitorPage::kAileron)->Value(), aileron > 0 ? -50 : 50);
  }
  EXPECT_TRUE(context->unit().ReplyPending());
}

TEST_F(SignalMonitor, EveryStatusFrameOfAPacedLineIsShownInOrder) {
  sim::RunnerConfig config;
  config.paceBaud = 9600;  // a real line's wire time, the sticks sweeping
  ASSERT_TRUE(runner.Start(config));
  OpenPort(runner.Path());
  OpenWizard();
  std::vector<std::int16_t> shown;
  Page()->SetShownObserver([&](const SignalMonitorPage::Reading& r) { shown.push_back(r.raw[0]); });
  Next();
  Next();
  // Fifteen frames on the line, then every frame whose trailer was on it by
  // then is shown, once, in the order written, however long that takes.
  auto complete = [&] {
    std::vector<std::int16_t> words;
    const auto now = std::chrono::steady_clock::now();
    for (const auto& stamp : runner.StatusStamps()) {
      if (stamp.complete <= now) words.push_back(stamp.firstWord);
    }
    return words;
  };
  ASSERT_TRUE(WaitUntil([&] { return complete().size() >= 15; }));
  const std::vector<std::int16_t> written = complete();
  ASSERT_TRUE(WaitUntil([&] { return shown.size() >= written.size(); }));
  ASSERT_GE(written.size(), 15u);
  ASSERT_GE(shown.size(), written.size());
  EXPECT_EQ(std::vector<std::int16_t>(shown.begin(), shown.begin() + written.size()), written);
  Page()->SetShownObserver({});
}

TEST_F(SignalMonitor, OnlyStatusFramesWithEveryChannelMoveTheBars) {
  // The test plays the unit: a status frame, then frames that carry no
  // channels, then another status frame.
  OpenPort();
  OpenWizard();
  Next();
  Next();
  const auto frames = Frames();
  ASSERT_FALSE(frames.empty());
  ASSERT_EQ(frames.back().mode, kModeStatus);
  const std::uint8_t counter = frames.back().bytes[3];
  auto status = [&](int aileron, std::size_t dataBytes) {
    Bytes data(dataBytes, 0);
    for (std::size_t at : {std::size_t{0}, std::size_t{2}, std::size_t{4}, std::size_t{6},
                           std::size_t{8}, std::size_t{11}}) {
      if (at + 1 >= data.size()) break;
      data[at] = static_cast<std::uint8_t>((3800 + (at == 0 ? aileron : 0)) >> 8);
      data[at + 1] = static_cast<std::uint8_t>((3800 + (at == 0 ? aileron : 0)) & 0xFF);
    }
    return UnitFrame(10, kCmdStatus, counter, data, true);
  };
  pty.Write(status(525, 37));
  ASSERT_TRUE(WaitUntil([&] { return Page()->ValueText(SignalMonitorPage::kAileron) == "50"; }));
  const QString throttle = Page()->ValueText(SignalMonitorPage::kThrottle);
  std::vector<int> seen;
  Page()->SetShownObserver([&](const SignalMonitorPage::Reading& r) { seen.push_back(r.values[0]); });
  // An acknowledgement, and a status frame too short for the channels
  // (it holds the condition but not the throttle).
  Bytes between = UnitFrame(10, kCmdAck, counter, {}, true);
  const Bytes shortStatus = status(-525, 11);
  between.insert(between.end(), shortStatus.begin(), shortStatus.end());
  pty.Write(between);
  Pump(300);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(Page()->ValueText(SignalMonitorPage::kAileron), "50");
  EXPECT_EQ(Page()->ValueText(SignalMonitorPage::kThrottle), throttle);
  EXPECT_EQ(Page()->Bar(SignalMonitorPage::kAileron)->Value(), -50);
  EXPECT_EQ(Page()->Bar(SignalMonitorPage::kThrottle)->Value(), 0);
  pty.Write(status(-525, 37));
  ASSERT_TRUE(WaitUntil([&] { return Page()->ValueText(SignalMonitorPage::kAileron) == "-50"; }));
  EXPECT_EQ(seen, std::vector<int>{-50});
  Page()->SetShownObserver({});
}

TEST(SignalMonitorValues, RawWordsReadAsTwoTwentyFirsts) {
  struct Case {
    int raw;
    int value;
  };
  const Case cases[] = {{3800, 0},   {4850, 100}, {2750, -100}, {3810, 0},  {3811, 1},
                        {3789, -1},  {3790, 0},   {5113, 125},  {3800 + 1344, 127},
                        {9000, 127}, {0, -128}};
  for (const Case& c : cases) EXPECT_EQ(SignalMonitorPage::ValueOfRaw(c.raw), c.value) << c.raw;
}

}  // namespace
}  // namespace velm::test
