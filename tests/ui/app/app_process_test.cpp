// velm and velm-sim as a pilot starts them: their command lines, the link
// log, and what a run leaves in the user's configuration.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "app/command_line.h"

namespace velm::test {
namespace {

struct ProcessRun {
  int status = -1;
  QString out, err;
};

// Runs `program` with `arguments`, with the environment changed by `env`.
ProcessRun Start(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
          int timeoutMs = 30000) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  ProcessRun run;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    return run;
  }
  run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(p.readAllStandardError());
  return run;
}

// An environment without a desktop and with a configuration folder of the
// test's own, so nothing reaches the user's.
QProcessEnvironment Isolated(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", home + "/config");
  env.insert("HOME", home);
  env.remove("LANGUAGE");
  return env;
}

const QString kVelm = QStringLiteral(VELM_APP_PATH);
const QString kSim = QStringLiteral(VELM_SIM_PATH);

TEST(CommandLine, HelpVersionAndErrorsNeedNoDesktop) {
  QTemporaryDir home;
  QProcessEnvironment env = Isolated(home.path());
  env.remove("QT_QPA_PLATFORM");
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  struct Case {
    QStringList args;
    int status;
    const char* says;  // in the output (standard output when 0, else error)
  } cases[] = {
      {{"--help"}, 0, "--log-link <FILE>"},
      {{"-h"}, 0, "--lang <zh|en>"},
      {{"--version"}, 0, "velm 4.0.0 (built 2"},
      {{"-V"}, 0, "velm 4.0.0"},
      {{"--bogus"}, 2, "Unknown option 'bogus'"},
      {{"--lang", "de"}, 2, "zh or en, not \"de\""},
      {{"--grab-connected"}, 2, "goes with --grab"},
      {{"/dev/ttyUSB0", "/dev/ttyUSB1"}, 2, "one port at most"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ProcessRun run = Start(kVelm, c.args, env);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE((c.status == 0 ? run.out : run.err).contains(QString::fromUtf8(c.says)))
        << run.out.toStdString() << run.err.toStdString();
  }
  // The hooks of the build and the tests are left out of the help.
  const QString help = Start(kVelm, {"--help"}, env).out;
  for (const char* hook : {"--grab", "--startup-probe"}) {
    EXPECT_FALSE(help.contains(QLatin1String(hook))) << hook;
  }
  // The simulator's --version N is the unit's firmware version; -V and a
  // lone --version are its own.
  for (const QStringList& args : {QStringList{"-V"}, QStringList{"--version"}}) {
    const ProcessRun sim = Start(kSim, args, env);
    EXPECT_EQ(sim.status, 0);
    EXPECT_EQ(sim.out, "velm-sim 4.0.0\n");
  }
  const ProcessRun simHelp = Start(kSim, {"--help"}, env);
  EXPECT_EQ(simHelp.status, 0);
  EXPECT_TRUE(simHelp.out.contains("--version N")) << simHelp.out.toStdString();
  EXPECT_EQ(Start(kSim, {"--bogus"}, env).status, 2);
}

TEST(CommandLine, QtsOwnOptionsAndAPortPassThrough) {
  CommandLine line;
  const CommandLineOutcome outcome = ParseCommandLine(
      {"velm", "-style", "fusion", "-platform=offscreen", "--demo", "-reverse", "--lang", "en",
       "/dev/ttyUSB3"},
      line);
  EXPECT_TRUE(outcome.run) << outcome.text.toStdString();
  EXPECT_TRUE(line.app.demo);
  EXPECT_EQ(line.language, "en");
  EXPECT_EQ(line.port, "/dev/ttyUSB3");
  // The hidden hooks still work.
  CommandLine hooked;
  EXPECT_TRUE(ParseCommandLine({"velm", "--grab", "w.png", "--grab-connected", "--startup-probe"},
                               hooked)
                  .run);
  EXPECT_EQ(hooked.grabPath, "w.png");
  EXPECT_TRUE(hooked.grabConnected);
  EXPECT_TRUE(hooked.startupProbe);
  // After "--" even a name that looks like an option is the port.
  CommandLine dashed;
  EXPECT_TRUE(ParseCommandLine({"velm", "--", "-odd-port"}, dashed).run);
  EXPECT_EQ(dashed.port, "-odd-port");
}

TEST(CommandLine, LanguageFromOptionThenEnvironmentThenMemory) {
  struct Case {
    const char* option;
    const char* env;
    const char* remembered;
    const char* chosen;
  } cases[] = {
      {"", "", "", "zh"},          {"en", "", "", "en"},
      {"zh", "en_GB:en", "en", "zh"}, {"", "en_GB:en", "", "en"},
      {"", "en", "zh", "en"},      {"", "zh_CN:en", "en", "zh"},
      {"", "de_DE:de", "en", "en"}, {"", "de_DE:de", "", "zh"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.option, c.env, c.remembered), c.chosen)
        << c.option << "/" << c.env << "/" << c.remembered;
  }
}

TEST(LinkLog, ARunWithTheDemoUnitLogsFramesBothWaysAndRemembersItsState) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment env = Isolated(home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("VELM_PORTS", "");
  const QString log = home.filePath("link.log");
  const ProcessRun run = Start(kVelm,
                        {"--demo", "--lang", "en", "--grab", home.filePath("w.png"),
                         "--grab-connected", "--log-link", log},
                        env, 60000);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("# velm 4.0.0 link log"));
  // "2026-12-13 20:40:01.123 TX 90 7F 2F ..."
  const QRegularExpression sent(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} TX 90 7F 2F( [0-9A-F]{2}){88}$)");
  const QRegularExpression received(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} RX \d+( [0-9A-F]{2})+$)");
  int tx = 0, rx = 0;
  for (const QString& l : lines.mid(1)) {
    if (sent.match(l).hasMatch()) ++tx;
    else if (received.match(l).hasMatch()) ++rx;
    else ADD_FAILURE() << "not a log line: " << l.toStdString();
  }
  EXPECT_GE(tx, 2);  // the query, then the status request
  EXPECT_GE(rx, 2);
  EXPECT_TRUE(lines.join('\n').contains(" 7E 0E")) << "a whole frame came back";

  // What the run left for the next one: the language, the port it
  // connected to and where the window stood; nothing else.
  QSettings kept(home.path() + "/config/VELM/velm.conf", QSettings::IniFormat);
  EXPECT_EQ(kept.value("window/language").toString(), "en");
  EXPECT_TRUE(kept.value("link/port").toString().startsWith("/dev/pts/"));
  EXPECT_TRUE(kept.contains("window/pos"));
  EXPECT_EQ(kept.allKeys().size(), 3) << kept.allKeys().join(' ').toStdString();
}

}  // namespace
}  // namespace velm::test
