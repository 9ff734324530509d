// The one receive path: the unit's bytes from a real pseudo-terminal, read
// as the port's notifications come, assembled and decoded frame by frame.
#include "link/frame_receiver.h"

#include <gtest/gtest.h>

#include <vector>

#include "link/unit.h"
#include "support/pty_pair.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Settings(std::uint8_t counter, std::uint8_t yawGain) {
  Bytes data(kImageSize, 20);
  data[YawGain] = yawGain;
  return test::UnitFrame(10, kCmdSettings, counter, data, true);
}

Bytes Ack(std::uint8_t counter) {
  return test::UnitFrame(10, kCmdAck, counter, {}, true);
}

Bytes Status(std::uint8_t counter, std::uint16_t aileron) {
  Bytes data(37, 0);
  data[0] = static_cast<std::uint8_t>(aileron >> 8);
  data[1] = static_cast<std::uint8_t>(aileron & 0xFF);
  return test::UnitFrame(10, kCmdStatus, counter, data, true);
}

Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class FrameReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    unit.port.AddOptions(CommPort::kReceiveQueue);
    unit.port.SetNotifySink(&sink);
    unit.port.SetNotifyWindow(1);
    unit.port.SetDevice(1, pty.path());
    ASSERT_TRUE(unit.port.Open());
    ASSERT_TRUE(unit.port.SetLine(kUnitLine));
    ASSERT_TRUE(unit.port.Setup());
    ASSERT_TRUE(unit.port.StartThreads(0));
  }
  void TearDown() override { unit.port.Close(500); }

  // Writes `bytes` at the far end and handles the notification of the read
  // that takes them, as the window holding the link does; the next write
  // then comes in a read of its own.
  void Arrive(const Bytes& bytes) {
    const std::size_t before = unit.port.BytesRead();
    pty.Write(bytes);
    for (int i = 0; i < 200 && unit.port.BytesRead() < before + bytes.size(); ++i) {
      ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, ++posts, 2000));
      Handle();
    }
    while (posts < sink.Count(WM_COMM_RXCHAR)) {
      ++posts;
      Handle();
    }
  }
  void Handle() {
    unit.receiver.OnReceive(1, [this](const ReceivedFrame& r) {
      seen.push_back({r.frame.command, r.frame.counterEcho, Bytes(r.body.begin(), r.body.end()),
                      unit.link.ReplyPending, unit.image[YawGain]});
    });
  }

  struct Seen {
    int command;
    int echo;
    Bytes body;
    bool replyPending;  // as the window sees it when the frame reaches it
    int yawGain;        // the image as the window sees it
  };

  test::PtyPair pty;
  test::RecordingSink sink;  // outlives the unit, whose reader posts to it
  Unit unit;
  std::size_t posts = 0;
  std::vector<Seen> seen;
};

TEST_F(FrameReceiverTest, TwoFramesInOneWriteReachTheWindowAsTwo) {
  // The zero reset's two answers back to back: the acknowledgement of the
  // request, then the settings the second frame asked for.
  unit.ZeroCollectiveCompensation();
  const std::uint8_t counter = unit.link.TxCounter;
  ASSERT_TRUE(unit.link.ReplyPending);
  Arrive(Cat(Ack(static_cast<std::uint8_t>(counter - 1)), Settings(counter, 77)));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].command, kCmdAck);
  EXPECT_TRUE(seen[0].replyPending);  // it answers the first frame, not the last
  EXPECT_EQ(seen[1].command, kCmdSettings);
  EXPECT_FALSE(seen[1].replyPending);
  EXPECT_EQ(seen[1].yawGain, 77);  // the image has the frame before the window sees it
}

TEST_F(FrameReceiverTest, WhatTheUnitHoldsFollowsItsFramesAndWhatReachesIt) {
  // Nothing is known of the unit until it has sent its settings.
  Bytes status(37, 0);
  status[35] = 400 & 0xFF;  // the firmware version in hundredths
  status[36] = 400 >> 8;
  Arrive(test::UnitFrame(10, kCmdStatus, 0, status, true));
  EXPECT_FALSE(unit.held);
  EXPECT_EQ(unit.firmwareVersion, 400);

  Arrive(Settings(0, 77));
  ASSERT_TRUE(unit.held);
  EXPECT_EQ(*unit.held, unit.image);
  EXPECT_EQ((*unit.held)[YawGain], 77);

  // What the tool sends is what the unit then holds, all but the
  // condition, which settings frames do not carry.
  const std::int8_t condition = (*unit.held)[Condition];
  unit.image[RollGainP] = 5;
  unit.image[Condition] = static_cast<std::int8_t>(condition + 1);
  ASSERT_TRUE(unit.SendSettings());
  EXPECT_EQ((*unit.held)[RollGainP], 5);
  EXPECT_EQ((*unit.held)[Condition], condition);
  ASSERT_TRUE(unit.ChooseCondition(static_cast<std::int8_t>(condition + 1)));
  EXPECT_EQ((*unit.held)[Condition], condition + 1);

  // A frame that never left changes nothing the unit holds.
  unit.port.Close(500);
  unit.image[RollGainP] = 6;
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_EQ((*unit.held)[RollGainP], 5);
}

TEST_F(FrameReceiverTest, SplitFramesAreDecodedWhenWholeAndInOrder) {
  const Bytes settings = Settings(0, 55);
  // Cut inside the header pair and inside the trailer pair.
  const std::size_t trailer = 2 + 83;
  Arrive(Bytes(settings.begin(), settings.begin() + 1));
  Arrive(Bytes(settings.begin() + 1, settings.begin() + trailer + 1));
  EXPECT_TRUE(seen.empty());
  EXPECT_NE(unit.image[YawGain], 55);
  // The rest of it, then a status frame and half of the next.
  const Bytes status1 = Status(0, 4000);
  const Bytes status2 = Status(0, 4100);
  Bytes tail(settings.begin() + static_cast<std::ptrdiff_t>(trailer) + 1, settings.end());
  tail = Cat(tail, status1);
  tail.insert(tail.end(), status2.begin(), status2.begin() + 30);
  Arrive(tail);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].command, kCmdSettings);
  EXPECT_EQ(seen[0].body, Bytes(settings.begin() + 2, settings.begin() + trailer));
  EXPECT_EQ(unit.image[YawGain], 55);
  EXPECT_EQ(seen[1].command, kCmdStatus);
  EXPECT_EQ(StatusChannelWord(seen[1].body, 0), 4000);
  // The rest of the second status frame completes it.
  Arrive(Bytes(status2.begin() + 30, status2.end()));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(StatusChannelWord(seen[2].body, 0), 4100);
}

TEST_F(FrameReceiverTest, BadFramesAndOtherPortsBringNothing) {
  Bytes bad = Settings(0, 99);
  bad[40] ^= 0x01;
  Arrive(Cat(bad, Ack(0)));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].command, kCmdAck);
  EXPECT_NE(unit.image[YawGain], 99);

  // A short status frame is decoded, but carries no channels.
  const Bytes shortStatus = test::UnitFrame(10, kCmdStatus, 0, Bytes(11, 0), true);
  Arrive(shortStatus);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].command, kCmdStatus);
  EXPECT_FALSE(ReadUnitFrame(seen[1].body).carriesChannels);

  pty.Write(Settings(0, 99));
  ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, posts + 1, 2000));
  EXPECT_EQ(unit.receiver.OnReceive(2, [](const ReceivedFrame&) { FAIL(); }), 0u);
  EXPECT_NE(unit.image[YawGain], 99);
}

}  // namespace
}  // namespace velm
