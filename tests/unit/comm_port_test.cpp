#include "link/comm_port.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/pty_pair.h"

namespace velm {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::kWaitMs;

double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// A port opened on the tool's end of a pseudo-terminal the way connecting
// opens it; the test is the owner the reader wakes.
class CommPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    port.AddOptions(CommPort::kReceiveQueue);
    port.SetWaker(&waker);
    port.SetDevice(3, pty.path());
  }
  void OpenAndStart() {
    ASSERT_TRUE(port.Open());
    ASSERT_TRUE(port.SetLine(kUnitLine));
    ASSERT_TRUE(port.Setup());
    ASSERT_TRUE(port.StartThreads(0));
  }
  // Takes what waits, as the owner does when woken: rearmed first.
  std::vector<std::uint8_t> Drain() {
    port.Rearm();
    std::vector<std::uint8_t> all;
    std::uint8_t buf[1023];
    while (std::size_t k = port.ReadBuffered(buf, sizeof buf)) all.insert(all.end(), buf, buf + k);
    return all;
  }
  // Takes what waits each time the owner is woken, until `count` bytes
  // have come or no wake comes. A wake may find nothing new: the reader
  // counts bytes before it announces them, so an announcement can land
  // after the owner took them and rearmed. Bytes that wait always wake.
  std::vector<std::uint8_t> TakeWhenWoken(std::size_t count, std::size_t wakesTaken) {
    std::vector<std::uint8_t> got;
    while (got.size() < count && waker.WaitForWakes(++wakesTaken)) {
      const auto more = Drain();
      got.insert(got.end(), more.begin(), more.end());
    }
    return got;
  }
  bool WaitForBytesRead(std::uint64_t n) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (port.BytesRead() < n && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return port.BytesRead() >= n;
  }

  test::PtyPair pty;
  test::RecordingWaker waker;  // outlives the port, whose reader wakes it
  CommPort port;
};

