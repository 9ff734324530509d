#include "link/comm_port.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/pty_pair.h"

namespace velm {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
constexpr NotifyWindow kWindow = 0x5150;

double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// A port opened on the tool's end of a pseudo-terminal the way connecting
// opens it.
class CommPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    port.AddOptions(CCommPort::kReceiveQueue);
    port.SetNotifySink(&sink);
    port.SetNotifyWindow(kWindow);
    port.SetDevice(3, pty.path());
  }
  void OpenAndStart() {
    ASSERT_TRUE(port.Open());
    ASSERT_TRUE(port.SetLine(9600, 0, 8, 0));
    ASSERT_TRUE(port.Setup());
    ASSERT_TRUE(port.StartThreads(0));
  }
  std::vector<std::uint8_t> Drain() {
    std::vector<std::uint8_t> all;
    std::uint8_t buf[1023];
    while (std::size_t k = port.ReadBuffered(buf, sizeof buf)) all.insert(all.end(), buf, buf + k);
    return all;
  }

  test::PtyPair pty;
  test::RecordingSink sink;
  CCommPort port;
};

TEST_F(CommPortTest, ReceivedBytesLandInTheQueueWithANotification) {
  OpenAndStart();
  pty.Write({1, 2, 3, 0x7F, 0x2F});
  ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, 1));
  const auto first = sink.Messages().front();
  EXPECT_EQ(first.window, kWindow);
  EXPECT_EQ(first.wparam, 3u);
  EXPECT_EQ(first.lparam, 0);

  // Everything arrives, in order, however the reads split it.
  std::vector<std::uint8_t> got;
  const auto deadline = Clock::now() + 2s;
  while (got.size() < 5 && Clock::now() < deadline) {
    auto more = Drain();
    got.insert(got.end(), more.begin(), more.end());
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(got, (std::vector<std::uint8_t>{1, 2, 3, 0x7F, 0x2F}));
  EXPECT_EQ(port.BytesRead(), 5u);
}

TEST_F(CommPortTest, NothingIsPostedWithoutANotifyWindow) {
  port.SetNotifyWindow(0);
  OpenAndStart();
  pty.Write({9, 9});
  const auto deadline = Clock::now() + 2s;
  while (port.ReceiveQueue().Count() < 2 && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(port.ReceiveQueue().Count(), 2u);
  EXPECT_EQ(sink.Count(WM_COMM_RXCHAR), 0u);
}

TEST_F(CommPortTest, CloseWhileTheReaderWaitsReturnsWithinTheTimeout) {
  OpenAndStart();
  std::this_thread::sleep_for(50ms);  // the reader is asleep in poll()
  const auto start = Clock::now();
  port.Close(500);
  EXPECT_LT(Clock::now() - start, 500ms);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.HasReader());
  EXPECT_FALSE(port.StopThreads(500));  // nothing left to stop
}

TEST_F(CommPortTest, StartThreadsTwiceRefuses) {
  OpenAndStart();
  EXPECT_FALSE(port.StartThreads(0));
  // The one reader still works.
  pty.Write({42});
  EXPECT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, 1));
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
  EXPECT_EQ(pty.Read(expected.size(), 5000), expected);
  EXPECT_EQ(port.BytesWritten(), 20000u);

  port.Close(500);
  EXPECT_EQ(port.Write(frame, 4), 0);
  std::uint8_t buf[4];
  EXPECT_EQ(port.ReadBuffered(buf, 4), 0u);
}

TEST_F(CommPortTest, OpeningAMissingDeviceFails) {
  port.SetDevice(7, "/dev/velm-no-such-port");
  EXPECT_FALSE(port.Open());
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.SetLine(9600, 0, 8, 0));
  EXPECT_FALSE(port.Setup());
}

TEST_F(CommPortTest, HangUpIsReportedOnceAndTheReaderStops) {
  OpenAndStart();
  pty.Write({1});
  ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, 1));
  pty.HangUp();
  ASSERT_TRUE(sink.WaitFor(WM_COMM_DEVICE_LOST, 1));
  EXPECT_TRUE(port.DeviceLost());
  EXPECT_EQ(sink.Messages().back().wparam, 3u);

  // A reader spinning on the dead line would burn this whole interval.
  const double cpu = ProcessCpuMs();
  std::this_thread::sleep_for(300ms);
  EXPECT_LT(ProcessCpuMs() - cpu, 100.0);
  EXPECT_EQ(sink.Count(WM_COMM_DEVICE_LOST), 1u);

  const auto start = Clock::now();
  port.Close(500);
  EXPECT_LT(Clock::now() - start, 500ms);
  EXPECT_EQ(port.Write(reinterpret_cast<const std::uint8_t*>("x"), 1), 0);
}

TEST_F(CommPortTest, ReopensAfterTheDeviceCameBack) {
  OpenAndStart();
  pty.HangUp();
  ASSERT_TRUE(sink.WaitFor(WM_COMM_DEVICE_LOST, 1));
  port.Close(500);
  // Open again on a new line, as after plugging the cable back in.
  test::PtyPair again;
  port.SetDevice(4, again.path());
  OpenAndStart();
  EXPECT_FALSE(port.DeviceLost());
  again.Write({5});
  ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, 1));
  EXPECT_EQ(sink.Messages().back().wparam, 4u);
}

}  // namespace
}  // namespace velm
