// The upgrade's state machine against the simulated unit's loader, byte for
// byte, with time passed in by hand.
#include "link/firmware_upgrade.h"

#include <gtest/gtest.h>

#include <algorithm>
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

  // What was written from the first packet on: the triggers that went out
  // before the loader's "C" and the quiet after it left out.
  Bytes Sent() const {
    const auto first = std::find_if(written.begin(), written.end(),
                                    [](std::uint8_t b) { return b != kTriggerByte; });
    return Bytes(first, written.end());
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
  EXPECT_EQ(line.written.front(), 'd');
  EXPECT_EQ(line.Sent(), (Bytes{0x04}));
  EXPECT_TRUE(line.status.empty());
}

TEST(FirmwareUpgrade, RepeatedReadySignsBeforeTheFirstAnswerAreIgnored) {
  // A loader that answered two more triggers: their "C"s come before, or
  // with, the first packet's acknowledgement.
  Line line;
  FirmwareUpgrade up(line);
  up.Start(File(300), 0);
  const std::uint8_t ready[] = {'C'};
  // The first packet goes once the line has been quiet for 100 ms after the
  // first "C"; the next trigger's "C" does not put it off.
  ASSERT_EQ(up.OnAnswer({ready, 1}, 1), UpgradeResult::kRunning);
  ASSERT_EQ(up.OnAnswer({ready, 1}, 51), UpgradeResult::kRunning);
  ASSERT_EQ(up.OnTick(100), UpgradeResult::kRunning);
  ASSERT_EQ(up.PacketsSent(), 0);
  ASSERT_EQ(up.OnTick(101), UpgradeResult::kRunning);
  ASSERT_EQ(up.PacketsSent(), 1);
  EXPECT_EQ(up.OnAnswer({ready, 1}, 102), UpgradeResult::kRunning);
  EXPECT_EQ(up.PacketsSent(), 1);  // still waiting for the first answer
  const std::uint8_t readyThenAck[] = {'C', 'C', 0x06};
  EXPECT_EQ(up.OnAnswer({readyThenAck, 3}, 103), UpgradeResult::kRunning);
  EXPECT_EQ(up.PacketsSent(), 2);
  // From then on a "C" is no answer to a packet: the packet goes again.
  const std::size_t before = line.written.size();
  EXPECT_EQ(up.OnAnswer({ready, 1}, 104), UpgradeResult::kRunning);
  EXPECT_EQ(line.written.size(), before + kPacketSize);
  EXPECT_EQ(up.PacketsSent(), 2);

  // The waiting time is not extended by the ignored signs (one try a block
  // here, to see the limit itself).
  FirmwareUpgrade late(line, UpgradeLimits{50, 1000, 300, 1});
  late.Start(File(300), 0);
  late.OnAnswer({ready, 1}, 10);
  late.OnTick(110);  // the first packet
  EXPECT_EQ(late.OnAnswer({ready, 1}, 200), UpgradeResult::kRunning);
  EXPECT_EQ(late.OnTick(409), UpgradeResult::kRunning);
  EXPECT_EQ(late.OnTick(411), UpgradeResult::kBlockUnanswered);
  // A refusal of the first packet is still one.
  FirmwareUpgrade nak(line, UpgradeLimits{50, 60000, 3000, 1});
  nak.Start(File(300), 0);
  nak.OnAnswer({ready, 1}, 1);
  nak.OnTick(101);
  const std::uint8_t readyThenNak[] = {'C', 0x15};
  EXPECT_EQ(nak.OnAnswer({readyThenNak, 2}, 102), UpgradeResult::kBlockRefused);
}

