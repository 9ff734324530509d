// What the tool spends on the unit's status frames: the CPU of the tool's
// process (the simulated unit runs as a process of its own) while a unit
// writes valid status frames at a fixed rate, whatever the tool asked, with
// the main window, each wizard page and each dialog in front. Then the same
// with nothing arriving, and a normal paced stream (the unit asked for its
// channels at 9600 baud) on the signal monitor.
//
//   bench_flood [--load] [--seconds S] [--rates 10,200,1000,0]
//
// A rate of 0 is as fast as the line takes the frames. --load keeps both
// cores busy with two CPU-bound processes of the benchmark's own.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "support/recording_message_service.h"
#include "wizard/setup_wizard.h"

namespace {

using velm::bench::CpuMs;
using velm::bench::Pump;

// velm-sim in a process of its own, ended with the benchmark.
class SimProcess {
 public:
  bool Start(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(out[1], 1);
      close(out[0]);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(VELM_SIM_PATH));
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(VELM_SIM_PATH, argv.data());
      _exit(127);
    }
    close(out[1]);
    // Its first line is the path of the line.
    char c;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
      pollfd p{out[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      if (read(out[0], &c, 1) != 1) break;
      if (c == '\n') break;
      path_ += c;
    }
    out_ = out[0];
    return !path_.empty();
  }
  ~SimProcess() { Stop(); }
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (out_ >= 0) close(out_);
    out_ = -1;
  }
  const std::string& Path() const { return path_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string path_;
};

// The share of one core the process used over `ms` of the event loop.
double CpuShare(int ms) {
  const double cpu0 = CpuMs();
  QElapsedTimer t;
  t.start();
  Pump(ms);
  return 100.0 * (CpuMs() - cpu0) / static_cast<double>(t.elapsed());
}

std::vector<int> ParseRates(const char* text) {
  std::vector<int> rates;
  for (const char* p = text; *p;) {
    rates.push_back(std::atoi(p));
    while (*p && *p != ',') ++p;
    if (*p == ',') ++p;
  }
  return rates;
}