TEST_F(CommPortTest, ReceivedBytesLandInTheQueueAndWakeTheOwner) {
  OpenAndStart();
  pty.Write({1, 2, 3, 0x7F, 0x2F});
  ASSERT_TRUE(waker.WaitForWakes(1));

  // Everything arrives, in order, however the reads split it.
  std::vector<std::uint8_t> got;
  const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
  while (got.size() < 5 && Clock::now() < deadline) {
    auto more = Drain();
    got.insert(got.end(), more.begin(), more.end());
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(got, (std::vector<std::uint8_t>{1, 2, 3, 0x7F, 0x2F}));
  EXPECT_EQ(port.BytesRead(), 5u);
}

TEST_F(CommPortTest, OneWakeUntilTheOwnerRearms) {
  // No event byte: every read would wake, but a wake on its way is not
  // repeated however many bursts follow it.
  OpenAndStart();
  pty.Write({1});
  ASSERT_TRUE(waker.WaitForWakes(1));
  for (std::uint8_t b = 2; b <= 4; ++b) pty.Write({b});
  ASSERT_TRUE(WaitForBytesRead(4));
  EXPECT_EQ(waker.Wakes(), 1u);
  // Taken and rearmed: the next burst wakes the owner again.
  EXPECT_EQ(Drain(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  pty.Write({5});
  EXPECT_EQ(TakeWhenWoken(1, 1), std::vector<std::uint8_t>{5});
}

TEST_F(CommPortTest, WithAnEventByteAPartOfAFrameStillWakesTheOwner) {
  // The event byte (a frame's last) wakes at once; bytes that end without
  // it (half a frame, noise) must not wait for it forever.
  port.SetEventByte(0x0E);
  OpenAndStart();
  pty.Write({0x7F, 0x2F, 10, 20});
  ASSERT_TRUE(waker.WaitForWakes(1));
  EXPECT_EQ(Drain(), (std::vector<std::uint8_t>{0x7F, 0x2F, 10, 20}));
  pty.Write({30, 0x7E, 0x0E});
  ASSERT_TRUE(waker.WaitForWakes(2));
  EXPECT_EQ(Drain(), (std::vector<std::uint8_t>{30, 0x7E, 0x0E}));
}

TEST_F(CommPortTest, AWakerTakenAwayIsNeverCalledAgain) {
  port.SetWaker(nullptr);  // as under an owner that does not read the link
  OpenAndStart();
  pty.Write({9, 9});
  ASSERT_TRUE(WaitForBytesRead(2));
  EXPECT_EQ(port.ReceiveQueue().Count(), 2u);
  EXPECT_EQ(waker.Wakes(), 0u);
  // A waker set again is woken by what comes next, and takes all of it.
  port.SetWaker(&waker);
  pty.Write({7});
  EXPECT_EQ(TakeWhenWoken(3, 0), (std::vector<std::uint8_t>{9, 9, 7}));
}

// How long closing takes is measured by bench_reader_latency.
TEST_F(CommPortTest, CloseWhileTheReaderWaitsStopsTheReader) {
  OpenAndStart();
  std::this_thread::sleep_for(50ms);  // the reader is asleep in poll()
  port.Close(500);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.HasReader());
  EXPECT_FALSE(port.StopThreads(500));  // nothing left to stop
}

TEST_F(CommPortTest, StartThreadsTwiceRefuses) {
  OpenAndStart();
  EXPECT_FALSE(port.StartThreads(0));
  // The one reader still works.
  pty.Write({42});
  EXPECT_TRUE(waker.WaitForWakes(1));
}

TEST_F(CommPortTest, WritesGoOutAndAreRefusedWhenClosed) {
  const std::uint8_t frame[4] = {0x7F, 0x2F, 0x7E, 0x0E};
  EXPECT_EQ(port.Write(frame, 4), 0);  // never opened
  OpenAndStart();
  EXPECT_EQ(port.Write(frame, 0), 0);

  // The caller may reuse its buffer at once: the port keeps its own copy,
  // also of what the driver cannot take yet.
  std::vector<std::uint8_t> big(20000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  const auto expected = big;
  EXPECT_EQ(port.Write(big.data(), big.size()), 20000);
  std::fill(big.begin(), big.end(), 0);
  EXPECT_EQ(pty.Read(expected.size(), kWaitMs), expected);
  EXPECT_EQ(port.BytesWritten(), 20000u);

  port.Close(500);
  EXPECT_EQ(port.Write(frame, 4), 0);
  std::uint8_t buf[4];
  EXPECT_EQ(port.ReadBuffered(buf, 4), 0u);
}

TEST_F(CommPortTest, OpeningAMissingDeviceFailsWithItsError) {
  port.SetDevice(7, "/dev/velm-no-such-port");
  EXPECT_FALSE(port.Open());
  EXPECT_EQ(port.LastError(), ENOENT);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.SetLine(kUnitLine));
  EXPECT_FALSE(port.Setup());
  port.SetDevice(7, pty.path());
  EXPECT_TRUE(port.Open());
  EXPECT_EQ(port.LastError(), 0);
}

// Opens `path` as the tool does, in a child that runs as an ordinary user
// (permission bits and the exclusive flag do not bind root), and answers
// with the error: 0 when the open worked, -1 when the child could not drop
// root.
int OpenAsOrdinaryUser(const std::string& path) {
  return test::InChild([&] {
    if (!test::DropRoot()) return 255;
    CommPort port;
    port.SetDevice(1, path);
    return port.Open() ? 0 : (port.LastError() & 0x7F);
  });
}

TEST_F(CommPortTest, NoPermissionAndABusyPortSayWhy) {
  // The far end of a second line, held open like a unit's own end, so the
  // line stays while the tool closes and opens it.
  int master = -1, slave = -1;
  char name[128] = {};
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
  const std::string path = name;
  ASSERT_EQ(chmod(name, 0666), 0);
  if (OpenAsOrdinaryUser(path) == 255) {
    ::close(master);
    ::close(slave);
    GTEST_SKIP() << "cannot drop root in a child here, so permissions cannot be tried";
  }
  EXPECT_EQ(OpenAsOrdinaryUser(path), 0);

  // Another program holds the port: the tool is told it is busy.
  port.SetDevice(1, path);
  ASSERT_TRUE(port.Open());
  EXPECT_EQ(OpenAsOrdinaryUser(path), EBUSY);
  // Closed again, the port is free for the next opener, though the line
  // itself stays (its far end is still held).
  port.Close(500);
  EXPECT_EQ(OpenAsOrdinaryUser(path), 0);

  ASSERT_EQ(chmod(name, 0600), 0);
  EXPECT_EQ(OpenAsOrdinaryUser(path), EACCES);
  ::close(master);
  ::close(slave);
}

TEST_F(CommPortTest, APortHeldByAnotherOpenerIsBusyForEveryUser) {
  // Whoever runs this, root included (which the exclusive flag does not
  // keep out): a second opener of a held port is told at once that it is
  // busy, and the holder's line goes on as it was.
  OpenAndStart();
  CommPort second;
  second.SetDevice(4, pty.path());
  const Clock::time_point asked = Clock::now();
  EXPECT_FALSE(second.Open());
  EXPECT_LT(Clock::now() - asked, 1s);  // no waiting for the holder
  EXPECT_EQ(second.LastError(), EBUSY);
  EXPECT_FALSE(second.IsOpen());
  pty.Write({1, 2, 3});
  ASSERT_TRUE(waker.WaitForWakes(1));
  EXPECT_EQ(Drain(), (std::vector<std::uint8_t>{1, 2, 3}));
  // The failed attempt left the port held: a third is still refused.
  EXPECT_FALSE(second.Open());
  EXPECT_EQ(second.LastError(), EBUSY);
  // Given back, the port is the next opener's.
  port.Close(500);
  EXPECT_TRUE(second.Open()) << second.LastError();
  EXPECT_FALSE(port.Open());
  EXPECT_EQ(port.LastError(), EBUSY);
  second.Close(500);
}

TEST_F(CommPortTest, AReopenedPortStartsWithAnEmptyQueue) {
  OpenAndStart();
  pty.Write({0x7F, 0x2F, 1, 2, 3});  // half a frame, never taken
  ASSERT_TRUE(waker.WaitForWakes(1));
  port.Close(500);
  test::PtyPair again;
  port.SetDevice(3, again.path());
  OpenAndStart();
  EXPECT_EQ(port.ReceiveQueue().Count(), 0u);
  port.Rearm();  // the owner took what the wake was for
  again.Write({9});
  ASSERT_TRUE(waker.WaitForWakes(2));
  EXPECT_EQ(Drain(), std::vector<std::uint8_t>{9});
}

TEST_F(CommPortTest, AQueueNobodyTakesKeepsTheNewestBytesUpToItsLimit) {
  port.SetWaker(nullptr);  // as under a window that does not read the link
  OpenAndStart();
  const std::size_t total = 3 * CommPort::kReceiveLimit + 1234;
  std::vector<std::uint8_t> flood(total);
  for (std::size_t i = 0; i < total; ++i) flood[i] = static_cast<std::uint8_t>(i * 31 + i / 256);
  pty.Write(flood);
  ASSERT_TRUE(WaitForBytesRead(total));
  ASSERT_EQ(port.BytesRead(), total);
  EXPECT_EQ(port.ReceiveQueue().Count(), CommPort::kReceiveLimit);
  EXPECT_EQ(port.DroppedBytes(), total - CommPort::kReceiveLimit);
  const std::vector<std::uint8_t> kept = Drain();
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), flood.end() - CommPort::kReceiveLimit));
}

