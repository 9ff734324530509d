// velm and velm-sim as a pilot starts them: their command lines, the link
// log, and what a run leaves in the user's configuration.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/command_line.h"
#include "app/link_log.h"
#include "support/child_process.h"

namespace velm::test {
namespace {

struct ProcessRun {
  int status = -1;
  QString out, err;
};

// How long a run may take before the test gives up on it: a start of the
// window takes a second or two, under the sanitizers on a busy machine ten
// times that; the ceiling is for a machine ten times slower still.
constexpr int kRunCeilingMs = 120000;

// Runs `program` with `arguments`, with the environment changed by `env`,
// until it ends. One that has not ended by the ceiling is killed, with
// status -1 and its error output saying so.
ProcessRun Start(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  ProcessRun run;
  if (!p.waitForFinished(kRunCeilingMs)) {
    p.kill();
    p.waitForFinished();
    run.err = QStringLiteral("%1 %2: did not end within %3 s (%4)")
                  .arg(program, arguments.join(' '))
                  .arg(kRunCeilingMs / 1000)
                  .arg(p.errorString());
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
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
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

TEST(CommandLine, LanguageFromOptionThenChoiceThenLocale) {
  constexpr LocaleLanguage zh = LocaleLanguage::kChinese;
  constexpr LocaleLanguage en = LocaleLanguage::kEnglish;
  struct Case {
    const char* option;
    const char* remembered;
    LocaleLanguage locale;
    const char* chosen;
  } cases[] = {
      {"", "", zh, "zh"},   {"", "", en, "en"},   {"en", "", zh, "en"}, {"zh", "en", en, "zh"},
      {"", "zh", en, "zh"}, {"", "en", zh, "en"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.option, c.remembered, c.locale), c.chosen)
        << c.option << "/" << c.remembered << "/" << static_cast<int>(c.locale);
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
                        env);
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
  EXPECT_EQ(kept.value("window/chosenLanguage").toString(), "en");
  EXPECT_TRUE(kept.value("link/port").toString().startsWith("/dev/pts/"));
  EXPECT_TRUE(kept.contains("window/pos"));
  EXPECT_EQ(kept.allKeys().size(), 3) << kept.allKeys().join(' ').toStdString();
}

// The whole content of a file, or its kind when it is none.
QByteArray Snapshot(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) return "folder";
  if (!info.isFile()) return info.exists() ? "special" : "absent";
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
}

TEST(DamagedConfiguration, TheWindowStartsAndNothingIsWrittenOverIt) {
  struct Case {
    const char* name;
    std::function<void(const QString& folder, const QString& file)> make;
    bool leftAlone;  // the file must be as it was (else: what is kept is sane)
  };
  auto text = [](QByteArray bytes) {
    return [bytes](const QString&, const QString& file) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    };
  };
  QByteArray manyKeys = "[many]\n";
  for (int k = 0; k < 200000; ++k) manyKeys += "key" + QByteArray::number(k) + "=value\n";
  QByteArray noise(4096, '\0');
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) & 0xFF);
  const Case cases[] = {
      {"position at the largest int", text("[window]\npos=@Point(2147483647 2147483647)\n"), false},
      {"position far to the right", text("[window]\npos=@Point(2147483000 300)\n"), false},
      {"position at the smallest int", text("[window]\npos=@Point(-2147483648 -2147483648)\n"),
       false},
      {"a language and a port that are none",
       text("[window]\nlanguage=klingon\n[link]\nport=\"\\x1b[2J\"\n"), false},
      {"a FIFO", [](const QString&, const QString& file) {
         ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
       }, true},
      {"a folder", [](const QString&, const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); },
       true},
      {"200 000 keys", text(manyKeys), true},
      {"random bytes", text(noise), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.path() + "/config/VELM";
    const QString file = folder + "/velm.conf";
    ASSERT_TRUE(QDir().mkpath(folder));
    c.make(folder, file);
    const QByteArray before = Snapshot(file);
    QProcessEnvironment env = Isolated(home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer clock;
    clock.start();
    const ProcessRun run = Start(kVelm, {"--startup-probe"}, env);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("shown ")) << run.out.toStdString();
    std::printf("  %s: shown and closed in %lld ms\n", c.name,
                static_cast<long long>(clock.elapsed()));
    if (c.leftAlone) {
      EXPECT_EQ(Snapshot(file), before);
      EXPECT_TRUE(run.err.contains("left alone")) << run.err.toStdString();
      continue;
    }
    // Whatever the run kept is a place on a screen, a language and a port
    // the tool can use, or nothing.
    QSettings kept(file, QSettings::IniFormat);
    if (kept.contains("window/pos")) {
      const QPoint pos = kept.value("window/pos").toPoint();
      for (const int coordinate : {pos.x(), pos.y()}) {
        EXPECT_GT(coordinate, -16384);
        EXPECT_LT(coordinate, 16384);
      }
    }
    const QString language = kept.value("window/chosenLanguage").toString();
    EXPECT_TRUE(language.isEmpty() || language == "zh" || language == "en") << language.toStdString();
  }
}

TEST(LinkLog, OnlyARegularFileIsALogAndNothingBlocks) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString fifo = home.filePath("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(home.filePath("folder")));
  struct Case {
    const char* name;
    QString target;
    const char* says;
  } cases[] = {
      {"a FIFO nobody reads", fifo, "--log-link"},
      {"a device", "/dev/full", "not a regular file"},
      {"a folder", home.filePath("folder"), "--log-link"},
      {"a path that cannot be made", home.filePath("no/such/folder/log"), "No such file"},
  };
  QProcessEnvironment env = Isolated(home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessRun run = Start(kVelm, {"--log-link", c.target, "--startup-probe"}, env);
    EXPECT_EQ(run.status, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
  }
}

TEST(LinkLog, AWriteThatFailsIsSaidOnceAndTheLogStops) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString path = home.filePath("link.log");
  // In a child, whose file-size limit the log soon reaches.
  const int status = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{200, 200};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return kChildSetupFailed;
    LinkLog log;
    int failures = 0;
    log.OnFailure([&](const QString&) { ++failures; });
    QString error;
    if (!log.OpenFile(path, &error)) return 10;
    const std::uint8_t frame[90] = {0x7F, 0x2F};
    for (int i = 0; i < 20; ++i) log.OnTraffic(TrafficDirection::kSent, frame, sizeof frame);
    return failures == 1 ? 0 : 20 + failures;
  });
  if (status == kChildSetupFailed) GTEST_SKIP() << "no file-size limit here";
  EXPECT_EQ(status, 0);
  EXPECT_LE(QFileInfo(path).size(), 200);
}

}  // namespace
}  // namespace velm::test
