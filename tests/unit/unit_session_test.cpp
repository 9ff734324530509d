// The unit as the windows know it, against the simulated unit over a real
// pseudo-terminal: the connect sequence and what it tells, changes that the
// unit's answer confirms or refuses, the loss of the device, the firmware
// loader's hold on the line, and how often the reader wakes the owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "link/unit.h"
#include "support/unit_frames.h"
#include "unit/sim_link.h"

namespace velm {
namespace {

using Cause = SettingsChange::Cause;

// The tool's frames as the simulated unit received them, in order.
std::vector<test::ToolFrame> ToolFrames(const std::vector<std::uint8_t>& line) {
  std::vector<test::ToolFrame> frames;
  for (std::size_t at = 0; at + kWireFrameSize <= line.size(); at += kWireFrameSize) {
    std::array<std::uint8_t, kWireFrameSize> wire{};
    std::copy_n(line.begin() + static_cast<std::ptrdiff_t>(at), kWireFrameSize, wire.begin());
    frames.push_back(test::ReadToolFrame(wire));
  }
  return frames;
}

// The last change told that settled what was sent.
const SettingsChange* LastSettled(const test::EventLog& log) {
  for (auto it = log.settings.rbegin(); it != log.settings.rend(); ++it) {
    if (it->cause == Cause::kReported && it->settled) return &*it;
  }
  return nullptr;
}

class UnitSession : public test::SimLink {};

TEST_F(UnitSession, ConnectingTellsEachStateInOrderAndTheVersionOnce) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  EXPECT_EQ(log.states,
            (std::vector<LinkState>{LinkState::kWaitingForSettings, LinkState::kWaitingForStatus,
                                    LinkState::kConnected}));
  EXPECT_EQ(log.versions, std::vector<std::uint16_t>{400});
  EXPECT_EQ(unit.FirmwareVersion(), 400);
  ASSERT_TRUE(unit.Settings().HasReport());
  EXPECT_EQ(unit.Settings().ReportedValue(RollGainP), kSimRollGainP);
  EXPECT_TRUE(unit.IsQuiet());

  // On the wire: settings asked for, then quiet, status asked for, quiet.
  ASSERT_TRUE(SimTook(4));
  const std::vector<test::ToolFrame> sent = ToolFrames(runner.Received());
  ASSERT_EQ(sent.size(), 4u);
  const int modes[] = {30, 0, 40, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(sent[i].command, kCmdQuery) << i;
    EXPECT_EQ(sent[i].mode, modes[i]) << i;
  }

  // A stream of status frames brings the same version: told no more, and
  // no state changes.
  ASSERT_TRUE(unit.StreamStatus());
  ASSERT_TRUE(driver.PumpUntil([&] { return log.live.size() >= 3; }));
  EXPECT_EQ(log.versions.size(), 1u);
  EXPECT_EQ(log.states.size(), 3u);
  EXPECT_TRUE(unit.Quiet());
}

TEST_F(UnitSession, NothingIsSentBeforeAReportAndTheFirstReportDropsEarlierAsks) {
  ASSERT_NO_FATAL_FAILURE(StartSim());
  ASSERT_TRUE(unit.OpenPort(1, runner.Path()).ok());
  // Asked for before anything is known of the unit (a file opened): a frame
  // now would carry guesses for every other setting.
  unit.Settings().Ask(RollGainP, 99);
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_EQ(unit.Port().BytesWritten(), 0u);
  EXPECT_EQ(unit.Settings().State(RollGainP), AskState::kUnsent);

  unit.StartSession();
  ASSERT_TRUE(driver.PumpUntil([&] { return unit.Connected(); }));
  // What the unit holds replaces it: it may have been meant for another.
  EXPECT_EQ(unit.Settings().State(RollGainP), AskState::kNone);
  EXPECT_EQ(unit.Settings().Value(RollGainP), kSimRollGainP);
  const std::vector<SettingsChange> dropped = log.SettingsOf(Cause::kDropped);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_TRUE(dropped[0].bytes.test(RollGainP));
  EXPECT_EQ(SimStats().settingsFramesTaken, 0);
  EXPECT_EQ(SimValue(RollGainP), kSimRollGainP);
}

TEST_F(UnitSession, AChangeIsConfirmedByTheUnitsAnswer) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  SettingsStore& store = unit.Settings();
  // Sent to a quiet unit: the frame asks it to answer with its settings.
  store.Ask(RollGainP, 70);
  ASSERT_TRUE(unit.SendSettings());
  EXPECT_EQ(unit.Link().LinkMode, kModeSettings);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  EXPECT_EQ(store.ReportedValue(RollGainP), kSimRollGainP);
  ASSERT_TRUE(driver.PumpUntil([&] { return store.State(RollGainP) == AskState::kNone; }));
  const SettingsChange* settled = LastSettled(log);
  ASSERT_NE(settled, nullptr);
  EXPECT_TRUE(settled->refused.empty());
  EXPECT_TRUE(settled->bytes.test(RollGainP));
  EXPECT_EQ(store.ReportedValue(RollGainP), 70);
  EXPECT_EQ(SimValue(RollGainP), 70);

