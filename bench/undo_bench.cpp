// "撤销" (undo) after "全部重置" (reset all) in the main window: from the
// press until the unit has reported back the settings from before (the
// verified transfer's verdict, with the backup it makes first), against a
// simulated unit held to 9600-baud wire time, set against the wire time of
// the frames it needs: the settings frame, the query and the unit's
// answer, 90 bytes each.
//
//   bench_undo [--load] [ROUNDS]
//
// --load keeps both cores busy with two CPU-bound processes.
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "sim/sim_runner.h"
#include "support/recording_message_service.h"

namespace {

using velm::bench::Ms;
using velm::bench::Pump;
using velm::bench::PumpUntil;
using velm::bench::Clock;

constexpr const char* kUsage =
    "usage: bench_undo [--load] [ROUNDS]\n"
    "The time from a press of \"撤销\" (undo) after \"全部重置\" (reset all) until the unit\n"
    "has reported back the settings from before, ROUNDS times (10), against the simulated\n"
    "unit held to 9600 baud, and its ratio to the wire time of the frames it needs.\n"
    "--load keeps both cores busy with two CPU-bound processes.\n";

}  // namespace

int main(int argc, char** argv) {
  if (velm::bench::AnswerHelp(argc, argv, kUsage)) return 0;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  velm::bench::CpuLoad load;
  int rounds = 10;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--load") == 0) {
      load.Start(2);
    } else {
      rounds = velm::bench::PositiveNumber(argv[i]);
      if (rounds == 0) {
        return velm::bench::BadUsage((std::string("not a number of rounds: ") + argv[i]).c_str(),
                                     kUsage);
      }
    }
  }
  QApplication qapp(argc, argv);
  using namespace velm;
  std::printf("%s\n", load.Running() ? "both cores kept busy by two CPU-bound processes"
                                     : "no load of the benchmark's own");

  sim::SimRunner unit;
  sim::RunnerConfig config;
  config.paceBaud = 9600;
  if (!unit.Start(config)) return 1;
  QTemporaryDir dir;
  AppContext context(std::make_unique<RecordingMessageService>());
  context.setBackups(BackupStore((dir.path() + QStringLiteral("/backups")).toStdString()));
  context.skin().Start("IDR_MYTYPE1", "MYTYPE");
  MainWindow frame(context);
  auto* view = new MainForm(context, &frame);
  view->SetPortSource([&] { return std::vector<std::string>{unit.Path()}; });
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  Pump(50);
  view->Form().ItemAs<QPushButton>(kIdConnect)->click();
  if (!PumpUntil([&] { return view->LampsGreen(); })) {
    std::fprintf(stderr, "the simulated unit did not connect\n");
    return 1;
  }
  Pump(300);  // the connection's last answer

  const double wireMs = 3 * 90 * 10 * 1000.0 / 9600.0;
  std::vector<double> ms;
  int undone = 0;
  for (int r = 0; r < rounds; ++r) {
    // Settings of the pilot's own, then "全部重置", whose backup holds them.
    SettingsStore& settings = context.unit().Settings();
    settings.Ask(RollGainP, static_cast<std::int8_t>(60 + r));
    settings.Ask(PitchAgility, static_cast<std::int8_t>(45 + r % 5));
    context.unit().SendSettings();
    if (!PumpUntil([&] { return !settings.AnySent() && !settings.AnyUnsent(); })) {
      std::fprintf(stderr, "round %d: the unit did not take the settings\n", r);
      return 1;
    }
    const SettingsImage before = settings.Reported();
    view->Form().ItemAs<QPushButton>(kIdResetAll)->click();
    if (!PumpUntil([&] { return !view->Transfers().Running() && frame.UndoButton()->isVisible(); })) {
      std::fprintf(stderr, "round %d: no undo offered after the reset\n", r);
      return 1;
    }
    Pump(150);  // nothing else on the line before the press
    const Clock::time_point pressed = Clock::now();
    frame.UndoButton()->click();
    const bool done = PumpUntil([&] {
      return !view->Transfers().Running() && settings.Reported()[RollGainP] == before[RollGainP] &&
             settings.Reported()[PitchAgility] == before[PitchAgility];
    });
    if (done) {
      ms.push_back(Ms(Clock::now() - pressed));
      ++undone;
    }
    Pump(150);
  }
  if (ms.empty()) {
    std::fprintf(stderr, "no undo was verified\n");
    return 1;
  }
  std::printf("undo after reset all, paced 9600 baud, %d rounds, %d verified: press to the unit "
              "holding the settings from before median %.1f ms, p99 %.1f ms, worst %.1f ms; wire "
              "time of its frames %.1f ms (median %.2fx)\n",
              rounds, undone, bench::Percentile(ms, 0.5), bench::Percentile(ms, 0.99),
              bench::Percentile(ms, 1.0), wireMs, bench::Percentile(ms, 0.5) / wireMs);
  frame.close();
  return undone == rounds ? 0 : 1;
}
