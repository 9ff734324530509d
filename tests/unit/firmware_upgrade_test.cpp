// The upgrade's state machine against the simulated unit's loader, byte for
// byte, with time passed in by hand.
#include "link/firmware_upgrade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/crc16.h"
#include "sim/sim_unit.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Hands everything the upgrade writes to the simulated loader and keeps its
// answers for the next step.
struct Line : UpgradeHost {
  explicit Line(sim::SimConfig config = LoaderConfig()) : unit(config) {}
  static sim::SimConfig LoaderConfig() {
    sim::SimConfig c;
    c.startInLoader = true;
    return c;
  }
  void WriteToPort(std::span<const std::uint8_t> bytes) override {
    written.insert(written.end(), bytes.begin(), bytes.end());
    unit.Receive(bytes.data(), bytes.size(), now, answer);
  }
  void ShowPacket(int number, int total) override {
    status.push_back(std::to_string(number) + "/" + std::to_string(total));
  }
  void SetProgress(int position) override { progress.push_back(position); }

  // Runs the upgrade to its end, handing over each answer as it comes.
  UpgradeResult Run(FirmwareUpgrade& up, const Bytes& file) {
    up.Start(file, now);
    for (int step = 0; step < 100000; ++step) {
      now += 1;
      UpgradeResult r;
      if (!answer.empty()) {
        Bytes a;
        a.swap(answer);
        r = up.OnAnswer(a, now);
      } else {
        r = up.OnTick(now);
      }
      if (r != UpgradeResult::kRunning) return r;
    }
    return UpgradeResult::kRunning;
  }

  sim::SimUnit unit;
  double now = 0;
  Bytes written, answer;
  std::vector<std::string> status;
  std::vector<int> progress;
};

Bytes File(std::size_t n) {
  Bytes f(n);
  for (std::size_t i = 0; i < n; ++i) f[i] = static_cast<std::uint8_t>(i * 31 + 7);
  return f;
}