  // While the unit streams its channels the stream goes on: status frames
  // settle no setting, the next settings report does.
  ASSERT_TRUE(unit.StreamStatus());
  store.Ask(YawGain, 55);
  ASSERT_TRUE(unit.SendSettings());
  EXPECT_EQ(unit.Link().LinkMode, kModeStatus);
  // Status frames that answer it, and some more.
  const std::uint8_t counter = unit.Link().TxCounter;
  std::size_t answers = 0;
  ASSERT_TRUE(driver.PumpUntil([&] {
    answers = 0;
    for (const test::EventLog::Frame& f : log.frames) {
      answers += f.frame.command == kCmdStatus && f.frame.counterEcho == counter;
    }
    return answers >= 3;
  }));
  EXPECT_EQ(store.State(YawGain), AskState::kSent);
  EXPECT_EQ(SimValue(YawGain), 55);
  ASSERT_TRUE(unit.AskForSettings());
  ASSERT_TRUE(driver.PumpUntil([&] { return store.State(YawGain) == AskState::kNone; }));
  EXPECT_EQ(store.ReportedValue(YawGain), 55);
  EXPECT_TRUE(unit.Quiet());
}

TEST_F(UnitSession, AByteTheUnitKeepsIsRefusedWithTheValueItKept) {
  sim::RunnerConfig config;
  config.unit.faults.keepByte = RollGainP;
  ASSERT_NO_FATAL_FAILURE(StartAndConnect(config));
  SettingsStore& store = unit.Settings();
  store.Ask(RollGainP, 70);
  store.Ask(YawGain, 55);
  ASSERT_TRUE(unit.SendSettings());
  ASSERT_TRUE(driver.PumpUntil([&] { return !store.AnySent(); }));
  const SettingsChange* settled = LastSettled(log);
  ASSERT_NE(settled, nullptr);
  ASSERT_EQ(settled->refused.size(), 1u);
  EXPECT_EQ(settled->refused[0].byte, RollGainP);
  EXPECT_EQ(settled->refused[0].asked, 70);
  EXPECT_EQ(settled->refused[0].kept, kSimRollGainP);
  // The store shows what the unit holds; the other byte was taken.
  EXPECT_EQ(store.Value(RollGainP), kSimRollGainP);
  EXPECT_EQ(store.State(RollGainP), AskState::kNone);
  EXPECT_EQ(store.Value(YawGain), 55);
  EXPECT_EQ(SimValue(YawGain), 55);
}