// A waker whose wakes wait until they are let through.
class HeldWaker : public PortWaker {
 public:
  void Wake() override {
    std::unique_lock<std::mutex> lock(lock_);
    ++posting_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !held_; });
    --posting_;
    ++posted_;
  }
  void Release() {
    std::lock_guard<std::mutex> guard(lock_);
    held_ = false;
    changed_.notify_all();
  }
  bool WaitPosting() {
    std::unique_lock<std::mutex> lock(lock_);
    return changed_.wait_for(lock, std::chrono::milliseconds(kWaitMs),
                             [&] { return posting_ > 0; });
  }
  int Posted() {
    std::lock_guard<std::mutex> guard(lock_);
    return posted_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool held_ = true;
  int posting_ = 0;
  int posted_ = 0;
};

TEST_F(CommPortTest, AWakerIsNeverLeftWithAWakeUnderWay) {
  HeldWaker held;
  port.SetWaker(&held);
  OpenAndStart();
  pty.Write({1});
  ASSERT_TRUE(held.WaitPosting());
  // Taking the waker away waits for the wake in its hands.
  std::atomic<bool> cleared{false};
  std::thread clear([&] {
    port.SetWaker(nullptr);
    cleared = true;
  });
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(cleared);
  held.Release();
  clear.join();
  EXPECT_EQ(held.Posted(), 1);
  port.Close(500);
}

TEST_F(CommPortTest, AReaderLateToStopKeepsItsLineAndFeedsNoLaterSession) {
  HeldWaker held;
  port.SetWaker(&held);
  OpenAndStart();
  pty.Write({1});
  ASSERT_TRUE(held.WaitPosting());  // the reader is stuck in a wake

  // Closing gives up on the reader after its timeout instead of waiting for
  // it: it returns while the reader is still held.
  auto closing = std::async(std::launch::async, [&] { port.Close(100); });
  const bool closed = closing.wait_for(std::chrono::milliseconds(kWaitMs)) ==
                      std::future_status::ready;
  if (!closed) held.Release();
  ASSERT_TRUE(closed) << "closing waited for a reader stuck in a wake";
  EXPECT_FALSE(port.IsOpen());
  // The line is still the late reader's: its far end sees no hang-up yet.
  pollfd p{pty.master(), POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 50), 0);

  // A new session on another line meanwhile.
  test::PtyPair again;
  port.SetDevice(4, again.path());
  OpenAndStart();
  pty.Write({2, 2, 2});  // for the late reader, which must not take them now

  held.Release();
  // The late reader ends and closes its line itself.
  ASSERT_EQ(poll(&p, 1, kWaitMs), 1);
  EXPECT_TRUE(p.revents & POLLHUP);
  port.SetWaker(&waker);
  again.Write({7});
  ASSERT_TRUE(waker.WaitForWakes(1));
  EXPECT_EQ(Drain(), std::vector<std::uint8_t>{7});
}

