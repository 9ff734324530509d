// Plugging a unit in while the main window runs: a link to a simulated
// unit's line (held to 9600-baud wire time) appearing in a folder named by
// VELM_PORTS, timed until the port list shows it and until auto-connect has
// the link up, against the connection's critical path on the wire. Then the
// CPU time of the tool with nothing plugged in and the port watch on.

#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "connect_wire.h"
#include "controls/drop_down_combo.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "sim/sim_runner.h"
#include "support/recording_message_service.h"
#include "support/temp_folder.h"

namespace {

using velm::bench::Pump;
using velm::bench::PumpUntil;

constexpr const char* kUsage =
    "usage: bench_plug [ROUNDS] [IDLE_SECONDS]\n"
    "Plugs a simulated unit (9600-baud wire time) in ROUNDS times (5) while the main\n"
    "window runs (offscreen) with auto-connect on: the median time until the port list\n"
    "shows it and until the link is up, against the connection's critical path on the\n"
    "wire. Then the CPU time of the idle tool, nothing plugged in, over IDLE_SECONDS (60).\n";

}  // namespace

int main(int argc, char** argv) {
  if (velm::bench::AnswerHelp(argc, argv, kUsage)) return 0;
  if (argc > 3) return velm::bench::BadUsage("too many arguments", kUsage);
  const int rounds = argc > 1 ? velm::bench::PositiveNumber(argv[1]) : 5;
  const int idleSeconds = argc > 2 ? velm::bench::PositiveNumber(argv[2]) : 60;
  if (rounds == 0 || idleSeconds == 0) {
    return velm::bench::BadUsage("ROUNDS and IDLE_SECONDS are whole numbers from 1", kUsage);
  }
  namespace fs = std::filesystem;
  velm::test::TempFolder folder;
  const std::string link = folder / "velm-unit";
  setenv("VELM_PORTS", link.c_str(), 1);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  using namespace velm;

  velm::sim::SimRunner unit;
  velm::sim::RunnerConfig config;
  config.paceBaud = 9600;
  if (!unit.Start(config)) return 1;

  AppContext context(std::make_unique<RecordingMessageService>());
  MainWindow frame(context);
  auto* view = new MainForm(context, &frame);
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  Pump(50);
  auto listed = [&] { return view->Controls().ports->findData(QString::fromStdString(link)) >= 0; };

  const double wireMs = velm::bench::ConnectCriticalPath().Ms(9600);
  std::vector<double> listMs, upMs;
  for (int r = 0; r < rounds; ++r) {
    QElapsedTimer t;
    t.start();
    fs::create_symlink(unit.Path(), link);
    if (!PumpUntil(listed)) {
      std::fprintf(stderr, "round %d: not listed within 30 s\n", r + 1);
      return 1;
    }
    listMs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    if (!PumpUntil([&] { return view->LampsGreen(); })) {
      std::fprintf(stderr, "round %d: not connected within 30 s\n", r + 1);
      return 1;
    }
    upMs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    Pump(300);  // the last query goes out, the line falls quiet
    // Let go and pulled out, for the next round.
    view->Form().ItemAs<QPushButton>(kIdConnect)->click();
    fs::remove(link);
    if (!PumpUntil([&] { return !listed(); })) return 1;
    Pump(300);
  }
  std::sort(listMs.begin(), listMs.end());
  std::sort(upMs.begin(), upMs.end());
  std::printf("plug to listed, %d rounds: median %.1f ms, worst %.1f ms\n", rounds,
              listMs[listMs.size() / 2], listMs.back());
  std::printf("plug to connected (auto-connect, paced 9600 baud): median %.1f ms, worst %.1f ms; "
              "wire minimum %.1f ms; beyond the wire %.1f ms\n",
              upMs[upMs.size() / 2], upMs.back(), wireMs, upMs[upMs.size() / 2] - wireMs);

  unit.Stop();
  Pump(500);
  const double cpu = velm::bench::CpuMs();
  Pump(idleSeconds * 1000);
  const double idle = velm::bench::CpuMs() - cpu;
  std::printf("idle, nothing plugged, port watch on: %.2f ms CPU over %d s (%.3f %%)\n", idle,
              idleSeconds, idle / (idleSeconds * 10.0));
  frame.close();
  unsetenv("VELM_PORTS");
  return 0;
}
