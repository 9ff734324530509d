// The one receive path: the unit's bytes from a real pseudo-terminal, taken
// as the port's reader wakes the owner, assembled and decoded frame by frame
// and told to the subscribers in order.
#include "link/frame_receiver.h"

#include <gtest/gtest.h>

#include <vector>

#include "link/unit.h"
#include "support/pty_pair.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

SettingsImage Image(std::int8_t yawGain) {
  SettingsImage image;
  image.bytes.fill(20);
  image[YawGain] = yawGain;
  return image;
}

Bytes Ack(std::uint8_t counter) {
  return test::UnitFrame(10, kCmdAck, counter, {}, true);
}

Bytes Status(std::uint8_t counter, std::int16_t aileron) {
  return test::StatusFrame(counter, 400, 1, {aileron, 3800, 3800, 3800, 3800, 3800});
}

class FrameReceiverTest : public ::testing::Test, public LinkSubscriber {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(unit.OpenPort(1, pty.path()).ok());
  }

  // Writes `bytes` at the far end and takes them as the window holding the
  // link does, until every one has been read and taken; the next write then
  // comes in a read of its own.
  void Arrive(const Bytes& bytes) {
    const std::uint64_t until = unit.Port().BytesRead() + bytes.size();
    pty.Write(bytes);
    ASSERT_TRUE(driver.PumpUntil([&] {
      return unit.Port().BytesRead() >= until && unit.Port().ReceiveQueue().Count() == 0;
    }));
  }

  // LinkSubscriber: what the window sees when a frame reaches it.
  void OnFrame(const ReceivedFrame& r) override {
    seen.push_back({r.frame.command, r.frame.counterEcho, Bytes(r.body.begin(), r.body.end()),
                    unit.ReplyPending(), unit.Settings().ReportedValue(YawGain)});
  }
  void OnLiveChannels(const LiveChannels& channels) override { live.push_back(channels); }

  struct Seen {
    int command;
    int echo;
    Bytes body;
    bool replyPending;  // as the window sees it when the frame reaches it
    int yawGain;        // what the store holds as reported by then
  };

  test::PtyPair pty;
  Unit unit;
  test::UnitDriver driver{unit};
  Unit::Subscription subscription = unit.Subscribe(*this);
  std::vector<Seen> seen;
  std::vector<LiveChannels> live;
};

TEST_F(FrameReceiverTest, TwoFramesInOneWriteReachTheWindowAsTwo) {
  // The zero reset's two answers back to back: the acknowledgement of the
  // request, then the settings the second frame asked for.
  ASSERT_TRUE(unit.ZeroCollectiveCompensation());
  const std::uint8_t counter = unit.Link().TxCounter;
  ASSERT_TRUE(unit.ReplyPending());
  Arrive(test::Cat(Ack(static_cast<std::uint8_t>(counter - 1)), test::YawSettingsFrame(counter, 77)));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].command, kCmdAck);
  EXPECT_TRUE(seen[0].replyPending);  // it answers the first frame, not the last
  EXPECT_EQ(seen[1].command, kCmdSettings);
  EXPECT_FALSE(seen[1].replyPending);
  EXPECT_EQ(seen[1].yawGain, 77);  // the store has the frame before the window sees it
}

TEST_F(FrameReceiverTest, WhatTheUnitHoldsIsOnlyWhatItReports) {
  const SettingsStore& store = unit.Settings();
  // Nothing is known of the unit's settings until it has sent them.
  Arrive(test::StatusFrame(0, 400, 1));
  EXPECT_FALSE(store.HasReport());
  EXPECT_EQ(unit.FirmwareVersion(), 400);

  Arrive(test::YawSettingsFrame(0, 77));
  ASSERT_TRUE(store.HasReport());
  EXPECT_EQ(store.Reported(), Image(77));

  // What the tool sends is what it asked for, not yet what the unit holds.
  unit.Settings().Ask(RollGainP, 5);
  ASSERT_TRUE(unit.SendSettings());
  ASSERT_TRUE(unit.ChooseCondition(2));
  EXPECT_EQ(store.ReportedValue(RollGainP), 20);
  EXPECT_EQ(store.Value(RollGainP), 5);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  EXPECT_EQ(store.State(Condition), AskState::kSent);

  // An answer to the settings frame, not to the last one sent (the control
  // frame): the unit's values are taken, nothing is settled yet.
  SettingsImage holds = Image(77);
  holds[RollGainP] = 5;
  holds[Condition] = 2;
  Arrive(test::SettingsFrame(static_cast<std::uint8_t>(unit.Link().TxCounter - 1), holds));
  EXPECT_EQ(store.ReportedValue(RollGainP), 5);
  EXPECT_EQ(store.State(RollGainP), AskState::kSent);
  // The answer to the last frame settles both.
  Arrive(test::SettingsFrame(unit.Link().TxCounter, holds));
  EXPECT_EQ(store.State(RollGainP), AskState::kNone);
  EXPECT_EQ(store.State(Condition), AskState::kNone);
  EXPECT_EQ(store.Value(Condition), 2);

  // A frame that never left changes nothing the unit holds, and stays asked.
  unit.Close();
  unit.Settings().Ask(RollGainP, 6);
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_EQ(store.ReportedValue(RollGainP), 5);
  EXPECT_EQ(store.State(RollGainP), AskState::kUnsent);
}

TEST_F(FrameReceiverTest, SplitFramesAreDecodedWhenWholeAndInOrder) {
  const Bytes settings = test::YawSettingsFrame(0, 55);
  // Cut inside the header pair and inside the trailer pair.
  const std::size_t trailer = 2 + 83;
  Arrive(Bytes(settings.begin(), settings.begin() + 1));
  Arrive(Bytes(settings.begin() + 1, settings.begin() + trailer + 1));
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(unit.Settings().HasReport());
  // The rest of it, then a status frame and half of the next.
  const Bytes status1 = Status(0, 4000);
  const Bytes status2 = Status(0, 4100);
  Bytes tail(settings.begin() + static_cast<std::ptrdiff_t>(trailer) + 1, settings.end());
  tail = test::Cat(tail, status1);
  tail.insert(tail.end(), status2.begin(), status2.begin() + 30);
  Arrive(tail);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].command, kCmdSettings);
  EXPECT_EQ(seen[0].body, Bytes(settings.begin() + 2, settings.begin() + trailer));
  EXPECT_EQ(seen[0].yawGain, 55);
  EXPECT_EQ(seen[1].command, kCmdStatus);
  EXPECT_EQ(StatusChannelWord(seen[1].body, 0), 4000);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].raw[0], 4000);
  // The rest of the second status frame completes it.
  Arrive(Bytes(status2.begin() + 30, status2.end()));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(StatusChannelWord(seen[2].body, 0), 4100);
  ASSERT_EQ(live.size(), 2u);
  EXPECT_EQ(live[1].raw[0], 4100);
}

TEST_F(FrameReceiverTest, BadFramesBringNothingAndShortStatusNoChannels) {
  Bytes bad = test::YawSettingsFrame(0, 99);
  bad[40] ^= 0x01;
  Arrive(test::Cat(bad, Ack(0)));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].command, kCmdAck);
  EXPECT_FALSE(unit.Settings().HasReport());

  // A short status frame is decoded, but carries no channels.
  const Bytes shortStatus = test::UnitFrame(10, kCmdStatus, 0, Bytes(11, 0), true);
  Arrive(shortStatus);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].command, kCmdStatus);
  EXPECT_FALSE(ReadUnitFrame(seen[1].body).carriesChannels);
  EXPECT_TRUE(live.empty());
}

}  // namespace
}  // namespace velm
