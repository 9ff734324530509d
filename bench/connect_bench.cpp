// Pressing "连接" until the link is up, against a simulated unit held to
// 9600-baud wire time, as a ratio to the connection's critical path on the
// wire (connect_wire.h: each side acts on a frame's trailer). Then the CPU
// time of the connected, idle tool.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "connect_wire.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "sim/sim_runner.h"
#include "support/recording_message_service.h"

namespace {

using velm::bench::Pump;
using velm::bench::PumpUntil;

constexpr const char* kUsage =
    "usage: bench_connect [ROUNDS] [IDLE_SECONDS]\n"
    "Presses the connect button of the main window (offscreen) against a simulated unit\n"
    "held to 9600-baud wire time, ROUNDS times (5), and compares the median time until\n"
    "the link is up with the connection's critical path on the wire. Then the CPU time\n"
    "of the connected, idle tool and the unit over IDLE_SECONDS (10).\n";

}  // namespace

int main(int argc, char** argv) {
  if (velm::bench::AnswerHelp(argc, argv, kUsage)) return 0;
  if (argc > 3) return velm::bench::BadUsage("too many arguments", kUsage);
  // PositiveNumber gives 0 for anything but a whole number from 1 to a million, so the single
  // check below catches both a missing number and a bad one.
  const int rounds = argc > 1 ? velm::bench::PositiveNumber(argv[1]) : 5;
  const int idleSeconds = argc > 2 ? velm::bench::PositiveNumber(argv[2]) : 10;
  if (rounds == 0 || idleSeconds == 0) {
    return velm::bench::BadUsage("ROUNDS and IDLE_SECONDS are whole numbers from 1", kUsage);
  }
  // Set before QApplication is built, because the platform plugin is chosen when it is
  // constructed.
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
  // The port list holds only the simulated unit's path, so connecting can only reach it.
  view->SetPortSource([&] { return std::vector<std::string>{unit.Path()}; });
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  Pump(50);

  // Ms(9600) is bytes × 10 bits × 1000 / 9600; for example, 960 bytes give 1000 ms.
  const velm::bench::ConnectWire wire = velm::bench::ConnectCriticalPath();
  const double wireMs = wire.Ms(9600);
  std::vector<double> ms;
  auto* button = view->Form().ItemAs<QPushButton>(kIdConnect);
  for (int r = 0; r < rounds; ++r) {
    // From the second round on, the link is still up from the round before.
    if (view->LampsGreen()) {
      // "断开" first: each round connects from a closed port.
      button->click();
      // The button is enabled again only once letting go has finished; clicking earlier could be
      // ignored, and the timed click below would not start from a closed port.
      if (!PumpUntil([&] { return !view->LampsGreen() && button->isEnabled(); })) {
        std::fprintf(stderr, "round %d: not let go within 30 s\n", r + 1);
        return 1;
      }
      Pump(300);  // the unit falls quiet
    }
    QElapsedTimer t;
    t.start();
    button->click();
    if (!PumpUntil([&] { return view->LampsGreen(); })) {
      std::fprintf(stderr, "round %d: not connected within 30 s\n", r + 1);
      return 1;
    }
    // Nanoseconds to milliseconds: 1 234 000 000 ns gives 1234.0 ms.
    ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    Pump(300);  // the last query goes out, the line falls quiet
  }
  std::sort(ms.begin(), ms.end());
  // The middle element after sorting; with an even count it is the upper middle one, so 4 rounds
  // use index 2.
  const double median = ms[ms.size() / 2];
  std::printf("connect to connected, paced 9600 baud, %d rounds: median %.1f ms, best %.1f ms, "
              "worst %.1f ms; wire minimum (critical path, %s) %.1f ms; ratio %.3f\n",
              rounds, median, ms.front(), ms.back(), wire.Breakdown().c_str(), wireMs,
              median / wireMs);

  // User plus system time of the whole process, read before and after the idle wait, so the
  // difference is the idle cost alone.
  const double cpu = velm::bench::CpuMs();
  QElapsedTimer t;
  t.start();
  // Pump sleeps when there is nothing to do, so only real work while connected shows up as CPU.
  Pump(idleSeconds * 1000);
  std::printf("connected and idle: %.1f ms CPU over %d s (tool and simulated unit together)\n",
              velm::bench::CpuMs() - cpu, idleSeconds);
  frame.close();
  unit.Stop();
  return 0;
}