TEST(FirmwareUpgrade, SendsTheFilePaddedInPackets) {
  struct Case {
    std::size_t size;
    int packets;
  };
  for (const Case& c : {Case{300, 3}, Case{256, 2}, Case{1, 1}}) {
    Line line;
    FirmwareUpgrade up(line);
    EXPECT_EQ(line.Run(up, File(c.size)), UpgradeResult::kComplete) << c.size;
    EXPECT_EQ(up.Packets(), c.packets);
    Bytes expected = File(c.size);
    expected.resize(static_cast<std::size_t>(c.packets) * 128, 0x1A);
    EXPECT_EQ(line.unit.Firmware(), expected) << c.size;
    ASSERT_EQ(line.status.size(), static_cast<std::size_t>(c.packets));
    EXPECT_EQ(line.status.back(), std::to_string(c.packets) + "/" + std::to_string(c.packets));
    EXPECT_EQ(line.progress.front(), 0);
    EXPECT_EQ(line.progress.back(), 100);
    EXPECT_EQ(line.progress.size(), 101u);  // every position once
    EXPECT_EQ(line.written.back(), 0x04);
    EXPECT_EQ(line.written.front(), 'd');
  }
  Line line;
  FirmwareUpgrade up(line);
  line.Run(up, File(300));
  EXPECT_EQ(line.status, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
}

TEST(FirmwareUpgrade, AnEmptyFileSendsOnlyTheEnd) {
  Line line;
  FirmwareUpgrade up(line);
  EXPECT_EQ(line.Run(up, {}), UpgradeResult::kComplete);
  EXPECT_EQ(line.written, (Bytes{'d', 0x04}));
  EXPECT_TRUE(line.status.empty());
}

TEST(FirmwareUpgrade, RepeatedReadySignsBeforeTheFirstAnswerAreIgnored) {
  // A loader that answered two more triggers: their "C"s come before, or
  // with, the first packet's acknowledgement.
  Line line;
  FirmwareUpgrade up(line);
  up.Start(File(300), 0);
  const std::uint8_t ready[] = {'C'};
  ASSERT_EQ(up.OnAnswer({ready, 1}, 1), UpgradeResult::kRunning);
  ASSERT_EQ(up.PacketsSent(), 1);
  EXPECT_EQ(up.OnAnswer({ready, 1}, 2), UpgradeResult::kRunning);
  EXPECT_EQ(up.PacketsSent(), 1);  // still waiting for the first answer
  const std::uint8_t readyThenAck[] = {'C', 'C', 0x06};
  EXPECT_EQ(up.OnAnswer({readyThenAck, 3}, 3), UpgradeResult::kRunning);
  EXPECT_EQ(up.PacketsSent(), 2);
  // From then on a "C" is no answer to a packet: the packet goes again.
  const std::size_t before = line.written.size();
  EXPECT_EQ(up.OnAnswer({ready, 1}, 4), UpgradeResult::kRunning);
  EXPECT_EQ(line.written.size(), before + kPacketSize);
  EXPECT_EQ(up.PacketsSent(), 2);

  // The waiting time is not extended by the ignored signs (one try a block
  // here, to see the limit itself).
  FirmwareUpgrade late(line, UpgradeLimits{50, 1000, 300, 1});
  late.Start(File(300), 0);
  late.OnAnswer({ready, 1}, 10);
  EXPECT_EQ(late.OnAnswer({ready, 1}, 200), UpgradeResult::kRunning);
  EXPECT_EQ(late.OnTick(311), UpgradeResult::kTimeout);
  // A refusal of the first packet is still one.
  FirmwareUpgrade nak(line, UpgradeLimits{50, 60000, 3000, 1});
  nak.Start(File(300), 0);
  nak.OnAnswer({ready, 1}, 1);
  const std::uint8_t readyThenNak[] = {'C', 0x15};
  EXPECT_EQ(nak.OnAnswer({readyThenNak, 2}, 2), UpgradeResult::kReceiveError);
}

TEST(FirmwareUpgrade, BlockNumbersWrapAfter255) {
  Line line;
  FirmwareUpgrade up(line);
  EXPECT_EQ(line.Run(up, File(256 * 128)), UpgradeResult::kComplete);
  EXPECT_EQ(line.status[255], "256/256");
  // Packet 256 starts at 1 + 255 * 133 bytes into what was written.
  EXPECT_EQ(line.written[1 + 255 * kPacketSize], 0x01);
  EXPECT_EQ(line.written[1 + 255 * kPacketSize + 1], 0);
  EXPECT_EQ(line.written[1 + 255 * kPacketSize + 2], 255);
  EXPECT_EQ(line.unit.Firmware().size(), 256u * 128);
}

TEST(FirmwareUpgrade, TheUnitsRefusalsEndIt) {
  struct Case {
    const char* what;
    sim::SimFaults faults;
    UpgradeResult result;
    Bytes tail;  // the last bytes the tool wrote
  };
  sim::SimFaults nak, cancel, ackCancel, refuse;
  nak.nakAtPacket = 2;
  cancel.cancelAtPacket = 1;
  ackCancel.cancelAtPacket = 2;
  ackCancel.cancelAfterAck = true;
  refuse.handshakeReply = 0x15;
  const Case cases[] = {
      {"nak", nak, UpgradeResult::kReceiveError, {}},
      {"cancel", cancel, UpgradeResult::kCancelled, {0x06}},
      {"ack+cancel", ackCancel, UpgradeResult::kCancelled, {0x06}},
      {"refused handshake", refuse, UpgradeResult::kHandshakeFailed, {'d'}},
  };
  for (const Case& c : cases) {
    sim::SimConfig config = Line::LoaderConfig();
    config.faults = c.faults;
    Line line(config);
    FirmwareUpgrade up(line);
    EXPECT_EQ(line.Run(up, File(1000)), c.result) << c.what;
    EXPECT_FALSE(up.Running());
    if (!c.tail.empty()) {
      EXPECT_EQ(line.written.back(), c.tail.back()) << c.what;
    }
  }
  // A block refused every time went out ten times, nothing after it.
  sim::SimConfig config = Line::LoaderConfig();
  config.faults = nak;
  Line line(config);
  FirmwareUpgrade up(line);
  line.Run(up, File(1000));
  EXPECT_EQ(line.written.size(), 1 + kPacketSize + 10 * kPacketSize);
  // The cancel is answered with exactly one 0x06.
  config.faults = cancel;
  Line cancelled(config);
  FirmwareUpgrade up2(cancelled);
  cancelled.Run(up2, File(1000));
  EXPECT_EQ(cancelled.written.size(), 1 + kPacketSize + 1);
}

TEST(FirmwareUpgrade, ARefusedBlockGoesAgainUpToTenTimes) {
  struct Case {
    const char* what;
    int nakTimes;  // block 3 refused this many times (0: every time)
    UpgradeResult result;
    int sendsOfBlock3;
  };
  const Case cases[] = {
      {"refused twice, then taken", 2, UpgradeResult::kComplete, 3},
      {"refused nine times, taken at the last try", 9, UpgradeResult::kComplete, 10},
      {"refused every time", 0, UpgradeResult::kReceiveError, 10},
  };
  const Bytes file = File(5 * 128);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::SimConfig config = Line::LoaderConfig();
    config.faults.nakAtPacket = 3;
    config.faults.nakTimes = c.nakTimes;
    Line line(config);
    FirmwareUpgrade up(line);
    EXPECT_EQ(line.Run(up, file), c.result);
    int sends = 0;
    for (std::size_t at = 1; at + kPacketSize <= line.written.size(); at += kPacketSize) {
      if (line.written[at] == 0x01 && line.written[at + 1] == 3) ++sends;
    }
    EXPECT_EQ(sends, c.sendsOfBlock3);
    if (c.result == UpgradeResult::kComplete) {
      // The image arrived whole, in order, once.
      const Bytes padded = PadImage(file);
      EXPECT_EQ(line.unit.Firmware(), padded);
      EXPECT_EQ(line.status.back(), "5/5");
    }
  }
  // Two cancels stop at once: no second try, one 0x06 in answer.
  sim::SimConfig config = Line::LoaderConfig();
  config.faults.cancelAtPacket = 2;
  config.faults.cancelTwice = true;
  Line line(config);
  FirmwareUpgrade up(line);
  EXPECT_EQ(line.Run(up, file), UpgradeResult::kCancelled);
  EXPECT_EQ(line.written.size(), 1 + 2 * kPacketSize + 1);
  EXPECT_EQ(line.written.back(), 0x06);
}

