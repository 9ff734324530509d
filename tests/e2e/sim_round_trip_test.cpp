// The link core against the simulated unit over a real pseudo-terminal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "link/unit.h"
#include "sim/sim_runner.h"
#include "support/pty_pair.h"

namespace velm {
namespace {

using namespace std::chrono_literals;
constexpr NotifyWindow kWindow = 1;

// Opens the unit's port on `path` and asks for the settings as connecting does.
void OpenPort(Unit& unit, const std::string& path, test::RecordingSink& sink) {
  unit.port.AddOptions(CommPort::kReceiveQueue);
  unit.port.SetNotifySink(&sink);
  unit.port.SetNotifyWindow(kWindow);
  unit.port.SetDevice(1, path);
  ASSERT_TRUE(unit.port.Open());
  ASSERT_TRUE(unit.port.SetLine(kUnitLine));
  ASSERT_TRUE(unit.port.Setup());
  ASSERT_TRUE(unit.port.StartThreads(0));
}

// The window's receive, until a frame has come; its body is kept. The
// receiver reads whatever the port holds, so the notifications only pace it.
bool ReceiveOneFrame(Unit& unit, std::vector<std::uint8_t>& body) {
  const auto end = std::chrono::steady_clock::now() + 3s;
  while (std::chrono::steady_clock::now() < end) {
    bool found = false;
    unit.receiver.OnReceive(1, [&](const ReceivedFrame& r) {
      if (found) return;
      found = true;
      body.assign(r.body.begin(), r.body.end());
    });
    if (found) return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

TEST(SimRoundTrip, QueryBringsTheSettingsIntoTheImage) {
  sim::SimRunner runner;
  sim::RunnerConfig config;
  config.unit.faults.garbageBytes = 0;
  ASSERT_TRUE(runner.Start(config));
  SettingsImage expected;
  runner.With([&](sim::SimUnit& u) {
    u.Image()[YawGain] = 88;
    expected = u.Image();
  });

  test::RecordingSink sink;  // outlives the unit, whose reader posts to it
  Unit unit;
  OpenPort(unit, runner.Path(), sink);
  EXPECT_TRUE(unit.AskForSettings());  // went to the open port
  EXPECT_TRUE(unit.link.ReplyPending);

  std::vector<std::uint8_t> body;
  ASSERT_TRUE(ReceiveOneFrame(unit, body));
  EXPECT_EQ(unit.image, expected);
  EXPECT_EQ(unit.image[YawGain], 88);
  EXPECT_FALSE(unit.link.ReplyPending);

  // A changed setting reaches the unit.
  unit.image[RollGain] = 61;
  unit.Quiet();
  ASSERT_TRUE(ReceiveOneFrame(unit, body));  // its acknowledgement
  unit.SendSettings();
  ASSERT_TRUE(ReceiveOneFrame(unit, body));  // its acknowledgement
  int rollGain = 0;
  runner.With([&](sim::SimUnit& u) { rollGain = u.Image()[RollGain]; });
  EXPECT_EQ(rollGain, 61);
  EXPECT_FALSE(unit.link.ReplyPending);
}

TEST(SimRoundTrip, SplitAndNoisyAnswersStillArrive) {
  sim::SimRunner runner;
  sim::RunnerConfig config;
  config.splitFrames = true;
  config.unit.faults.garbageBytes = 7;
  ASSERT_TRUE(runner.Start(config));

  test::RecordingSink sink;  // outlives the unit, whose reader posts to it
  Unit unit;
  OpenPort(unit, runner.Path(), sink);
  unit.AskForSettings();
  std::vector<std::uint8_t> body;
  ASSERT_TRUE(ReceiveOneFrame(unit, body));
  EXPECT_EQ(unit.image[TailLimitA], 70);
  EXPECT_FALSE(unit.link.ReplyPending);
}

TEST(SimRoundTrip, HangUpOfTheUnitIsSeenByThePort) {
  sim::SimRunner runner;
  sim::RunnerConfig config;
  config.hangUpAfterFrames = 1;
  ASSERT_TRUE(runner.Start(config));
  test::RecordingSink sink;  // outlives the unit, whose reader posts to it
  Unit unit;
  OpenPort(unit, runner.Path(), sink);
  unit.Quiet();
  ASSERT_TRUE(sink.WaitFor(WM_COMM_DEVICE_LOST, 1, 3000));
  EXPECT_TRUE(unit.port.DeviceLost());
  unit.port.Close(500);
}

// The program itself, as a pilot or a script would start it.
TEST(VelmSim, AnswersARealQuery) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    execl(VELM_SIM_PATH, VELM_SIM_PATH, "--version", "412", "--channels",
          "4850,3800,3800,3800,3800,2750", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* f = fdopen(out[0], "r");
  char line[256] = {};
  ASSERT_NE(fgets(line, sizeof line, f), nullptr);
  std::string path(line);
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  EXPECT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;

  test::RecordingSink sink;  // outlives the unit, whose reader posts to it
  Unit unit;
  OpenPort(unit, path, sink);
  unit.AskForSettings();
  std::vector<std::uint8_t> body;
  ASSERT_TRUE(ReceiveOneFrame(unit, body));
  EXPECT_EQ(unit.image[AileronLimit], 80);
  EXPECT_FALSE(unit.link.ReplyPending);

  unit.StreamStatus();
  ASSERT_TRUE(ReceiveOneFrame(unit, body));
  EXPECT_EQ(body[1], kCmdStatus);
  EXPECT_EQ(StatusFirmwareVersion(body), 412);
  // The sticks held where the command line put them.
  EXPECT_EQ(StatusChannelWord(body, 0), 4850);
  EXPECT_EQ(StatusChannelWord(body, 5), 2750);

  unit.Quiet();
  unit.port.Close(500);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  fclose(f);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace velm