TEST_F(UnitSession, LosingTheDeviceLeavesWhatWasSentUnsent) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  const int taken = SimStats().framesTaken;
  SimSilent(true);  // it takes the frame and never answers
  unit.Settings().Ask(RollGainP, 70);
  ASSERT_TRUE(unit.SendSettings());
  ASSERT_TRUE(SimTook(taken + 1));
  EXPECT_EQ(unit.Settings().State(RollGainP), AskState::kSent);

  runner.HangUp();
  ASSERT_TRUE(driver.PumpUntil([&] { return unit.State() == LinkState::kLost; }));
  EXPECT_EQ(log.states.back(), LinkState::kLost);
  EXPECT_FALSE(unit.LinkAlive());
  EXPECT_FALSE(unit.Connected());
  // Whether it arrived nobody knows: it waits to be sent again.
  EXPECT_EQ(unit.Settings().State(RollGainP), AskState::kUnsent);
  EXPECT_EQ(unit.Settings().Value(RollGainP), 70);
  EXPECT_EQ(unit.Settings().ReportedValue(RollGainP), kSimRollGainP);
  EXPECT_FALSE(unit.SendSettings());
}

TEST_F(UnitSession, DisconnectingQuietsTheUnitLastAndFreesThePort) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  // Streaming: the quieting is what stops it.
  ASSERT_TRUE(unit.StreamStatus());
  ASSERT_TRUE(driver.PumpUntil([&] { return log.live.size() >= 2; }));
  const int taken = SimStats().framesTaken;

  unit.Disconnect();
  EXPECT_EQ(unit.State(), LinkState::kClosed);
  EXPECT_EQ(log.states.back(), LinkState::kClosed);
  EXPECT_FALSE(unit.PortOpen());
  // The quieting reached the unit, and it was the last thing the tool sent.
  ASSERT_TRUE(SimTook(taken + 1));
  const std::uint64_t written = unit.Port().BytesWritten();
  std::vector<std::uint8_t> line;
  ASSERT_TRUE(driver.PumpUntil([&] {
    line = runner.Received();
    return line.size() >= written;
  }));
  EXPECT_EQ(line.size(), written);
  const std::vector<test::ToolFrame> frames = ToolFrames(line);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.back().command, kCmdQuery);
  EXPECT_EQ(frames.back().mode, kModeQuiet);
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_EQ(unit.Port().BytesWritten(), written);

  // Another program may open the line now, exclusively.
  CommPort other;
  other.SetDevice(1, runner.Path());
  EXPECT_TRUE(other.Open()) << other.LastError();
  other.Close(500);
}

TEST_F(UnitSession, WhileTheLoaderHasTheLineItsBytesGoToTheSubscribers) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  // The answer to the connect's last frame is in first: the loader is
  // started on a quiet line.
  ASSERT_TRUE(driver.PumpUntil([&] { return !unit.ReplyPending(); }));
  const std::uint64_t written = unit.Port().BytesWritten();
  const std::size_t frames = log.frames.size();
  unit.BeginLoader();
  EXPECT_EQ(unit.State(), LinkState::kLoader);
  EXPECT_TRUE(unit.LoaderBusy());
  unit.Settings().Ask(RollGainP, 70);
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_FALSE(unit.AskForSettings());
  EXPECT_FALSE(unit.StreamStatus());
  EXPECT_EQ(unit.Port().BytesWritten(), written);

  // The loader's trigger; its answer is bytes, not frames.
  const std::uint8_t trigger[] = {'d'};
  ASSERT_EQ(unit.WriteRaw(trigger), 1u);
  ASSERT_TRUE(driver.PumpUntil([&] { return !log.loaderBytes.empty(); }));
  EXPECT_EQ(log.loaderBytes, std::vector<std::uint8_t>{'C'});
  EXPECT_EQ(log.frames.size(), frames);
  bool inLoader = false;
  runner.With([&](sim::SimUnit& u) { inLoader = u.InLoader(); });
  EXPECT_TRUE(inLoader);

  unit.EndLoader();
  EXPECT_FALSE(unit.LoaderBusy());
  EXPECT_EQ(unit.State(), LinkState::kClosed);
  EXPECT_EQ(log.states.back(), LinkState::kClosed);
}

