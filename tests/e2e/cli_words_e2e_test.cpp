// velm-cli for people: the language it takes from the locale as the window
// does, settings by the window's names and places, what a diff says and
// its --exit-code, and what a restore says for a backup and for a settings
// file of the pilot's own; against the simulated unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/cli_runner.h"
#include "link/settings_image.h"
#include "settings_file/settings_diff.h"
#include "sim/sim_runner.h"
#include "support/pty_pair.h"

namespace velm::test {
namespace {

namespace fs = std::filesystem;

// velm-cli in an environment of nothing but PATH, a scratch home and `env`:
// no locale of the runner's own.
CliRun Cli(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  RunOptions o = Opts(env);
  o.defaultLang.clear();
  return Cli(args, o);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class CliWords : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runner.Start({}));
    runner.With([](sim::SimUnit& u) { u.Image()[RollGainP] = 66; });
  }
  void TearDown() override {
    runner.Stop();
    fs::remove_all(home);
  }
  std::vector<std::string> Env(std::vector<std::string> more = {}) const {
    more.push_back("HOME=" + home);
    more.push_back("XDG_DATA_HOME=" + home + "/data");
    return more;
  }
  // The unit's settings as a backup, or as a plain settings file (the
  // backup without its own section), with `key` set to `value`.
  std::string File(const std::string& name, bool backup, const std::string& key, int value) {
    const std::string path = home + "/" + name;
    EXPECT_EQ(Cli({"backup", "-p", runner.Path(), path, "--force"}, Env({"LANG=C"})).status, 0);
    std::ifstream in(path);
    std::stringstream text;
    bool skipping = false;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();  // Windows-style lines
      if (!line.empty() && line[0] == '[') skipping = !backup && line == "[backup]";
      if (skipping) continue;
      text << (line.rfind(key + "=", 0) == 0 ? key + "=" + std::to_string(value) : line) << "\n";
    }
    in.close();
    std::ofstream(path) << text.str();
    return path;
  }

  sim::SimRunner runner;
  std::string home = [] {
    char name[] = "/tmp/velm-cli-words-XXXXXX";
    return std::string(mkdtemp(name));
  }();
};

TEST(CliLanguage, FollowsTheLocaleAsTheWindowDoes) {
  struct Case {
    std::vector<std::string> env;
    bool english;
  } cases[] = {
      {{}, false},
      {{"LANG=C"}, false},
      {{"LANG=C.UTF-8"}, false},
      {{"LANG=zh_CN.UTF-8"}, false},
      {{"LANG=en_US.UTF-8"}, true},
      {{"LANG=de_DE.UTF-8"}, true},
      {{"LC_ALL=de_DE.UTF-8", "LANG=zh_CN.UTF-8"}, true},
      {{"LC_MESSAGES=zh_CN.UTF-8", "LANG=en_US.UTF-8"}, false},
      {{"LANGUAGE=zh_CN:en", "LANG=en_US.UTF-8"}, false},
      {{"LANGUAGE=fr:de", "LANG=zh_CN.UTF-8"}, true},
  };
  for (const Case& c : cases) {
    std::string env;
    for (const auto& e : c.env) env += e + " ";
    SCOPED_TRACE(env);
    // A port that is not there: said before any unit is needed.
    const CliRun run = Cli({"info", "-p", "/dev/ttyVELMNONE"}, c.env);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(Has(run.err, "ttyVELMNONE"), true) << run.err;
    EXPECT_EQ(Has(run.err, "设备不存在"), !c.english) << run.err;
  }
}