TEST(FirmwareUpgrade, BlockNumbersWrapAfter255) {
  Line line;
  FirmwareUpgrade up(line);
  EXPECT_EQ(line.Run(up, File(256 * 128)), UpgradeResult::kComplete);
  EXPECT_EQ(line.status[255], "256/256");
  // Packet 256 starts 255 * 133 bytes into what was sent.
  const Bytes sent = line.Sent();
  EXPECT_EQ(sent[255 * kPacketSize], 0x01);
  EXPECT_EQ(sent[255 * kPacketSize + 1], 0);
  EXPECT_EQ(sent[255 * kPacketSize + 2], 255);
  EXPECT_EQ(line.unit.Firmware().size(), 256u * 128);
}

TEST(FirmwareUpgrade, TheUnitsRefusalsEndIt) {
  struct Case {
    const char* what;
    sim::SimFaults faults;
    UpgradeResult result;
    Bytes tail;  // the last bytes the tool wrote
    int block;   // the packet the ending names
    int tries;
  };
  sim::SimFaults nak, cancel, ackCancel;
  nak.nakAtPacket = 2;
  cancel.cancelAtPacket = 1;
  ackCancel.cancelAtPacket = 2;
  ackCancel.cancelAfterAck = true;
  const Case cases[] = {
      {"nak", nak, UpgradeResult::kBlockRefused, {}, 2, 10},
      {"cancel", cancel, UpgradeResult::kCancelled, {0x06}, 1, 1},
      {"ack+cancel", ackCancel, UpgradeResult::kCancelled, {0x06}, 2, 1},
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
    // What the pilot is told: which block, how often it went, and that the
    // unit waits in its loader.
    const UpgradeEnding& e = up.Ending();
    EXPECT_EQ(e.result, c.result) << c.what;
    EXPECT_EQ(e.block, c.block) << c.what;
    EXPECT_EQ(e.packets, 8) << c.what;
    EXPECT_EQ(e.tries, c.tries) << c.what;
    EXPECT_TRUE(e.inLoader) << c.what;
  }
  // A block refused every time went out ten times, nothing after it.
  sim::SimConfig config = Line::LoaderConfig();
  config.faults = nak;
  Line line(config);
  FirmwareUpgrade up(line);
  line.Run(up, File(1000));
  EXPECT_EQ(line.Sent().size(), kPacketSize + 10 * kPacketSize);
  // The cancel is answered with exactly one 0x06.
  config.faults = cancel;
  Line cancelled(config);
  FirmwareUpgrade up2(cancelled);
  cancelled.Run(up2, File(1000));
  EXPECT_EQ(cancelled.Sent().size(), kPacketSize + 1);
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
      {"refused every time", 0, UpgradeResult::kBlockRefused, 10},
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
    const Bytes sent = line.Sent();
    for (std::size_t at = 0; at + kPacketSize <= sent.size(); at += kPacketSize) {
      if (sent[at] == 0x01 && sent[at + 1] == 3) ++sends;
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
  EXPECT_EQ(line.Sent().size(), 2 * kPacketSize + 1);
  EXPECT_EQ(line.written.back(), 0x06);
}

TEST(FirmwareUpgrade, SilenceRunsIntoTheLimits) {
  sim::SimConfig config = Line::LoaderConfig();
  config.faults.loaderSilent = true;
  Line line(config);
  FirmwareUpgrade up(line, UpgradeLimits{50, 2000, 500});
  EXPECT_EQ(line.Run(up, File(10)), UpgradeResult::kNoLoader);
  EXPECT_GE(line.now, 2000);
  EXPECT_FALSE(up.Ending().inLoader);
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
  EXPECT_EQ(up2.OnAnswer(a, 1), UpgradeResult::kRunning);  // "C"
  EXPECT_EQ(up2.OnTick(101), UpgradeResult::kRunning);     // and quiet: packet 1
  quiet.unit.Faults().silent = true;
  quiet.unit.Faults().loaderSilent = true;
  quiet.answer.clear();  // its acknowledgement is lost
  quiet.written.clear();
  EXPECT_EQ(up2.OnTick(500), UpgradeResult::kRunning);
  // Every 500 ms without an answer the packet goes again, ten times in all.
  double t = 602;
  for (int again = 1; again < 10; ++again, t += 501) {
    EXPECT_EQ(up2.OnTick(t), UpgradeResult::kRunning) << again;
    quiet.answer.clear();
  }
  EXPECT_EQ(up2.OnTick(t), UpgradeResult::kBlockUnanswered);
  EXPECT_EQ(quiet.written.size(), 9 * kPacketSize);  // nine sends after the first
  EXPECT_EQ(up2.Ending().block, 1);
  EXPECT_EQ(up2.Ending().tries, 10);
  EXPECT_TRUE(up2.Ending().inLoader);
  EXPECT_EQ(up2.Abort(), UpgradeResult::kRunning);  // nothing left to abort
}

// A loader's answer put together by hand, for the handshake's cases.
Bytes Frame(const Bytes& body) {
  Bytes f = {0x7F, 0x2F};
  f.insert(f.end(), body.begin(), body.end());
  f.push_back(0x7E);
  f.push_back(0x0E);
  f.resize(90, 0);  // padded, as the unit's frames are
  return f;
}

TEST(FirmwareUpgrade, TheHandshakePassesOverWhatIsNoAnswerUntilTheLoadersC) {
  // What was on the line before the loader's "C" (split into reads of
  // `piece` bytes), and how the handshake ends. A status frame whose bytes
  // hold a "C" is still no answer; the answer to the end of the upgrade
  // before is not either.
  const Bytes statusWithC = Frame({10, 40, 7, 0x0E, 0x43, 'C', 0x12, 0x43, 1, 0, 0, 0x43});
  struct Case {
    const char* what;
    Bytes before;
    bool thenReady;        // the loader's "C" follows
    UpgradeResult result;  // after the limit when no "C" counts
  };
  Bytes twoFrames = statusWithC;
  twoFrames.insert(twoFrames.end(), statusWithC.begin(), statusWithC.end());
  // The line was emptied in the middle of a frame: its header is gone, and
  // a "C" among the rest is followed by more of the frame.
  const Bytes tailWithC(statusWithC.begin() + 6, statusWithC.end());
  const Case cases[] = {
      {"a stream of status frames", twoFrames, true, UpgradeResult::kRunning},
      {"the tail of a frame whose start was emptied", tailWithC, true, UpgradeResult::kRunning},
      {"such tails, and no loader", tailWithC, false, UpgradeResult::kHandshakeFailed},
      {"the last upgrade's acknowledgement", {0x06}, true, UpgradeResult::kRunning},
      {"noise", {0x15, 0x00, 0xFF, 0x7E, 0x0E}, true, UpgradeResult::kRunning},
      {"a stream that never stops", twoFrames, false, UpgradeResult::kHandshakeFailed},
      {"silence", {}, false, UpgradeResult::kNoLoader},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{200}}) {
      SCOPED_TRACE(std::string(c.what) + ", reads of " + std::to_string(piece));
      struct Host : UpgradeHost {
        void WriteToPort(std::span<const std::uint8_t> b) override {
          written.insert(written.end(), b.begin(), b.end());
        }
        void ShowPacket(int, int) override {}
        void SetProgress(int) override {}
        Bytes written;
      } host;
      FirmwareUpgrade up(host, UpgradeLimits{50, 1000, 300});
      up.Start(File(300), 0);
      Bytes line = c.before;
      if (c.thenReady) line.push_back('C');
      double now = 0;
      // A byte a millisecond, as at 9600 baud, with time passing between reads.
      for (std::size_t at = 0; at < line.size(); at += piece) {
        const std::size_t n = std::min(piece, line.size() - at);
        now += static_cast<double>(n);
        ASSERT_EQ(up.OnAnswer({line.data() + at, n}, now), UpgradeResult::kRunning);
        ASSERT_EQ(up.OnTick(now), UpgradeResult::kRunning);
        // Not one packet before the loader's "C" and the quiet after it.
        ASSERT_EQ(up.PacketsSent(), 0);
      }
      if (c.thenReady) {
        EXPECT_EQ(up.OnTick(now + 99), UpgradeResult::kRunning);
        EXPECT_EQ(up.PacketsSent(), 0);
        EXPECT_EQ(up.OnTick(now + 100), UpgradeResult::kRunning);
        EXPECT_TRUE(up.HandshakeDone());
        EXPECT_EQ(up.PacketsSent(), 1);
        // The first packet is the last thing written, whole.
        const Bytes image = PadImage(File(300));
        const auto first = BuildPacket(1, image.data());
        ASSERT_GE(host.written.size(), kPacketSize);
        EXPECT_EQ(Bytes(host.written.end() - kPacketSize, host.written.end()),
                  Bytes(first.begin(), first.end()));
        continue;
      }
      UpgradeResult r = UpgradeResult::kRunning;
      while (r == UpgradeResult::kRunning) r = up.OnTick(now += 50);
      EXPECT_EQ(r, c.result);
      EXPECT_FALSE(up.Ending().inLoader);
      EXPECT_EQ(up.PacketsSent(), 0);
    }
  }
  // A frame's header byte alone starts no frame: the "C" after it counts.
  struct Host : UpgradeHost {
    void WriteToPort(std::span<const std::uint8_t>) override { ++writes; }
    void ShowPacket(int, int) override {}
    void SetProgress(int) override {}
    int writes = 0;
  } host;
  FirmwareUpgrade up(host);
  up.Start(File(10), 0);
  const Bytes headerThenReady = {0x7F, 'C'};
  up.OnAnswer(headerThenReady, 1);
  up.OnTick(101);
  EXPECT_EQ(up.PacketsSent(), 1);
}