TEST_F(UnitSession, TheReaderWakesTheOwnerAboutOncePerFrameNotPerByte) {
  // A unit streaming status frames at the pace of a real 9600-baud line:
  // a byte about every millisecond, 90 to a frame.
  sim::RunnerConfig config;
  config.paceBaud = 9600;
  ASSERT_NO_FATAL_FAILURE(StartAndConnect(config));
  ASSERT_TRUE(unit.StreamStatus());
  ASSERT_TRUE(driver.PumpUntil([&] { return log.live.size() >= 2; }));
  const std::size_t wakes = driver.Wakes();
  const std::size_t frames = log.live.size();
  const std::uint64_t bytes = unit.Port().BytesRead();
  constexpr std::size_t kFrames = 20;
  ASSERT_TRUE(driver.PumpUntil([&] { return log.live.size() >= frames + kFrames; }));
  const std::size_t woken = driver.Wakes() - wakes;
  const std::size_t seen = log.live.size() - frames;
  const std::uint64_t read = unit.Port().BytesRead() - bytes;
  EXPECT_GE(read, seen * kWireFrameSize - kWireFrameSize);
  // A wake for every read (a few bytes each) would be dozens a frame; the
  // reader wakes the owner at a frame's end and for what it holds a while,
  // a couple of times for the 94 ms a frame takes on the line.
  EXPECT_LE(woken, 4 * seen) << woken << " wakes for " << seen << " frames, " << read << " bytes";
  EXPECT_TRUE(unit.Quiet());
}

// Subscribers that come and go while an event is being told.
class Churn : public LinkSubscriber {
 public:
  std::function<void()> onFrame;
  int frames = 0;
  void OnFrame(const ReceivedFrame&) override {
    ++frames;
    if (onFrame) onFrame();
  }
};

TEST(UnitEvents, SubscribersMayComeAndGoWhileEventsAreTold) {
  Unit unit;
  Churn first, second, third;
  std::vector<Churn> late(20);
  std::vector<Unit::Subscription> lateSubscriptions;
  Unit::Subscription firstSubscription = unit.Subscribe(first);
  Unit::Subscription secondSubscription = unit.Subscribe(second);
  Unit::Subscription thirdSubscription = unit.Subscribe(third);
  // The first, on its first frame: lets itself go, lets the third go (who
  // has not been told yet), and brings in many more, so the list grows
  // while it is walked.
  first.onFrame = [&] {
    firstSubscription.Reset();
    unit.Unsubscribe(third);
    for (Churn& c : late) lateSubscriptions.push_back(unit.Subscribe(c));
  };
  // The second asks for a setting, which tells the store's change to every
  // subscriber while the frame is still being told.
  second.onFrame = [&] {
    second.onFrame = nullptr;
    unit.Settings().Ask(RollGainP, 70);
  };
  unit.StartSession();  // nothing goes out: the port is closed
  const std::vector<std::uint8_t> ack = test::UnitFrame(10, kCmdAck, 1, {}, true);
  unit.Feed(ack);
  EXPECT_EQ(first.frames, 1);
  EXPECT_EQ(second.frames, 1);
  EXPECT_EQ(third.frames, 0);
  unit.Feed(ack);
  EXPECT_EQ(first.frames, 1);
  EXPECT_EQ(second.frames, 2);
  EXPECT_EQ(third.frames, 0);
  for (const Churn& c : late) EXPECT_GE(c.frames, 1);
  // Those that left by their subscription's end are no longer told either.
  lateSubscriptions.clear();
  const int before = late[0].frames;
  unit.Feed(ack);
  EXPECT_EQ(late[0].frames, before);
  EXPECT_EQ(second.frames, 3);
}

}  // namespace
}  // namespace velm