TEST_F(CommPortTest, HangUpWakesTheOwnerOnceAndTheReaderStops) {
  OpenAndStart();
  pty.Write({1});
  ASSERT_TRUE(waker.WaitForWakes(1));
  EXPECT_EQ(Drain(), std::vector<std::uint8_t>{1});
  EXPECT_FALSE(port.DeviceLost());
  pty.HangUp();
  ASSERT_TRUE(waker.WaitForWakes(2));
  EXPECT_TRUE(port.DeviceLost());
  port.Rearm();  // the owner has seen it: a reader still at work would wake it again

  // A reader spinning on the dead line would burn this whole interval.
  const double cpu = ProcessCpuMs();
  std::this_thread::sleep_for(300ms);
  EXPECT_LT(ProcessCpuMs() - cpu, 100.0);
  EXPECT_EQ(waker.Wakes(), 2u);

  port.Close(500);
  EXPECT_FALSE(port.HasReader());
  EXPECT_EQ(port.Write(reinterpret_cast<const std::uint8_t*>("x"), 1), 0);
}

TEST_F(CommPortTest, ReopensAfterTheDeviceCameBack) {
  OpenAndStart();
  pty.HangUp();
  ASSERT_TRUE(waker.WaitForWakes(1));
  ASSERT_TRUE(port.DeviceLost());
  port.Rearm();
  port.Close(500);
  // Open again on a new line, as after plugging the cable back in.
  test::PtyPair again;
  port.SetDevice(4, again.path());
  OpenAndStart();
  EXPECT_FALSE(port.DeviceLost());
  again.Write({5});
  ASSERT_TRUE(waker.WaitForWakes(2));
  EXPECT_EQ(Drain(), std::vector<std::uint8_t>{5});
  EXPECT_FALSE(port.DeviceLost());
}

// Everything that crosses the line, in order per direction, as a support log
// sees it.
class RecordingTap : public TrafficTap {
 public:
  void OnTraffic(TrafficDirection direction, const std::uint8_t* bytes, std::size_t n) override {
    std::lock_guard<std::mutex> guard(lock);
    auto& to = direction == TrafficDirection::kSent ? sent : received;
    to.insert(to.end(), bytes, bytes + n);
  }
  std::vector<std::uint8_t> Received() {
    std::lock_guard<std::mutex> guard(lock);
    return received;
  }
  std::mutex lock;
  std::vector<std::uint8_t> sent, received;
};

TEST_F(CommPortTest, ATapSeesEveryByteBothWaysUntilItIsTakenAway) {
  RecordingTap tap;
  port.SetTrafficTap(&tap);
  OpenAndStart();
  std::vector<std::uint8_t> out(300), in(500);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(i * 7);
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::uint8_t>(255 - i);
  ASSERT_EQ(port.Write(out.data(), out.size()), 300);
  pty.Write(in);
  EXPECT_EQ(pty.Read(out.size(), kWaitMs), out);
  const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
  while (tap.Received().size() < in.size() && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(tap.sent, out);
  EXPECT_EQ(tap.Received(), in);
  EXPECT_EQ(Drain(), in);  // the queue has them all the same

  port.SetTrafficTap(nullptr);
  const std::uint8_t more[] = {1, 2, 3};
  ASSERT_EQ(port.Write(more, 3), 3);
  pty.Write({9, 9});
  EXPECT_EQ(pty.Read(3, kWaitMs).size(), 3u);
  ASSERT_TRUE(WaitForBytesRead(in.size() + 2));
  EXPECT_EQ(tap.sent.size(), out.size());
  EXPECT_EQ(tap.Received().size(), in.size());
}

TEST(TrafficLine, TimeDirectionCountAndHexBytes) {
  const std::uint8_t bytes[] = {0x7F, 0x2F, 0x00, 0xAB};
  // 2026-12-13 12:00:00.042 UTC, shown in local time: only the shape and the
  // milliseconds are fixed.
  const std::string sent = FormatTraffic(1797163200042LL, TrafficDirection::kSent, bytes, 4);
  ASSERT_EQ(sent.size(), std::string("2026-12-13 12:00:00.042 TX 4 7F 2F 00 AB").size());
  EXPECT_EQ(sent.substr(19), ".042 TX 4 7F 2F 00 AB");
  EXPECT_EQ(FormatTraffic(1797163200999LL, TrafficDirection::kReceived, bytes, 0).substr(19),
            ".999 RX 0");
}

}  // namespace
}  // namespace velm