const char* RateName(int rate, char* buffer, std::size_t size) {
  if (rate == 0) return "unlimited";
  std::snprintf(buffer, size, "%d/s", rate);
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  velm::bench::CpuLoad load;
  int seconds = 3;
  bool monitorOnly = false;
  std::vector<int> rates = {10, 200, 1000, 0};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: bench_flood [--load] [--seconds S] [--rates 10,200,1000,0] "
                  "[--monitor-only]\n"
                  "The CPU share of the tool's process while a simulated unit floods the\n"
                  "line with status frames, per window; a rate of 0 is unlimited.\n");
      return 0;
    }
    if (std::strcmp(argv[i], "--load") == 0) {
      load.Start(2);
    } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--monitor-only") == 0) {
      monitorOnly = true;
    } else if (std::strcmp(argv[i], "--rates") == 0 && i + 1 < argc) {
      rates = ParseRates(argv[++i]);
    }
  }
  QApplication qapp(argc, argv);
  using namespace velm;
  std::printf("%s; %d s a measurement\n",
              load.Running() ? "both cores kept busy by two CPU-bound processes"
                             : "no load of the benchmark's own",
              seconds);

  AppContext context(std::make_unique<RecordingMessageService>());
  context.skin().Start("IDR_MYTYPE1", "MYTYPE");
  MainWindow frame(context);
  auto* view = new MainForm(context, &frame);
  std::string port;
  view->SetPortSource([&] { return std::vector<std::string>{port}; });
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  Pump(200);
  const int ms = seconds * 1000;

  std::printf("nothing arriving, main window, port closed: %.2f %% of a core\n", CpuShare(ms));

  auto connectTo = [&](const std::string& path) {
    port = path;
    view->LinkParts().FillPortList();
    view->Form().ItemAs<QPushButton>(kIdConnect)->click();
    QElapsedTimer t;
    t.start();
    while (!view->LampsGreen() && t.elapsed() < 20000) Pump(10);
    // The connect button's four-second comeback ticks every 20 ms until it
    // is over: not what is measured here.
    Pump(4500);
    return view->LampsGreen();
  };

  {
    SimProcess idle;
    if (!idle.Start({}) || !connectTo(idle.Path())) {
      std::fprintf(stderr, "the simulated unit did not connect\n");
      return 1;
    }
    std::printf("nothing arriving, main window, connected: %.2f %% of a core\n", CpuShare(ms));
    context.unit().Close();
  }

  // A normal paced stream: the signal monitor asks for the channels of a
  // unit held to 9600 baud.
  {
    SimProcess paced;
    if (!paced.Start({"--pace"}) || !connectTo(paced.Path())) {
      std::fprintf(stderr, "the paced simulated unit did not connect\n");
      return 1;
    }
    double share = 0;
    QTimer::singleShot(0, [&] {
      auto* wizard = dynamic_cast<SetupWizard*>(QApplication::activeModalWidget());
      if (!wizard) return;
      wizard->ShowPage(3);
      Pump(1000);
      share = CpuShare(ms);
      wizard->reject();
    });
    view->Form().ItemAs<QPushButton>(kIdWizard)->click();
    std::printf("paced status stream at 9600 baud (about 10 frames a second), signal monitor: "
                "%.2f %% of a core\n",
                share);
    context.unit().Close();
    Pump(200);
  }
  if (monitorOnly) return 0;

  std::printf("\nstatus frames written whatever the tool asks (unpaced), %% of a core:\n");
  std::printf("%-22s", "window");
  char name[32];
  for (int rate : rates) std::printf(" %10s", RateName(rate, name, sizeof name));
  std::printf("\n");
  // Rows: main window, pages 1-13, the two dialogs; columns: the rates.
  constexpr int kRows = 16;
  std::vector<std::vector<double>> table(kRows, std::vector<double>(rates.size(), 0));
  for (std::size_t r = 0; r < rates.size(); ++r) {
    SimProcess flood;
    if (!flood.Start({"--flood", std::to_string(rates[r])}) || !connectTo(flood.Path())) {
      std::fprintf(stderr, "the flooding simulated unit did not connect at %s\n",
                   RateName(rates[r], name, sizeof name));
      return 1;
    }
    table[0][r] = CpuShare(ms);
    QTimer::singleShot(0, [&] {
      auto* wizard = dynamic_cast<SetupWizard*>(QApplication::activeModalWidget());
      if (!wizard) return;
      for (int page = 1; page <= wizard->PageCount(); ++page) {
        wizard->ShowPage(page);
        Pump(200);
        table[static_cast<std::size_t>(page)][r] = CpuShare(ms);
      }
      wizard->reject();
    });
    view->Form().ItemAs<QPushButton>(kIdWizard)->click();
    QTimer::singleShot(0, [&] {
      if (auto* dialog = dynamic_cast<AdvancedDialog*>(QApplication::activeModalWidget())) {
        Pump(200);
        table[14][r] = CpuShare(ms);
        dialog->reject();
      }
    });
    view->Form().ItemAs<QPushButton>(kIdAdvanced)->click();
    {
      AirframeDialog airframe(context, view);
      QTimer::singleShot(0, [&] {
        Pump(200);
        table[15][r] = CpuShare(ms);
        airframe.reject();
      });
      airframe.exec();
    }
    context.unit().Close();
    flood.Stop();
    Pump(200);
  }
  for (int row = 0; row < kRows; ++row) {
    char label[32];
    if (row == 0) {
      std::snprintf(label, sizeof label, "main window");
    } else if (row <= 13) {
      std::snprintf(label, sizeof label, "wizard page %d", row);
    } else {
      std::snprintf(label, sizeof label, row == 14 ? "advanced dialog" : "airframe dialog");
    }
    std::printf("%-22s", label);
    for (double share : table[static_cast<std::size_t>(row)]) std::printf(" %10.2f", share);
    std::printf("\n");
  }
  frame.close();
  return 0;
}
