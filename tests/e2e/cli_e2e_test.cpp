// velm-cli as a script or a pilot at a terminal runs it, against the
// simulated unit on a pseudo-terminal: what each command prints, its exit
// status, and what the unit holds afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "link/comm_port.h"
#include "link/frame_codec.h"
#include "settings_file/backup_store.h"
#include "sim/sim_runner.h"
#include "support/child_process.h"
#include "support/pty_pair.h"
#include "e2e/cli_runner.h"

extern char** environ;

namespace velm::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class CliE2E : public ::testing::Test {
 protected:
  void Start(sim::RunnerConfig config = {}) {
    ASSERT_TRUE(runner.Start(config));
    runner.With([](sim::SimUnit& u) {
      u.Image()[RollGainP] = 66;
      u.Image()[ReceiverType] = 3;
    });
  }
  void TearDown() override { fs::remove_all(home); }
  SettingsImage UnitImage() {
    SettingsImage image;
    runner.With([&](sim::SimUnit& u) { image = u.Image(); });
    return image;
  }
  std::vector<std::string> Env() const { return {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data"}; }
  std::string BackupFolder() const { return home + "/data/VELM/VELM4.0/backups"; }
  // A settings file: the unit's settings with `key` set to `value`.
  std::string FileWith(const std::string& key, int value) {
    const std::string path = home + "/settings.ini";
    EXPECT_EQ(Cli({"backup", "--force", "-p", runner.Path(), path}, Opts(Env())).status, 0);
    std::ifstream in(path);
    std::stringstream text;
    for (std::string line; std::getline(in, line);) {
      text << (line.rfind(key + "=", 0) == 0 ? key + "=" + std::to_string(value) : line) << "\n";
    }
    in.close();
    std::ofstream(path) << text.str();
    return path;
  }

  sim::SimRunner runner;
  std::string home = [] {
    char name[] = "/tmp/velm-cli-XXXXXX";
    return std::string(mkdtemp(name));
  }();
};

TEST_F(CliE2E, EachCommandSaysWhatItDidAndExitsAsTheManualSays) {
  Start();
  const std::string port = runner.Path();
  const std::string missing = home + "/no-such-file.ini";
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;  // in standard output ("" for nothing to look for)
    const char* err;  // in standard error
  } cases[] = {
      {{"info", "-p", port}, 0, "firmware=V4.00\n", ""},
      {{"info", "--port", port}, 0, "\nRollGainP=66 ", ""},
      {{"info", "-p", port, "--json"}, 0, "\"firmware\":\"V4.00\",\"settings\":{", ""},
      {{"diff", "-p", port, missing}, 7, "", "找不到配置文件“"},
      {{"info", "-p", home + "/ttyNONE"}, 3, "", "设备不存在"},
      {{"info", "-p", home}, 3, "", "这不是串口设备"},
      {{"frobnicate"}, 2, "", "unknown command frobnicate"},
      {{"info", "--bogus"}, 2, "", "unknown option --bogus"},
      {{"diff", "-p", port}, 2, "", "diff needs a file"},
      {{"backup", "--json"}, 2, "", "--json does not go with backup"},
      {{"--help"}, 0, "Exit status: 0 done", ""},
      {{"--version"}, 0, "velm-cli 4.0.0", ""},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const CliRun run = Cli(c.args, Opts(Env()));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // The JSON is one line holding every setting but the condition.
  const CliRun json = Cli({"info", "-p", port, "--json"}, Opts(Env()));
  EXPECT_EQ(Lines(json.out).size(), 1u);
  EXPECT_NE(json.out.find("\"RollGainP\":66"), std::string::npos);
  EXPECT_EQ(json.out.find("\"Condition\""), std::string::npos);
  // In English when the environment asks.
  std::vector<std::string> english = Env();
  english.push_back("LANGUAGE=en_GB:en");
  EXPECT_NE(Cli({"diff", "-p", port, missing}, Opts(english)).err.find("There is no settings file"),
            std::string::npos);
}

TEST_F(CliE2E, WithoutAPortItNamesThePortsOrSaysThereIsNone) {
  Start();
  const CliRun none = Cli({"info"}, Opts(Env()));
  // A machine with a USB adapter of its own would be chosen; here there is none.
  if (none.status == 0) GTEST_SKIP() << "this machine has a USB serial adapter";
  EXPECT_EQ(none.status, 3);
  EXPECT_NE(none.err.find("没有找到VELM的端口"), std::string::npos) << none.err;
  // Ports listed in VELM_PORTS count as adapters: one is chosen, two named.
  std::vector<std::string> one = Env();
  one.push_back("VELM_PORTS=" + runner.Path());
  EXPECT_EQ(Cli({"info"}, Opts(one)).status, 0);
  // A path named there counts only while it is there.
  std::vector<std::string> gone = Env();
  gone.push_back("VELM_PORTS=" + runner.Path() + ":" + home + "/ttyVELMNONE");
  EXPECT_EQ(Cli({"info"}, Opts(gone)).status, 0);
  const std::string second = home + "/ttyVELM2";
  fs::create_symlink(runner.Path(), second);
  std::vector<std::string> two = Env();
  two.push_back("VELM_PORTS=" + runner.Path() + ":" + second);
  const CliRun several = Cli({"info"}, Opts(two));
  EXPECT_EQ(several.status, 3);
  EXPECT_NE(several.err.find("有多个端口"), std::string::npos);
  EXPECT_NE(several.err.find("  " + runner.Path()), std::string::npos);
  EXPECT_NE(Cli({"ports"}, Opts(one)).out.find(runner.Path() + "\n"), std::string::npos);
}

TEST_F(CliE2E, PortsWatchSaysWhatArrivesAndLeavesUntilCtrlC) {
  Start();
  const std::string a = home + "/velm-a", b = home + "/velm-b";
  fs::create_symlink(runner.Path(), b);
  RunOptions o = Opts(Env());
  o.env.push_back("VELM_PORTS=" + a + ":" + b);
  // Plugged once the ports there are listed, pulled once its arrival is said.
  o.onOutput = [&](const std::string& out) {
    if (out.find(b + "\n") != std::string::npos && !fs::is_symlink(a) &&
        out.find("+ " + a) == std::string::npos) {
      fs::create_symlink(runner.Path(), a);
    } else if (out.find("+ " + a + "\n") != std::string::npos && fs::is_symlink(a)) {
      fs::remove(a);
    }
  };
  o.interruptAfter = "- " + a + "\n";
  const CliRun run = Cli({"ports", "--watch"}, o);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines.back(), "- " + a);
  EXPECT_EQ(lines[lines.size() - 2], "+ " + a);
  EXPECT_NE(std::find(lines.begin(), lines.end(), b), lines.end());
  EXPECT_EQ(Cli({"info", "--watch"}, Opts(Env())).status, 2);
}

TEST_F(CliE2E, AUnitNamedInTheWindowIsNamedByPortsAndInfo) {
  Start();
  const std::string link = home + "/velm-a";
  fs::create_symlink(runner.Path(), link);
  std::ofstream(link + ".usb") << "10c4:ea60:SIM01\n";
  fs::create_directories(home + "/.config/VELM");
  std::ofstream(home + "/.config/VELM/units.ini") << "[usb:10c4:ea60:SIM01]\nname=450 练习机\n";
  std::vector<std::string> env = Env();
  env.push_back("VELM_PORTS=" + link);
  const std::vector<std::string> ports = Lines(Cli({"ports"}, Opts(env)).out);
  EXPECT_NE(std::find(ports.begin(), ports.end(), link + " (450 练习机)"), ports.end());
  const std::vector<std::string> info = Lines(Cli({"info", "-p", link}, Opts(env)).out);
  ASSERT_GE(info.size(), 2u);
  EXPECT_EQ(info[0], "port=" + link);
  EXPECT_EQ(info[1], "name=450 练习机");
  EXPECT_NE(Cli({"info", "-p", link, "--json"}, Opts(env)).out.find("\"name\":\"450 练习机\""),
            std::string::npos);
  // A backup says which unit it was made of, in a file of the pilot's and
  // in the backups folder.
  const std::string file = home + "/before.ini";
  ASSERT_EQ(Cli({"backup", "-p", link, file}, Opts(env)).status, 0);
  ASSERT_EQ(Cli({"backup", "-p", link}, Opts(env)).status, 0);
  const auto saved = BackupStore(BackupFolder()).List();
  ASSERT_EQ(saved.size(), 1u);
  for (const std::string& path : {file, saved[0].path}) {
    std::stringstream read;
    read << std::ifstream(path).rdbuf();
    const std::string text = read.str();
    EXPECT_NE(text.find("unit=usb:10c4:ea60:SIM01"), std::string::npos) << text;
    EXPECT_NE(text.find("name=\"450 练习机\""), std::string::npos) << text;
  }
  EXPECT_EQ(saved[0].unit.name, "450 练习机");
}

// Runs `velm-cli info -p port` as the ordinary user "nobody" (root is
// neither kept out by permission bits nor by a port held for one program
// alone). The exit status (99: cannot drop root here) and standard error.
std::pair<int, std::string> InfoAsNobody(const std::string& port) {
  char name[] = "/tmp/velm-cli-err-XXXXXX";
  const int made = mkstemp(name);
  if (made < 0) return {-1, {}};
  close(made);
  chmod(name, 0666);
  const int status = InChild([&] {
    if (!DropRoot()) return 99;
    const int fd = open(name, O_WRONLY);
    if (fd < 0) return 97;
    dup2(fd, 2);
    char cli[] = VELM_CLI_PATH, info[] = "info", p[] = "-p";
    std::string device = port;
    char* argv[] = {cli, info, p, device.data(), nullptr};
    char lang[] = "LANG=C";
    char* env[] = {lang, nullptr};
    execve(cli, argv, env);
    return 98;
  });
  std::ifstream in(name);
  std::string said((std::istreambuf_iterator<char>(in)), {});
  std::remove(name);
  return {status, said};
}

TEST_F(CliE2E, APortHeldElsewhereOrForbiddenIsSaidSo) {
  Start();
  const std::string port = runner.Path();
  ASSERT_EQ(chmod(port.c_str(), 0666), 0);
  if (InfoAsNobody(port).first == 99) GTEST_SKIP() << "cannot drop root in a child here";
  {
    CommPort holder;  // another program, holding the port for itself
    holder.SetDevice(1, port);
    ASSERT_TRUE(holder.Open());
    const auto [status, said] = InfoAsNobody(port);
    EXPECT_EQ(status, 5);
    EXPECT_NE(said.find("端口正被其他程序使用"), std::string::npos) << said;
    holder.Close(500);
  }
  // A line only its owner may use.
  ASSERT_EQ(chmod(port.c_str(), 0600), 0);
  const auto [status, said] = InfoAsNobody(port);
  if (geteuid() != 0) GTEST_SKIP() << "this user owns the line";
  EXPECT_EQ(status, 4);
  EXPECT_NE(said.find("没有权限"), std::string::npos) << said;
  EXPECT_NE(said.find(port), std::string::npos) << said;
}

TEST_F(CliE2E, AUnitThatDoesNotAnswerIsSaidSo) {
  sim::RunnerConfig silent;
  silent.unit.faults.silent = true;
  Start(silent);
  const CliRun run = Cli({"info", "-p", runner.Path()}, Opts(Env()));
  EXPECT_EQ(run.status, 6);
  EXPECT_NE(run.err.find("VELM没有应答"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

TEST_F(CliE2E, BackupDiffAndRestoreReadBackWhatTheUnitHolds) {
  Start();
  const std::string port = runner.Path();
  // A backup by default goes to the window's folder and reads back whole.
  const CliRun backup = Cli({"backup", "-p", port}, Opts(Env()));
  ASSERT_EQ(backup.status, 0) << backup.err;
  const auto list = BackupStore(BackupFolder()).List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].action, BackupAction::kManual);
  EXPECT_EQ(list[0].firmwareVersion, 400);
  EXPECT_NE(backup.out.find(list[0].path), std::string::npos);

  const std::string file = FileWith("RollGainP", 77);
  const CliRun diff = Cli({"diff", "-p", port, file}, Opts(Env()));
  EXPECT_EQ(diff.status, 0);
  EXPECT_EQ(Lines(diff.out).back(), "RollGainP: 66 -> 77         # 滚转感度P");
  EXPECT_EQ(Cli({"diff", "-p", port, file, "--json"}, Opts(Env())).out,
            "{\"key\":\"RollGainP\",\"label\":\"滚转感度P\",\"unit\":66,\"file\":77}\n");

  // Not confirmed: nothing sent. Without a terminal, only --yes sends.
  const CliRun no = Cli({"restore", "-p", port, file}, Opts(Env()));
  EXPECT_EQ(no.status, 10);
  EXPECT_NE(no.err.find("--yes"), std::string::npos);
  EXPECT_EQ(UnitImage()[RollGainP], 66);

  const CliRun yes = Cli({"restore", "-p", port, file, "--yes"}, Opts(Env()));
  EXPECT_EQ(yes.status, 0) << yes.err;
  EXPECT_NE(yes.out.find("备份已恢复！"), std::string::npos);
  EXPECT_EQ(UnitImage()[RollGainP], 77);
  EXPECT_EQ(UnitImage()[ReceiverType], 3);  // the backup's whole image
  // The unit's settings before went into a backup first.
  EXPECT_EQ(BackupStore(BackupFolder()).List()[0].action, BackupAction::kRestore);
  // Again: nothing differs, nothing is sent.
  const CliRun again = Cli({"restore", "-p", port, file, "--yes"}, Opts(Env()));
  EXPECT_EQ(again.status, 0);
  EXPECT_NE(again.out.find("没有发送任何数据"), std::string::npos);
}

TEST_F(CliE2E, ARestoreTheUnitDoesNotTakeNamesTheSetting) {
  sim::RunnerConfig stubborn;
  stubborn.unit.faults.keepByte = RollGainP;
  Start(stubborn);
  const std::string file = FileWith("RollGainP", 77);
  const CliRun run = Cli({"restore", "-p", runner.Path(), file, "--yes"}, Opts(Env()));
  EXPECT_EQ(run.status, 9);
  EXPECT_NE(run.err.find("VELM没有接受这些设置"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("RollGainP: 77 (66)"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("备份已恢复"), std::string::npos);
}

TEST_F(CliE2E, ARestoreNobodyConfirmedIsNeverSaidToBeDone) {
  // The pilot confirms at the terminal; meanwhile the unit has gone quiet
  // (it takes frames and never answers) or away.
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    const char* says;
    int unitHolds;  // RollGainP afterwards
  };
  const Case cases[] = {
      // It took the settings all the same: only its word would have told.
      {"silent", [&] { runner.With([](sim::SimUnit& u) { u.Faults().silent = true; }); },
       "VELM没有应答", 77},
      {"gone", [&] { runner.HangUp(); }, "VELM尚未连接", 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    const std::string file = FileWith("RollGainP", 77);
    RunOptions confirm = Opts(Env());
    confirm.answerAfter = "[y/N]";
    confirm.input = "y\n";
    confirm.beforeAnswer = c.meanwhile;
    const CliRun run = Cli({"restore", "-p", runner.Path(), file}, confirm);
    EXPECT_EQ(run.status, 6) << run.out << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("备份已恢复"), std::string::npos) << run.out;
    EXPECT_EQ(UnitImage()[RollGainP], c.unitHolds);
    runner.Stop();
  }
  // What the unit held went into a backup first, both times.
  EXPECT_EQ(BackupStore(BackupFolder()).List().size(), 2u);
}

// A backup named on the command line never replaces a file unasked, and a
// target that cannot take one says what is wrong with it.
TEST_F(CliE2E, ABackupOverAFileAsksAndATargetThatIsNoFileIsNamed) {
  Start();
  const std::string file = home + "/mine.ini";
  const std::string mine = "[section1]\nPitchGain=9\n";
  auto reset = [&] { std::ofstream(file) << mine; };
  auto contents = [&] {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Case {
    const char* what;
    std::vector<std::string> extra;  // after "backup -p PORT"
    RunOptions options;
    int status;
    const char* says;  // in its output or errors
    bool replaced;
  };
  RunOptions yes = Opts(Env());
  yes.answerAfter = "[y/N]";
  yes.input = "y\n";
  RunOptions no = yes;
  no.input = "n\n";
  RunOptions interrupt = Opts(Env());
  interrupt.answerAfter = "never asked";  // a terminal, nothing typed
  interrupt.interruptAfter = "[y/N]";
  const Case cases[] = {
      {"no terminal, no --force", {file}, Opts(Env()), 10, "--force", false},
      {"--force", {"--force", file}, Opts(Env()), 0, "备份已保存", true},
      {"asked, yes", {file}, yes, 0, "备份已保存", true},
      {"asked, no", {file}, no, 10, "没有写入任何数据", false},
      {"Ctrl+C at the question", {file}, interrupt, 130, "[y/N]", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    std::vector<std::string> args = {"backup", "-p", runner.Path()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun run = Cli(args, c.options);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
    EXPECT_EQ(contents() != mine, c.replaced);
  }
  // Targets that are no file: said what they are, nothing else touched.
  const std::string fifo = home + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(home + "/folder");
  const std::string loop = home + "/loop";
  fs::create_symlink(loop, loop);
  struct Target {
    std::string path;
    int status;
    const char* says;
  };
  const Target targets[] = {
      {"", 2, "路径是空的"},
      {home + "/folder", 1, "是一个文件夹"},
      {"/dev/null", 1, "不是普通文件"},
      {fifo, 1, "不是普通文件"},
      {loop, 1, "符号链接"},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.path);
    const CliRun run = Cli({"backup", "-p", runner.Path(), "--", t.path}, Opts(Env()));
    EXPECT_EQ(run.status, t.status) << run.out << run.err;
    EXPECT_NE(run.err.find(t.says), std::string::npos) << run.err;
  }
}

// A backup that lost its copy of the settings is refused, never sent.
TEST_F(CliE2E, ADamagedBackupIsRefusedAndNothingIsSent) {
  Start();
  const std::string file = home + "/b.ini";
  ASSERT_EQ(Cli({"backup", "-p", runner.Path(), file}, Opts(Env())).status, 0);
  std::ifstream in(file);
  const std::string whole(std::istreambuf_iterator<char>(in), {});
  in.close();
  const std::size_t image = whole.find("image=");
  ASSERT_NE(image, std::string::npos);
  std::ofstream(file, std::ios::trunc) << whole.substr(0, image + 20);
  runner.With([](sim::SimUnit& u) { u.Image()[RollGainP] = 12; });
  const int settingsBefore = [&] {
    int n = 0;
    runner.With([&](sim::SimUnit& u) { n = u.Stats().settingsFramesTaken; });
    return n;
  }();
  const CliRun run = Cli({"restore", "-p", runner.Path(), file, "--yes"}, Opts(Env()));
  EXPECT_EQ(run.status, 7) << run.out << run.err;
  EXPECT_NE(run.err.find("已损坏"), std::string::npos) << run.err;
  EXPECT_EQ(UnitImage()[RollGainP], 12);
  int settingsAfter = 0;
  runner.With([&](sim::SimUnit& u) { settingsAfter = u.Stats().settingsFramesTaken; });
  EXPECT_EQ(settingsAfter, settingsBefore);
}

// A firmware file of `n` bytes in `folder`; its path.
std::string FirmwareFile(const std::string& folder, std::size_t n) {
  const std::string path = folder + "/fw" + std::to_string(n) + ".bin";
  std::ofstream f(path, std::ios::binary);
  for (std::size_t i = 0; i < n; ++i) f.put(static_cast<char>(i * 7));
  return path;
}

TEST_F(CliE2E, FlashSendsTheImageThroughRefusalsAndStopsWhenTheLoaderGivesUp) {
  const std::string firmware = FirmwareFile(home, 1000);
  struct Case {
    const char* what;
    sim::SimFaults faults;
    int status;
    std::vector<const char*> says;  // in standard output or error
  };
  sim::SimFaults refusedOnce, refusedAlways, endRefusedTwice, endRefused, endSilent;
  refusedOnce.nakOnceEvery = 3;
  refusedAlways.nakAtPacket = 2;
  endRefusedTwice.nakEnd = true;
  endRefusedTwice.nakEndTimes = 2;
  endRefused.nakEnd = true;
  endSilent.endSilent = true;
  const Case cases[] = {
      {"refused once every third", refusedOnce, 0, {"固件更新完成！VELM已确认收到全部8个数据包"}},
      {"refused for good",
       refusedAlways,
       8,
       {"VELM拒收了第2个数据包（共8个），共发送了10次", "VELM仍在引导程序中，请重新升级"}},
      {"end refused twice", endRefusedTwice, 0, {"固件更新完成！"}},
      {"end refused for good",
       endRefused,
       8,
       {"VELM拒绝了传输结束（共发送了10次）", "VELM仍在引导程序中，请重新升级"}},
      // The end unanswered: all went through, but nothing is called done
      // (after the end's ten seconds).
      {"end unanswered", endSilent, 8, {"全部8个数据包已传输，但VELM没有确认传输结束"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::RunnerConfig config;
    config.unit.faults = c.faults;
    Start(config);
    const CliRun run = Cli({"flash", "-p", runner.Path(), firmware, "--yes"}, Opts(Env()));
    EXPECT_EQ(run.status, c.status) << run.err;
    for (const char* says : c.says) {
      EXPECT_NE((run.out + run.err).find(says), std::string::npos) << run.out << run.err;
    }
    // Before anything went out it said what was to come.
    EXPECT_NE(run.out.find("大小：1000字节（8个数据包）\n预计用时：约2秒（9600波特）"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("固件更新完成") != std::string::npos, c.status == 0) << run.out;
    // Not a terminal: plain lines of progress.
    if (c.status == 0) {
      EXPECT_NE(run.out.find("100% 8/8\n"), std::string::npos) << run.out;
      std::vector<std::uint8_t> taken;
      runner.With([&](sim::SimUnit& u) { taken = u.Firmware(); });
      // Said done only once the unit had it.
      ASSERT_EQ(taken.size(), 1024u);
      EXPECT_EQ(taken[999], static_cast<std::uint8_t>(999 * 7));
    }
    runner.Stop();
  }
  const CliRun notFirmware = Cli({"flash", "-p", "/dev/null", home, "--yes"}, Opts(Env()));
  EXPECT_EQ(notFirmware.status, 7);
  EXPECT_NE(notFirmware.err.find("不是普通文件"), std::string::npos);
}

TEST_F(CliE2E, FlashAsksFirstAndSendsNothingUnlessConfirmed) {
  Start();
  // A name with a "%2" in it is said as it is.
  const std::string firmware = home + "/v%2.bin";
  std::filesystem::rename(FirmwareFile(home, 300), firmware);
  struct Case {
    const char* what;
    bool terminal;
    const char* typed;
    int status;
  };
  const Case cases[] = {
      {"no terminal, no --yes", false, "", 10},
      {"answered no", true, "n\n", 10},
      {"answered nothing", true, "\n", 10},
      {"answered yes", true, "y\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = runner.Received().size();
    RunOptions o = Opts(Env());
    if (c.terminal) {
      o.answerAfter = "[y/N]";
      o.input = c.typed;
    }
    const CliRun run = Cli({"flash", "-p", runner.Path(), firmware}, o);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE(run.out.find("固件文件：" + firmware + "\n大小：300字节（3个数据包）"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("不会备份VELM的设置"), std::string::npos) << run.out;
    if (c.status == 0) {
      EXPECT_NE(run.out.find("固件更新完成！"), std::string::npos) << run.out;
      continue;
    }
    EXPECT_NE((run.out + run.err).find(c.terminal ? "没有发送任何数据" : "--yes"),
              std::string::npos)
        << run.out << run.err;
    // Not even the trigger went out.
    EXPECT_EQ(runner.Received().size(), before);
  }
  // In English when the environment asks.
  std::vector<std::string> english = Env();
  english.push_back("LANGUAGE=en_GB:en");
  const CliRun en = Cli({"flash", "-p", runner.Path(), firmware}, Opts(english));
  EXPECT_NE(en.out.find("Size: 300 bytes (3 packets)\nExpected time: about 1 s (9600 baud)"),
            std::string::npos)
      << en.out;
}

TEST_F(CliE2E, TwentyUpgradesInARowAfterAStreamingUnitAllComplete) {
  // Each run starts while the unit streams status frames (a monitor that
  // was killed left it so), and right after the run before, whose end the
  // loader acknowledged. On a line paced to 9600 baud and on one that is
  // not.
  const std::string firmware = FirmwareFile(home, 300);
  for (const int baud : {0, 9600}) {
    SCOPED_TRACE(baud);
    sim::RunnerConfig config;
    config.paceBaud = baud;
    Start(config);
    int complete = 0;
    std::string failures;
    for (int round = 1; round <= 20; ++round) {
      int framesBefore = 0, uploadsBefore = 0;
      bool inLoader = false;
      runner.With([&](sim::SimUnit& u) {
        u.StreamStatus();
        framesBefore = u.Stats().framesSent;
        uploadsBefore = u.Stats().firmwareUploads;
        inLoader = u.InLoader();
      });
      // A status frame is on its way before the tool opens the line; a unit
      // that a failed run left in its loader streams nothing.
      if (inLoader) {
        failures += "round " + std::to_string(round) + ": the unit is in its loader\n";
      } else {
        EXPECT_TRUE(WaitFor([&] {
          int sent = 0;
          runner.With([&](sim::SimUnit& u) { sent = u.Stats().framesSent; });
          return sent > framesBefore;
        }));
      }
      const CliRun run = Cli({"flash", "-p", runner.Path(), firmware, "--yes"}, Opts(Env()));
      int uploads = 0;
      runner.With([&](sim::SimUnit& u) { uploads = u.Stats().firmwareUploads; });
      // Complete: said so, and the unit took the image once.
      if (run.status == 0 && uploads == uploadsBefore + 1) {
        ++complete;
      } else {
        failures += "round " + std::to_string(round) + ": exit " + std::to_string(run.status) +
                    ", " + run.err + "\n";
      }
    }
    EXPECT_EQ(complete, 20) << failures;
    runner.Stop();
  }
}

TEST_F(CliE2E, APortAnotherVelmCliHoldsIsBusyAtOnceForRootToo) {
  // velm-cli monitor holds the port; a flash beside it, as whoever runs the
  // tests (root, which the exclusive flag alone lets through), is told at
  // once that the port is busy, and the monitor goes on.
  Start();
  const std::string firmware = FirmwareFile(home, 300);
  std::atomic<bool> flashed{false};
  CliRun monitor;
  std::thread holder([&] {
    RunOptions o = Opts(Env());
    o.interruptWhen = [&] { return flashed.load(); };
    monitor = Cli({"monitor", "-p", runner.Path()}, o);
  });
  // The monitor is connected once the unit streams to it.
  ASSERT_TRUE(WaitFor([&] {
    std::uint8_t mode = 0;
    runner.With([&](sim::SimUnit& u) { mode = u.LinkMode(); });
    return mode == kModeStatus;
  }));
  const Clock::time_point started = Clock::now();
  const CliRun flash = Cli({"flash", "-p", runner.Path(), firmware, "--yes"}, Opts(Env()));
  const auto took = Clock::now() - started;
  flashed = true;
  holder.join();
  EXPECT_EQ(flash.status, 5) << flash.err;
  EXPECT_NE(flash.err.find("端口正被其他程序使用"), std::string::npos) << flash.err;
  EXPECT_LT(took, std::chrono::seconds(5));                  // not after the loader's minute
  EXPECT_EQ(flash.out.find("固件文件"), std::string::npos);  // nothing asked, nothing sent
  int uploads = -1;
  runner.With([&](sim::SimUnit& u) { uploads = u.Stats().firmwareUploads; });
  EXPECT_EQ(uploads, 0);
  EXPECT_EQ(monitor.status, 0) << monitor.err;
  EXPECT_FALSE(monitor.out.empty());
}

TEST_F(CliE2E, FlashSpeaksXmodemThatLrzszsReceiverTakes) {
  if (access("/usr/bin/rx", X_OK) != 0) GTEST_SKIP() << "lrzsz's rx is not installed";
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const std::string line = ttyname(slave);
  termios raw{};
  tcgetattr(slave, &raw);
  cfmakeraw(&raw);
  tcsetattr(slave, TCSANOW, &raw);
  close(slave);
  const std::string firmware = home + "/fw.bin";
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 13 + 1);
  std::ofstream(firmware, std::ios::binary) << bytes;

  // The tool knocks first; the receiver, started a moment later, answers
  // with "C" as XMODEM-CRC receivers do.
  CliRun run;
  // The receiver repeats its "C" when it sees only knocks; on a busy
  // machine that can take it a few of its timeouts.
  RunOptions patient = Opts(Env());
  patient.timeoutMs = 90000;
  std::thread flash([&] { run = Cli({"flash", "-p", line, firmware, "--yes"}, patient); });
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // rx talks through pipes that the test relays to the line: as it exits it
  // flushes its terminal, which on a pseudo-terminal would take back its
  // acknowledgement of the end before the tool has read it (a real line
  // has sent it by then).
  int toRx[2], fromRx[2];
  ASSERT_EQ(pipe(toRx), 0);
  ASSERT_EQ(pipe(fromRx), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toRx[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromRx[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawn_file_actions_addchdir_np(&actions, home.c_str());
  char rxName[] = "rx", crc[] = "-c", binary[] = "-b", out[] = "received.bin";
  char* argv[] = {rxName, crc, binary, out, nullptr};
  pid_t rx = -1;
  ASSERT_EQ(posix_spawn(&rx, "/usr/bin/rx", &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(toRx[0]);
  close(fromRx[1]);
  // Until rx has gone (its end of the pipe closes).
  std::thread relay([&] {
    std::uint8_t buffer[4096];
    for (;;) {
      pollfd fds[2] = {{master, POLLIN, 0}, {fromRx[0], POLLIN, 0}};
      if (poll(fds, 2, 100) < 0) break;
      if (fds[0].revents & POLLIN) {
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) (void)!write(toRx[1], buffer, static_cast<std::size_t>(n));
      }
      if (fds[1].revents & (POLLIN | POLLHUP)) {
        const ssize_t n = read(fromRx[0], buffer, sizeof buffer);
        if (n <= 0) break;
        (void)!write(master, buffer, static_cast<std::size_t>(n));
      }
    }
  });
  flash.join();
  // rx has its own time limits; past them it is stopped.
  int status = 0;
  if (!WaitFor([&] { return waitpid(rx, &status, WNOHANG) == rx; })) {
    kill(rx, SIGKILL);
    waitpid(rx, &status, 0);
  }
  relay.join();
  close(toRx[1]);
  close(fromRx[0]);
  close(master);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("固件更新完成！"), std::string::npos);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream in(home + "/received.bin", std::ios::binary);
  const std::string received((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(received.size(), 3072u);  // 24 blocks, padded
  EXPECT_EQ(received.substr(0, 3000), bytes);
  EXPECT_EQ(received.substr(3000), std::string(72, '\x1A'));
}

TEST_F(CliE2E, CtrlCEndsTheMonitorCleanlyAndStopsAFlashInTheLoader) {
  sim::RunnerConfig held;
  held.unit.fixedChannels = true;
  const std::int16_t words[6] = {3800, 3800 + 1050, 3800 - 1050, 3800 + 525, 3800, 3800};
  std::copy(std::begin(words), std::end(words), held.unit.channels);
  Start(held);
  RunOptions monitor = Opts(Env());
  monitor.interruptAfter = "\n";
  const CliRun run = Cli({"monitor", "-p", runner.Path()}, monitor);
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(Lines(run.out).empty());
  EXPECT_EQ(Lines(run.out)[0], "AIL    0  ELE  100  RUD -100  PIT   50  AUX    0  THR    0");
  monitor.interruptAfter = "}\n";
  const CliRun json = Cli({"monitor", "-p", runner.Path(), "--json"}, monitor);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(Lines(json.out)[0],
            "{\"aileron\":0,\"elevator\":100,\"rudder\":-100,\"pitch\":50,\"aux\":0,\"throttle\":0}");
  runner.Stop();

  // Ctrl+C while the loader has not answered, and in the middle of the
  // transfer: two cancels go out, and it says where the unit stands.
  struct Case {
    const char* what;
    sim::RunnerConfig config;
    const char* interruptAfter;
    const char* says;
  };
  sim::RunnerConfig quiet, paced;
  quiet.unit.faults.loaderSilent = true;
  paced.paceBaud = 9600;
  const Case cases[] = {
      {"no answer yet", quiet, "等待VELM的引导程序", "VELM的引导程序还没有应答过，固件没有改变"},
      {"in the transfer", paced, "10% ", "VELM仍在引导程序中，请重新升级"},
  };
  const std::string firmware = FirmwareFile(home, 4000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.config);
    RunOptions flash = Opts(Env());
    flash.interruptAfter = c.interruptAfter;
    const CliRun stopped = Cli({"flash", "-p", runner.Path(), firmware, "--yes"}, flash);
    EXPECT_EQ(stopped.status, 130);
    EXPECT_NE(stopped.err.find(c.says), std::string::npos) << stopped.err;
    EXPECT_EQ(stopped.out.find("固件更新完成"), std::string::npos);
    // The loader was told the transfer is over (the unit reads it a moment
    // later on a busy machine).
    std::vector<std::uint8_t> line;
    WaitFor([&] {
      line = runner.Received();
      return line.size() >= 2 && line.back() == 0x18;
    });
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line[line.size() - 2], 0x18);
    EXPECT_EQ(line.back(), 0x18);
    int uploads = -1;
    runner.With([&](sim::SimUnit& u) { uploads = u.Stats().firmwareUploads; });
    EXPECT_EQ(uploads, 0);
    runner.Stop();
  }
}

TEST(CliBinary, LinksNoQt) {
  FILE* ldd = popen("ldd " VELM_CLI_PATH, "r");
  ASSERT_NE(ldd, nullptr);
  std::string libraries;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, ldd)) libraries += buffer;
  EXPECT_EQ(pclose(ldd), 0);
  EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

}  // namespace
}  // namespace velm::test