TEST(FirmwareUpgrade, SilenceRunsIntoTheLimits) {
  sim::SimConfig config = Line::LoaderConfig();
  config.faults.loaderSilent = true;
  Line line(config);
  FirmwareUpgrade up(line, UpgradeLimits{50, 2000, 500});
  EXPECT_EQ(line.Run(up, File(10)), UpgradeResult::kTimeout);
  EXPECT_GE(line.now, 2000);
  // The trigger went out about every 50 ms meanwhile.
  EXPECT_GE(line.written.size(), 39u);
  EXPECT_LE(line.written.size(), 41u);

  // A unit that stops answering in the middle.
  Line quiet;
  FirmwareUpgrade up2(quiet, UpgradeLimits{50, 2000, 500});
  quiet.unit.Faults().silent = false;
  up2.Start(File(300), 0);
  Bytes a;
  a.swap(quiet.answer);
  EXPECT_EQ(up2.OnAnswer(a, 1), UpgradeResult::kRunning);  // "C": packet 1
  quiet.unit.Faults().silent = true;
  quiet.unit.Faults().loaderSilent = true;
  quiet.answer.clear();  // its acknowledgement is lost
  quiet.written.clear();
  EXPECT_EQ(up2.OnTick(400), UpgradeResult::kRunning);
  // Every 500 ms without an answer the packet goes again, ten times in all.
  double t = 502;
  for (int again = 1; again < 10; ++again, t += 501) {
    EXPECT_EQ(up2.OnTick(t), UpgradeResult::kRunning) << again;
    quiet.answer.clear();
  }
  EXPECT_EQ(up2.OnTick(t), UpgradeResult::kTimeout);
  EXPECT_EQ(quiet.written.size(), 9 * kPacketSize);  // nine sends after the first
  EXPECT_EQ(up2.Abort(), UpgradeResult::kRunning);  // nothing left to abort
}

TEST(FirmwareUpgrade, PacketsCarryTheirCrc) {
  Bytes data(128, 0);
  data[0] = '1';  // CRC-16/XMODEM of "123456789" is 0x31C3; check a simple one
  const auto p = BuildPacket(7, data.data());
  EXPECT_EQ(p[0], 0x01);
  EXPECT_EQ(p[1], 7);
  EXPECT_EQ(p[2], 248);
  const Bytes check = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Crc16Xmodem(check.data(), check.size()), 0x31C3);
  EXPECT_EQ(PadImage(Bytes(129, 1)).size(), 256u);
  EXPECT_EQ(PadImage(Bytes(129, 1))[200], 0x1A);
  EXPECT_TRUE(PadImage({}).empty());
}

}  // namespace
}  // namespace velm
