// The link core against the simulated unit over a real pseudo-terminal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "link/unit.h"
#include "link/unit_identity.h"
#include "sim/sim_runner.h"
#include "support/pty_pair.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

// A unit whose bytes are taken on the test's thread, and the frames it told.
struct Link {
  Link() { subscription = unit.Subscribe(log); }
  // Opens the port on `path` as connecting does, without asking anything.
  bool Open(const std::string& path) { return unit.OpenPort(1, path).ok(); }
  // Takes the unit's bytes until `count` frames have come in all.
  bool Frames(std::size_t count) {
    return driver.PumpUntil([&] { return log.frames.size() >= count; });
  }
  const std::vector<std::uint8_t>& LastBody() const { return log.frames.back().body; }

  Unit unit;
  test::UnitDriver driver{unit};
  test::EventLog log;
  Unit::Subscription subscription;
};

TEST(SimRoundTrip, QueryBringsTheSettingsIntoTheStore) {
  sim::SimRunner runner;
  sim::RunnerConfig config;
  config.unit.faults.garbageBytes = 0;
  ASSERT_TRUE(runner.Start(config));
  SettingsImage expected;
  runner.With([&](sim::SimUnit& u) {
    u.Image()[YawGain] = 88;
    expected = u.Image();
  });

  Link link;
  ASSERT_TRUE(link.Open(runner.Path()));
  Unit& unit = link.unit;
  EXPECT_TRUE(unit.AskForSettings());  // went to the open port
  EXPECT_TRUE(unit.ReplyPending());

  ASSERT_TRUE(link.Frames(1));
  EXPECT_EQ(unit.Settings().Reported(), expected);
  EXPECT_EQ(unit.Settings().ReportedValue(YawGain), 88);
  EXPECT_FALSE(unit.ReplyPending());

  // A changed setting reaches the unit, and its answer confirms it.
  unit.Settings().Ask(RollGain, 61);
  ASSERT_TRUE(unit.Quiet());
  ASSERT_TRUE(link.Frames(2));  // its acknowledgement
  ASSERT_TRUE(unit.SendSettings());
  ASSERT_TRUE(link.Frames(3));  // the settings it then holds
  EXPECT_EQ(link.log.frames.back().frame.command, kCmdSettings);
  int rollGain = 0;
  runner.With([&](sim::SimUnit& u) { rollGain = u.Image()[RollGain]; });
  EXPECT_EQ(rollGain, 61);
  EXPECT_FALSE(unit.ReplyPending());
  EXPECT_EQ(unit.Settings().State(RollGain), AskState::kNone);
  EXPECT_EQ(unit.Settings().ReportedValue(RollGain), 61);
}

TEST(SimRoundTrip, SplitAndNoisyAnswersStillArrive) {
  sim::SimRunner runner;
  sim::RunnerConfig config;
  config.splitFrames = true;
  config.unit.faults.garbageBytes = 7;
  ASSERT_TRUE(runner.Start(config));

  Link link;
  ASSERT_TRUE(link.Open(runner.Path()));
  link.unit.AskForSettings();
  ASSERT_TRUE(link.Frames(1));
  EXPECT_EQ(link.unit.Settings().ReportedValue(TailLimitA), 70);
  EXPECT_FALSE(link.unit.ReplyPending());
}

TEST(SimRoundTrip, HangUpOfTheUnitLosesTheLink) {
  sim::SimRunner runner;
  sim::RunnerConfig config;
  config.hangUpAfterFrames = 1;
  ASSERT_TRUE(runner.Start(config));
  Link link;
  ASSERT_TRUE(link.Open(runner.Path()));
  link.unit.StartSession();
  ASSERT_TRUE(link.driver.PumpUntil([&] { return link.unit.State() == LinkState::kLost; }));
  EXPECT_FALSE(link.unit.PortOpen());
  EXPECT_FALSE(link.unit.LinkAlive());
  EXPECT_EQ(link.log.states.back(), LinkState::kLost);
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

  Link link;
  ASSERT_TRUE(link.Open(path));
  Unit& unit = link.unit;
  unit.AskForSettings();
  ASSERT_TRUE(link.Frames(1));
  EXPECT_EQ(unit.Settings().ReportedValue(AileronLimit), 80);
  EXPECT_FALSE(unit.ReplyPending());

  unit.StreamStatus();
  ASSERT_TRUE(link.Frames(2));
  const std::vector<std::uint8_t> body = link.LastBody();
  EXPECT_EQ(body[1], kCmdStatus);
  EXPECT_EQ(StatusFirmwareVersion(body), 412);
  EXPECT_EQ(unit.FirmwareVersion(), 412);
  // The sticks held where the command line put them.
  ASSERT_FALSE(link.log.live.empty());
  EXPECT_EQ(link.log.live.back().raw[0], 4850);
  EXPECT_EQ(link.log.live.back().raw[5], 2750);

  unit.Quiet();
  unit.Close();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  fclose(f);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// --usb gives the simulated unit an adapter's identity beside its link, for
// as long as the link is there; a malformed one is refused before anything
// is made.
TEST(VelmSim, CarriesAUsbIdentityBesideItsLink) {
  test::TempFolder folder;
  const std::string link = folder / "velm-unit";
  auto run = [&](const char* usb, int* out) {
    pid_t pid = fork();
    if (pid == 0) {
      if (out) dup2(out[1], 1);
      execl(VELM_SIM_PATH, VELM_SIM_PATH, "--link", link.c_str(), "--usb", usb,
            static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  };
  int status = 0;
  const pid_t refused = run("10c4:ea6", nullptr);
  ASSERT_GT(refused, 0);
  waitpid(refused, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
  EXPECT_EQ(test::ReadBytes(link + ".usb"), "");

  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = run("10C4:EA60:SIM01", out);
  ASSERT_GT(pid, 0);
  close(out[1]);
  FILE* f = fdopen(out[0], "r");
  char line[256] = {};
  ASSERT_NE(fgets(line, sizeof line, f), nullptr);  // the link is made by now
  EXPECT_EQ(PortIdentity(link), "usb:10c4:ea60:SIM01");
  kill(pid, SIGTERM);
  waitpid(pid, &status, 0);
  fclose(f);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(PortIdentity(link), "");
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace velm