TEST(FirmwareUpgrade, TheEndIsCompleteOnlyWhenTheLoaderAcknowledgesIt) {
  struct Case {
    const char* what;
    bool nakEnd;
    int nakEndTimes;
    bool endSilent;
    UpgradeResult result;
    int ends;  // the 0x04s that went out
  };
  const Case cases[] = {
      {"acknowledged", false, 0, false, UpgradeResult::kComplete, 1},
      {"refused twice, then acknowledged", true, 2, false, UpgradeResult::kComplete, 3},
      {"refused every time", true, 0, false, UpgradeResult::kEndRefused, 10},
      // 0, 3, 6 and 9 seconds; the limit ends it at 10.
      {"never answered", false, 0, true, UpgradeResult::kEndUnconfirmed, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::SimConfig config = Line::LoaderConfig();
    config.faults.nakEnd = c.nakEnd;
    config.faults.nakEndTimes = c.nakEndTimes;
    config.faults.endSilent = c.endSilent;
    Line line(config);
    FirmwareUpgrade up(line);
    EXPECT_EQ(line.Run(up, File(300)), c.result);
    // After the last packet only ends went out.
    const Bytes sent = line.Sent();
    const std::size_t packets = 3 * kPacketSize;
    ASSERT_GE(sent.size(), packets);
    EXPECT_EQ(Bytes(sent.begin() + packets, sent.end()),
              Bytes(static_cast<std::size_t>(c.ends), 0x04));
    // The bar is full either way: every block was taken.
    EXPECT_EQ(line.progress.back(), 100);
    const UpgradeEnding& e = up.Ending();
    if (c.result != UpgradeResult::kComplete) {
      EXPECT_EQ(e.tries, c.ends);
      EXPECT_EQ(e.block, 3);
      // A refused end leaves the unit in its loader; an unanswered one
      // may have been taken (here it was).
      EXPECT_EQ(e.inLoader, c.result == UpgradeResult::kEndRefused);
    }
    if (c.result == UpgradeResult::kEndUnconfirmed) {
      EXPECT_GE(line.now, 10000);
      EXPECT_EQ(line.unit.Stats().firmwareUploads, 1);
    }
  }
  // A slow loader that refuses every end until the time is up: its last
  // word was a refusal, so the unit waits in its loader; the end is not
  // merely unconfirmed.
  struct Host : UpgradeHost {
    void WriteToPort(std::span<const std::uint8_t> b) override {
      if (b.size() == 1 && b[0] == 0x04) ++ends;
    }
    void ShowPacket(int, int) override {}
    void SetProgress(int) override {}
    int ends = 0;
  } host;
  UpgradeLimits slow;
  slow.triesForEnd = 100;
  slow.endLimitMs = 1000;
  FirmwareUpgrade up(host, slow);
  up.Start(File(100), 0);
  const std::uint8_t ready[] = {'C'}, ack[] = {0x06}, nak[] = {0x15};
  up.OnAnswer(ready, 1);
  up.OnTick(101);
  ASSERT_EQ(up.OnAnswer(ack, 102), UpgradeResult::kRunning);  // the one block: the end goes out
  ASSERT_EQ(up.OnAnswer(nak, 550), UpgradeResult::kRunning);
  ASSERT_EQ(up.OnAnswer(nak, 1000), UpgradeResult::kRunning);
  EXPECT_EQ(host.ends, 3);
  EXPECT_EQ(up.OnTick(1102), UpgradeResult::kEndRefused);
  EXPECT_TRUE(up.Ending().inLoader);
}

TEST(FirmwareUpgrade, StoppingItSendsTwoCancelsAndALostLineEndsIt) {
  struct Host : UpgradeHost {
    void WriteToPort(std::span<const std::uint8_t> b) override {
      written.insert(written.end(), b.begin(), b.end());
    }
    void ShowPacket(int, int) override {}
    void SetProgress(int) override {}
    Bytes written;
  };
  const std::uint8_t ready[] = {'C'}, ack[] = {0x06};
  // Before the loader answered, and in the middle of the transfer.
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered);
    Host host;
    FirmwareUpgrade up(host);
    up.Start(File(1000), 0);
    if (answered) {
      up.OnAnswer(ready, 1);
      up.OnTick(101);
      up.OnAnswer(ack, 102);
    }
    host.written.clear();
    EXPECT_EQ(up.Interrupt(), UpgradeResult::kInterrupted);
    EXPECT_EQ(host.written, (Bytes{0x18, 0x18}));
    EXPECT_FALSE(up.Running());
    EXPECT_EQ(up.Ending().inLoader, answered);
    EXPECT_EQ(up.Ending().block, answered ? 2 : 0);
    // Nothing is left to stop, and nothing more goes out.
    EXPECT_EQ(up.Interrupt(), UpgradeResult::kRunning);
    EXPECT_EQ(up.OnTick(100000), UpgradeResult::kRunning);
    EXPECT_EQ(host.written.size(), 2u);

    Host lost;
    FirmwareUpgrade cut(lost);
    cut.Start(File(1000), 0);
    if (answered) cut.OnAnswer(ready, 1);
    EXPECT_EQ(cut.Abort(), UpgradeResult::kLineLost);
    EXPECT_EQ(cut.Ending().inLoader, answered);
  }
}

TEST(FirmwareUpgrade, TheExpectedTimeIsThePacketsOnTheWireAt9600Baud) {
  EXPECT_EQ(PacketsFor(0), 0);
  EXPECT_EQ(PacketsFor(1), 1);
  EXPECT_EQ(PacketsFor(128), 1);
  EXPECT_EQ(PacketsFor(129), 2);
  EXPECT_EQ(PacketsFor(64 * 1024), 512);
  // 512 packets of 133 bytes out and 1 back, and the end with its answer,
  // at ten bits a byte: 68 610 bytes, 71.47 s.
  EXPECT_NEAR(WireTimeMs(64 * 1024), 71468.75, 0.01);
  EXPECT_NEAR(WireTimeMs(300, 19200), (3 * 134 + 2) * 10 * 1000.0 / 19200, 0.01);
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
