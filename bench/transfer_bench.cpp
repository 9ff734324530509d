// A verified transfer (an upload, a restore, a reset, a preset, an undo):
// from the start until the verdict, against a simulated unit held to
// 9600-baud wire time, set against the wire time of the frames it needs:
// the settings frame, the query and the unit's answer, 90 bytes each.
//
//   bench_transfer [--load] [ROUNDS]
//
// --load keeps both cores busy with two CPU-bound processes of the
// benchmark's own.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_util.h"
#include "link/unit.h"
#include "settings_file/settings_transfer.h"
#include "sim/sim_runner.h"
#include "support/pty_pair.h"

namespace {

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  velm::bench::CpuLoad load;
  int rounds = 20;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: bench_transfer [--load] [ROUNDS]\n"
                  "Start-to-verdict time of a verified settings transfer against a unit\n"
                  "held to 9600 baud, and its ratio to the wire time of its frames.\n");
      return 0;
    }
    if (std::strcmp(argv[i], "--load") == 0) {
      load.Start(2);
    } else {
      rounds = std::max(1, std::atoi(argv[i]));
    }
  }
  using namespace velm;
  std::printf("%s\n", load.Running() ? "both cores kept busy by two CPU-bound processes"
                                     : "no load of the benchmark's own");
  sim::SimRunner sim;
  sim::RunnerConfig config;
  config.paceBaud = 9600;
  if (!sim.Start(config)) return 1;

  Unit unit;
  test::UnitDriver driver(unit);
  unit.Connect(1, sim.Path());
  if (!driver.PumpUntil([&] { return unit.Connected(); })) {
    std::fprintf(stderr, "the simulated unit did not connect\n");
    return 1;
  }
  driver.PumpFor(300);  // the connection's last answer

  // Settings frame, query, answer: 90 bytes of 10 bits each on the critical
  // path, one after another.
  const double wireMs = 3 * 90 * 10 * 1000.0 / 9600.0;
  std::vector<double> ms;
  int taken = 0;
  for (int r = 0; r < rounds; ++r) {
    SettingsImage target = unit.Settings().Reported();
    target[RollGainP] = static_cast<std::int8_t>(r % 2 == 0 ? 90 : 80);
    target[TailGainP] = static_cast<std::int8_t>(r % 2 == 0 ? 70 : 80);
    SettingsTransfer transfer(unit);
    const double started = NowMs();
    TransferVerdict verdict = transfer.Start(target, BackupAction::kRestore, {}, started);
    driver.PumpUntil([&] {
      verdict = transfer.OnTick(NowMs());
      return verdict != TransferVerdict::kRunning;
    });
    ms.push_back(NowMs() - started);
    if (verdict == TransferVerdict::kTaken) ++taken;
    driver.PumpFor(150);  // nothing else on the line before the next
  }
  std::printf("verified transfer, paced 9600 baud, %d rounds, %d taken: start to verdict median "
              "%.1f ms, p99 %.1f ms, worst %.1f ms; wire time of its frames %.1f ms "
              "(median %.2fx)\n",
              rounds, taken, bench::Percentile(ms, 0.5), bench::Percentile(ms, 0.99),
              bench::Percentile(ms, 1.0), wireMs, bench::Percentile(ms, 0.5) / wireMs);
  unit.Close();
  sim.Stop();
  return taken == rounds ? 0 : 1;
}
