// A 64 KiB firmware image from the real main window to velm-sim:
//  1. paced to 9600-baud wire time, from "开始升级" to the verdict that
//     comes only once the loader has acknowledged the end: throughput as a
//     share of the wire limit (133 bytes out and 1 byte back per packet,
//     the end and its answer), and the tool's CPU time;
//  2. the same with one block in a hundred refused once by the loader (it
//     goes again): throughput as a share of the same wire limit;
//  3. unpaced over a pseudo-terminal, against sx of lrzsz sending the same
//     file to the same simulated receiver.
// Usage: bench_firmware VELM_SIM [KIB] [--no-paced]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "link/firmware_upgrade.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "support/recording_message_service.h"

namespace {

// velm-sim in a process of its own; its first line is the line's path.
struct Sim {
  pid_t pid = -1;
  std::string path;
  Sim(const char* program, std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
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
    while (!path.empty() && path.back() == '\n') path.pop_back();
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
};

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
  frame.close();
  return run;
}

double UpgradeWithSx(const std::string& line, const QString& file) {
  QElapsedTimer t;
  t.start();
  const std::string command = "sx -q '" + file.toStdString() + "' <" + line + " >" + line + " 2>/dev/null";
  const int rc = std::system(command.c_str());
  if (rc != 0) std::fprintf(stderr, "sx ended with %d\n", rc);
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_firmware VELM_SIM [KIB] [--no-paced]\n");
    return 2;
  }
  const char* simProgram = argv[1];
  const int kib = argc > 2 ? std::atoi(argv[2]) : 64;
  const bool paced = !(argc > 3 && std::strcmp(argv[3], "--no-paced") == 0);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);

  QTemporaryDir dir;
  const QString file = dir.filePath("image.bin");
  QFile f(file);
  f.open(QIODevice::WriteOnly);
  QByteArray bytes(kib * 1024, 0);
  for (int i = 0; i < kib * 1024; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  f.write(bytes);
  f.close();
  const int packets = (kib * 1024 + 127) / 128;

  if (paced) {
    Sim sim(simProgram, {"--pace", "9600"});
    const Run run = UpgradeWithTheTool(sim.path, file);
    const double wireMs = velm::WireTimeMs(static_cast<std::size_t>(kib) * 1024, 9600);
    std::printf("paced 9600 baud, %d KiB (%d packets): %.1f s, wire limit %.1f s, "
                "throughput %.3f of the limit; tool CPU %.2f s = %.2f %% of one core (%s)\n",
                kib, packets, run.ms / 1000, wireMs / 1000, wireMs / run.ms, run.cpuMs / 1000,
                100.0 * run.cpuMs / run.ms, run.message.toStdString().c_str());
    Sim refusing(simProgram, {"--pace", "9600", "--nak-once-every", "100"});
    const Run again = UpgradeWithTheTool(refusing.path, file);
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
      Sim sim(simProgram, {});
      const Run run = UpgradeWithTheTool(sim.path, file);
      tool.push_back(run.ms);
      message = run.message;
      Sim plain(simProgram, {"--loader", "--announce", "100"});
      sx.push_back(UpgradeWithSx(plain.path, file));
    }
    std::sort(tool.begin(), tool.end());
    std::sort(sx.begin(), sx.end());
    const double t = tool[tool.size() / 2], x = sx[sx.size() / 2];
    std::printf("unpaced pty, %d KiB, median of %zu: tool %.1f ms (%s), sx %.1f ms, tool/sx %.2f\n",
                kib, tool.size(), t, message.toStdString().c_str(), x, t / x);
  }
  return 0;
}