TEST_F(CliWords, InfoGroupsTheSettingsByWindowWithTheirNamesAfterTheValues) {
  const CliRun run = Cli({"info", "-p", runner.Path()}, Env({"LANG=zh_CN.UTF-8"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // The places in the windows' order, each once.
  std::vector<std::string> headers;
  std::map<std::string, int> keys;
  for (const std::string& line : lines) {
    if (line.rfind("# ", 0) == 0) headers.push_back(line);
    const std::size_t equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
    // key=value first, so that scripts read the value as before.
    const std::string key = line.substr(0, equals);
    ++keys[key];
    if (key == "port" || key == "firmware") continue;
    const std::string value = line.substr(equals + 1, line.find(' ', equals) - equals - 1);
    EXPECT_FALSE(value.empty()) << line;
    EXPECT_EQ(value.find_first_not_of("-0123456789"), std::string::npos) << line;
  }
  EXPECT_EQ(headers,
            (std::vector<std::string>{"# 主窗口", "# 调机界面", "# 高级界面", "# 窗口中不显示"}));
  // Every setting but the condition, once; the port and firmware first.
  EXPECT_EQ(keys.size(), kImageSize - 1 + 2);
  for (const auto& [key, count] : keys) EXPECT_EQ(count, 1) << key;
  EXPECT_EQ(keys.count("Condition"), 0u);
  EXPECT_EQ(lines[0].rfind("port=", 0), 0u);
  EXPECT_EQ(lines[1], "firmware=V4.00");
  // The window's name of a setting beside it; none for a reserved byte.
  auto line = [&](const std::string& key) {
    for (const std::string& l : lines) {
      if (l.rfind(key + "=", 0) == 0) return l;
    }
    return std::string();
  };
  EXPECT_TRUE(Has(line("RollGainP"), "RollGainP=66 ")) << line("RollGainP");
  EXPECT_TRUE(Has(line("RollGainP"), "# 滚转感度P")) << line("RollGainP");
  EXPECT_TRUE(Has(line("RollAgility"), "# 滚转 敏捷性")) << line("RollAgility");
  EXPECT_TRUE(Has(line("ServoAdjustCH2"), "# 舵机微调 CH2")) << line("ServoAdjustCH2");
  EXPECT_FALSE(Has(line("Reserved4"), "#")) << line("Reserved4");
  // The main window's settings come before the wizard's.
  EXPECT_LT(run.out.find("RollAgility="), run.out.find("ReceiverType="));
  EXPECT_LT(run.out.find("ReceiverType="), run.out.find("RollGainP="));

  const CliRun english = Cli({"info", "-p", runner.Path()}, Env({"LANG=en_US.UTF-8"}));
  EXPECT_TRUE(Has(english.out, "# Advanced settings\n")) << english.out;
  EXPECT_TRUE(Has(english.out, "# Roll gain P\n")) << english.out;

  const CliRun json = Cli({"info", "-p", runner.Path(), "--json"}, Env({"LANG=C"}));
  EXPECT_EQ(Lines(json.out).size(), 1u);
  EXPECT_TRUE(Has(json.out, "\"settings\":{\"ServoAdjustCH1\":")) << json.out;
  EXPECT_TRUE(Has(json.out, "\"RollGainP\":66")) << json.out;
  EXPECT_TRUE(Has(json.out, "\"labels\":{")) << json.out;
  EXPECT_TRUE(Has(json.out, "\"RollGainP\":\"滚转感度P\"")) << json.out;
}

TEST_F(CliWords, DiffSaysWhatSendingWouldChangeAndItsExitCodeTellsScripts) {
  const std::string same = File("same.ini", true, "RollGainP", 66);
  const std::string other = File("other.ini", true, "RollGainP", 77);
  struct Case {
    std::string file;
    std::vector<std::string> options;
    int status;
    const char* says;
  } cases[] = {
      {same, {}, 0, "不会改变VELM中的任何设置"},
      {same, {"--exit-code"}, 0, "不会改变VELM中的任何设置"},
      {other, {}, 0, "将更改VELM中的1项设置"},
      {other, {"--exit-code"}, 1, "将更改VELM中的1项设置"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"diff", "-p", runner.Path(), c.file};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(c.file + (c.options.empty() ? "" : " --exit-code"));
    const CliRun run = Cli(args, Env({"LANG=C"}));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_TRUE(Has(run.out, c.says)) << run.out;
    // A diff never sends: it does not say it sent nothing.
    EXPECT_FALSE(Has(run.out, "没有发送")) << run.out;
  }
  const CliRun english = Cli({"diff", "-p", runner.Path(), other}, Env({"LANG=en_GB.UTF-8"}));
  EXPECT_TRUE(Has(english.out, "would change 1 setting on VELM")) << english.out;
  EXPECT_EQ(Lines(english.out).back(), "RollGainP: 66 -> 77         # Roll gain P");
  // --exit-code is the diff's alone.
  const CliRun misuse = Cli({"info", "-p", runner.Path(), "--exit-code"}, Env({"LANG=C"}));
  EXPECT_EQ(misuse.status, 2);
  EXPECT_TRUE(Has(misuse.err, "--exit-code does not go with info")) << misuse.err;
}

TEST_F(CliWords, ARestoreSaysWhetherABackupOrSettingsCameBack) {
  struct Case {
    bool backup;
    const char* lang;
    const char* says;
    const char* never;
  } cases[] = {
      {true, "LANG=C", "备份已恢复！", "设置已恢复"},
      {false, "LANG=C", "设置已恢复！", "备份已恢复"},
      {false, "LANG=en_US.UTF-8", "Settings restored!", "Backup restored"},
  };
  int value = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.backup ? "backup " : "settings ") + c.lang);
    const std::string file = File("restore.ini", c.backup, "RollGainP", ++value);
    const CliRun run = Cli({"restore", "-p", runner.Path(), file, "--yes"}, Env({c.lang}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, c.says)) << run.out;
    EXPECT_FALSE(Has(run.out, c.never)) << run.out;
    SettingsImage unit;
    runner.With([&](sim::SimUnit& u) { unit = u.Image(); });
    EXPECT_EQ(unit[RollGainP], value);
  }
}

}  // namespace
}  // namespace velm::test
