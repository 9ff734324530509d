// What the backup adds to "全部重置" and "上传配置文件": the time from the
// press (for the upload, from the pilot's "上传" in the comparison) to the
// first byte of the action on the line, with backups kept and without,
// against the simulated unit. Backups and none alternate press by press, so
// neither gets the warmer machine; the folder fills past the hundred kept,
// so pruning is in the figures.
//
//   bench_backup [--load] [PRESSES]
//
// --load keeps both cores busy with two CPU-bound processes.
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "link/traffic_tap.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "sim/sim_runner.h"
#include "support/recording_message_service.h"

namespace {

using velm::bench::Ms;
using velm::bench::Pump;
using velm::bench::PumpUntil;
using velm::bench::Clock;

// The time of the first byte written after Arm.
class FirstByte : public velm::TrafficTap {
 public:
  void Arm() { at = {}; }
  void OnTraffic(velm::TrafficDirection direction, const std::uint8_t*, std::size_t) override {
    if (direction == velm::TrafficDirection::kSent && at == Clock::time_point{}) at = Clock::now();
  }
  Clock::time_point at{};
};

constexpr const char* kUsage =
    "usage: bench_backup [--load] [PRESSES]\n"
    "The time from a press of \"全部重置\" (reset all) or the comparison's \"上传\" (upload)\n"
    "to the first byte on the line, with backups kept and without, PRESSES times each\n"
    "(200), against the simulated unit. --load keeps both cores busy with two CPU-bound\n"
    "processes, which end with the benchmark.\n";

}  // namespace

int main(int argc, char** argv) {
  if (velm::bench::AnswerHelp(argc, argv, kUsage)) return 0;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  velm::bench::CpuLoad load;
  bool loaded = false;
  int presses = 200;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--load") == 0) {
      loaded = true;
    } else {
      presses = velm::bench::PositiveNumber(argv[i]);
      if (presses == 0) {
        return velm::bench::BadUsage((std::string("not a number of presses: ") + argv[i]).c_str(),
                                     kUsage);
      }
    }
  }
  if (loaded) load.Start(2);
  QApplication qapp(argc, argv);
  using namespace velm;
  std::printf("%s\n", load.Running() ? "both cores kept busy by two CPU-bound processes"
                                     : "no load of the benchmark's own");

  sim::SimRunner unit;
  if (!unit.Start(sim::RunnerConfig{})) return 1;
  QTemporaryDir dir;
  const std::string folder = (dir.path() + QStringLiteral("/backups")).toStdString();

  auto recorder = std::make_unique<RecordingMessageService>();
  RecordingMessageService* messages = recorder.get();
  AppContext context(std::move(recorder));
  context.skin().Start("IDR_MYTYPE1", "MYTYPE");
  FirstByte tap;
  context.unit().SetTrafficTap(&tap);
  MainWindow frame(context);
  auto* view = new MainForm(context, &frame);
  view->SetPortSource([&] { return std::vector<std::string>{unit.Path()}; });
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  Pump(50);
  view->Form().ItemAs<QPushButton>(kIdConnect)->click();
  for (int i = 0; i < 500 && !view->LampsGreen(); ++i) Pump(10);
  if (!view->LampsGreen()) {
    std::fprintf(stderr, "the simulated unit did not connect\n");
    return 1;
  }
  auto* resetAll = view->Form().ItemAs<QPushButton>(kIdResetAll);

  // [action][with backups]
  std::vector<double> times[2][2];
  Clock::time_point answered{};
  for (int press = 0; press < 2 * presses; ++press) {
    const bool backups = press % 2 == 0;
    const int action = (press / 2) % 2;  // 0: reset all, 1: upload
    // Every press changes the unit, as only a change is sent: one setting
    // away from what the unit holds.
    SettingsStore& settings = context.unit().Settings();
    const auto away = static_cast<std::int8_t>(10 + press % 50);
    if (action == 0) {
      settings.Ask(RollGainP, away);
      context.unit().SendSettings();
      if (!PumpUntil([&] { return !settings.AnySent(); })) {
        std::fprintf(stderr, "the unit did not answer\n");
        return 1;
      }
    }
    context.setBackups(backups ? BackupStore(folder) : BackupStore());
    tap.Arm();
    Clock::time_point from{};
    if (action == 0) {
      from = Clock::now();
      resetAll->click();
    } else {
      // A file that differs from the unit in one setting, as every upload
      // here must.
      settings.Ask(RollGainP, away);
      messages->dialogAnswers.push_back([&answered](QDialog&) {
        answered = Clock::now();
        return static_cast<int>(QDialog::Accepted);
      });
      frame.OnCommand(kCmdUploadSettings);
      from = answered;
    }
    if (tap.at == Clock::time_point{}) {
      std::fprintf(stderr, "press %d sent nothing\n", press);
      return 1;
    }
    times[action][backups ? 1 : 0].push_back(Ms(tap.at - from));
    // The unit answers, and the read-back ends the transfer.
    if (!PumpUntil([&] { return !view->Transfers().Running(); })) {
      std::fprintf(stderr, "press %d was not read back\n", press);
      return 1;
    }
  }
  const char* names[2] = {"全部重置 (reset all)", "上传配置文件 (upload)"};
  for (int a = 0; a < 2; ++a) {
    const double off = bench::Percentile(times[a][0], 0.5);
    const double on = bench::Percentile(times[a][1], 0.5);
    std::printf("%s, %zu presses each: press to first byte without backups median %.3f ms "
                "p99 %.3f ms; with backups median %.3f ms p99 %.3f ms; the backup adds "
                "%.3f ms (difference of the medians)\n",
                names[a], times[a][0].size(), off, bench::Percentile(times[a][0], 0.99), on,
                bench::Percentile(times[a][1], 0.99), on - off);
  }
  std::printf("backups kept at the end: %zu\n", BackupStore(folder).List().size());
  context.unit().SetTrafficTap(nullptr);
  frame.close();
  return 0;
}
