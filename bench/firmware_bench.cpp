// A 64 KiB firmware image from the real main window to velm-sim:
//  1. paced to 9600-baud wire time, from "开始升级" to the verdict that
//     comes only once the loader has acknowledged the end: throughput as a
//     share of the wire limit (133 bytes out and 1 byte back per packet,
//     the end and its answer), and the tool's CPU time;
//  2. the same with one block in a hundred refused once by the loader (it
//     goes again): throughput as a share of the same wire limit;
//  3. unpaced over a pseudo-terminal, against sx of lrzsz sending the same
//     file to the same simulated receiver.
// Every upgrade has to end with the tool's "done" and the simulated unit
// holding the very image sent; otherwise the benchmark says which did not
// and fails.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/error_texts.h"
#include "link/firmware_upgrade.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "support/recording_message_service.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_firmware VELM_SIM [KIB] [--no-paced]\n"
    "Upgrades velm-sim (the program VELM_SIM) with a KIB KiB image (64) from the main\n"
    "window (offscreen): held to 9600-baud wire time, then the same with every 100th\n"
    "block refused once, then unpaced over a pseudo-terminal in seven rounds against sx\n"
    "of lrzsz. --no-paced leaves out the two paced runs. Fails when an upgrade does not\n"
    "end with the whole image at the unit.\n";

