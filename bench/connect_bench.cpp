// Pressing "连接" until the link is up, against a simulated unit held to
// 9600-baud wire time, as a ratio to the wire time of the frames exchanged
// (query, settings frame, two queries, status frame: 5 x 90 bytes x 10 bits).
// Then the CPU time of the connected, idle tool.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_util.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "sim/sim_runner.h"
#include "support/recording_message_service.h"

namespace {

// Runs the event loop for a while, sleeping whenever there is nothing to do.
void Pump(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
  QApplication qapp(argc, argv);
  using namespace velm;

  velm::sim::SimRunner unit;
  velm::sim::RunnerConfig config;
  config.paceBaud = 9600;
  if (!unit.Start(config)) return 1;

  AppContext context(std::make_unique<RecordingMessageService>());
  MainWindow frame(context);
  auto* view = new MainForm(context, &frame);
  view->SetPortSource([&] { return std::vector<std::string>{unit.Path()}; });
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  Pump(50);

  const double wireMs = 5 * 90 * 10 * 1000.0 / 9600;
  std::vector<double> ms;
  for (int r = 0; r < rounds; ++r) {
    QElapsedTimer t;
    t.start();
    view->Form().ItemAs<QPushButton>(kIdConnect)->click();
    while (!view->LampsGreen() && t.elapsed() < 5000) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    Pump(300);  // the last query goes out, the line falls quiet
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  std::printf("connect to connected, paced 9600 baud, %d rounds: median %.1f ms, best %.1f ms, "
              "worst %.1f ms; wire minimum %.1f ms; ratio %.3f\n",
              rounds, median, ms.front(), ms.back(), wireMs, median / wireMs);

  const double cpu = velm::bench::CpuMs();
  QElapsedTimer t;
  t.start();
  Pump(idleSeconds * 1000);
  std::printf("connected and idle: %.1f ms CPU over %d s (tool and simulated unit together)\n",
              velm::bench::CpuMs() - cpu, idleSeconds);
  frame.close();
  unit.Stop();
  return 0;
}