// velm-sim in a process of its own, writing each image it receives to
// `imageOut`; its first line is the line's path. It ends with the benchmark
// however that ends.
struct Sim {
  pid_t pid = -1;
  std::string path;
  std::string imageOut;
  Sim(const char* program, std::vector<std::string> args, const QString& received)
      : imageOut(received.toStdString()) {
    QFile::remove(received);
    args.push_back("--firmware-out");
    args.push_back(imageOut);
    int out[2];
    if (pipe(out) != 0) return;
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(127);
      dup2(out[1], 1);
      close(out[0]);
      std::vector<char*> argv{const_cast<char*>(program)};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(program, argv.data());
      _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[256] = {};
    if (fgets(line, sizeof line, f)) path = line;
    std::fclose(f);
    while (!path.empty() && path.back() == '\n') path.pop_back();
  }
  // Whether the unit received `image` whole. velm-sim writes what it
  // received a moment after the transfer ends: waited for, up to 30 s;
  // otherwise what it holds is said.
  bool Holds(const QByteArray& image) const {
    QElapsedTimer t;
    t.start();
    QByteArray held;
    bool written = false;
    for (;;) {
      QFile f(QString::fromStdString(imageOut));
      written = f.open(QIODevice::ReadOnly);
      if (written && (held = f.readAll()) == image) return true;
      if (t.elapsed() > 30000) break;
      QThread::msleep(20);
    }
    std::fprintf(stderr, "after 30 s velm-sim (pid %d) %s\n", static_cast<int>(pid),
                 written ? (std::to_string(held.size()) + " bytes, not the image sent").c_str()
                         : "had written no image");
    return false;
  }
  ~Sim() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

struct Run {
  double ms = 0;
  double cpuMs = 0;
  QString message;
  bool done = false;  // the tool said the upgrade is complete
};

// Says what failed, for a run that did not bring the image to the unit.
bool Upgraded(const char* what, const Run& run, const Sim& sim, const QByteArray& image) {
  if (!run.done) {
    std::fprintf(stderr, "%s: the upgrade did not succeed; the tool said \"%s\"\n", what,
                 run.message.isEmpty() ? "nothing within 10 minutes"
                                       : run.message.toStdString().c_str());
    return false;
  }
  if (!sim.Holds(image)) {
    std::fprintf(stderr, "%s: the tool said it was done, but the unit does not hold the image\n",
                 what);
    return false;
  }
  return true;
}

Run UpgradeWithTheTool(const std::string& line, const QString& file) {
  using namespace velm;
  auto recorder = std::make_unique<RecordingMessageService>();
  RecordingMessageService* messages = recorder.get();
  AppContext context(std::move(recorder));
  MainWindow frame(context);
  auto* view = new MainForm(context, &frame);
  view->SetPortSource([&] { return std::vector<std::string>{line}; });
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  QApplication::processEvents();
  messages->fileAnswers.push_back(file);
  messages->answers.push_back(true);  // the question before the upgrade
  view->Form().ItemAs<QPushButton>(kIdFirmwareOpen)->click();

  Run run;
  const double cpu = velm::bench::CpuMs();
  QElapsedTimer t;
  t.start();
  view->Form().ItemAs<QPushButton>(kIdFirmwareStart)->click();
  while (messages->messages.empty() && t.elapsed() < 600000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  run.ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
  run.cpuMs = velm::bench::CpuMs() - cpu;
  if (!messages->messages.empty()) run.message = messages->messages.back().text;
  // Done is the one ending said with the information icon.
  run.done = !messages->messages.empty() &&
             messages->messages.back().icon == velm::MessageService::Icon::kInformation &&
             run.message.startsWith(QString::fromUtf8("固件更新完成！"));
  frame.close();
  return run;
}

// sx's time, or a negative value when it failed.
double UpgradeWithSx(const std::string& line, const QString& file) {
  QElapsedTimer t;
  t.start();
  const std::string command = "sx -q '" + file.toStdString() + "' <" + line + " >" + line + " 2>/dev/null";
  const int rc = std::system(command.c_str());
  if (rc != 0) {
    std::fprintf(stderr, "sx ended with %d\n", rc);
    return -1;
  }
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (velm::bench::AnswerHelp(argc, argv, kUsage)) return 0;
  const char* simProgram = nullptr;
  int kib = 64;
  bool paced = true;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-paced") == 0) {
      paced = false;
    } else if (argv[i][0] == '-') {
      return velm::bench::BadUsage((std::string("unknown option ") + argv[i]).c_str(), kUsage);
    } else if (positional == 0) {
      simProgram = argv[i];
      ++positional;
    } else if (positional == 1) {
      kib = velm::bench::PositiveNumber(argv[i]);
      if (kib == 0 || kib > 1024) return velm::bench::BadUsage("KIB is 1 to 1024", kUsage);
      ++positional;
    } else {
      return velm::bench::BadUsage("too many arguments", kUsage);
    }
  }
  if (!simProgram) return velm::bench::BadUsage("VELM_SIM is missing", kUsage);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);

  // The image and what the unit received, in a folder of this run's own.
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "no scratch folder: %s\n", dir.errorString().toStdString().c_str());
    return 1;
  }
  const QString file = dir.filePath("image.bin");
  const QString received = dir.filePath("received.bin");
  QFile f(file);
  QByteArray bytes(kib * 1024, 0);
  for (int i = 0; i < kib * 1024; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
    std::fprintf(stderr, "cannot write %s\n", file.toStdString().c_str());
    return 1;
  }
  f.close();
  const int packets = (kib * 1024 + 127) / 128;

  if (paced) {
    Sim sim(simProgram, {"--pace", "9600"}, received);
    const Run run = UpgradeWithTheTool(sim.path, file);
    if (!Upgraded("paced", run, sim, bytes)) return 1;
    const double wireMs = velm::WireTimeMs(static_cast<std::size_t>(kib) * 1024, 9600);
    std::printf("paced 9600 baud, %d KiB (%d packets): %.1f s, wire limit %.1f s, "
                "throughput %.3f of the limit; tool CPU %.2f s = %.2f %% of one core (%s)\n",
                kib, packets, run.ms / 1000, wireMs / 1000, wireMs / run.ms, run.cpuMs / 1000,
                100.0 * run.cpuMs / run.ms, run.message.toStdString().c_str());
    Sim refusing(simProgram, {"--pace", "9600", "--nak-once-every", "100"}, received);
    const Run again = UpgradeWithTheTool(refusing.path, file);
    if (!Upgraded("paced, blocks refused", again, refusing, bytes)) return 1;
    std::printf("paced 9600 baud, every 100th block refused once (%d refusals): %.1f s, "
                "throughput %.3f of the wire limit (%s)\n",
                packets / 100, again.ms / 1000, wireMs / again.ms,
                again.message.toStdString().c_str());
  }
  {
    // Alternating rounds, so neither side gets the warmer machine.
    std::vector<double> tool, sx;
    QString message;
    for (int round = 0; round < 7; ++round) {
      Sim sim(simProgram, {}, received);
      const Run run = UpgradeWithTheTool(sim.path, file);
      if (!Upgraded("unpaced", run, sim, bytes)) return 1;
      tool.push_back(run.ms);
      message = run.message;
      Sim plain(simProgram, {"--loader", "--announce", "100"}, received);
      const double sxMs = UpgradeWithSx(plain.path, file);
      if (sxMs < 0 || !plain.Holds(bytes)) {
        std::fprintf(stderr, "unpaced: sx did not bring the image to the unit\n");
        return 1;
      }
      sx.push_back(sxMs);
    }
    std::sort(tool.begin(), tool.end());
    std::sort(sx.begin(), sx.end());
    const double t = tool[tool.size() / 2], x = sx[sx.size() / 2];
    std::printf("unpaced pty, %d KiB, median of %zu: tool %.1f ms (%s), sx %.1f ms, tool/sx %.2f\n",
                kib, tool.size(), t, message.toStdString().c_str(), x, t / x);
  }
  return 0;
}
