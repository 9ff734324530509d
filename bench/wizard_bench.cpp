// The setup wizard: how soon the signal monitor has painted the bars of a
// status frame that the simulated unit (held to 9600-baud wire time) has
// just written, and how
// long button 1001 takes to bring the wizard up with all its pages, with
// the resident memory while it is open.
//
// Then how soon a press of a trim or direction button is on the line (the
// simulated unit has taken the settings frame), how soon the advanced
// dialog's zero reset shows the new zero, and whether opening and closing
// the wizard many times leaves memory behind.
//
//   bench_wizard [--load] [SECONDS] [ROUNDS] [CYCLES]
//
// --load keeps both cores busy the whole time with two CPU-bound processes
// of the benchmark's own, as on a pilot's busy machine.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench_util.h"
#include "bench_window.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/advanced_template.h"
#include "link/frame_codec.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "sim/sim_runner.h"
#include "support/recording_message_service.h"
#include "wizard/setup_wizard.h"
#include "wizard/signal_monitor_page.h"
#include "wizard/wizard_templates.h"

namespace {

using velm::bench::Clock;
using velm::bench::Pump;
using velm::bench::PumpUntil;

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
  }
  return 0;
}

constexpr const char* kUsage =
    "usage: bench_wizard [--load] [SECONDS] [ROUNDS] [CYCLES]\n"
    "The setup wizard against the simulated unit: opening it ROUNDS times (10), the\n"
    "signal monitor for SECONDS (20) at 9600-baud wire time, presses of the trim and\n"
    "direction buttons, the advanced dialog's OK and zero reset, and the memory after\n"
    "opening and closing it CYCLES times (200). --load keeps both cores busy with two\n"
    "CPU-bound processes, which end with the benchmark.\n";

}  // namespace

int main(int argc, char** argv) {
  if (velm::bench::AnswerHelp(argc, argv, kUsage)) return 0;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  velm::bench::CpuLoad load;
  bool loaded = false;
  std::vector<int> numbers;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--load") == 0) {
      loaded = true;
    } else if (const int n = velm::bench::PositiveNumber(argv[i]); n > 0 && numbers.size() < 3) {
      numbers.push_back(n);
    } else {
      return velm::bench::BadUsage((std::string("not wanted here: ") + argv[i]).c_str(), kUsage);
    }
  }
  if (loaded) load.Start(2);
  const int seconds = numbers.size() > 0 ? numbers[0] : 20;
  const int rounds = numbers.size() > 1 ? numbers[1] : 10;
  const int cycles = numbers.size() > 2 ? numbers[2] : 200;
  QApplication qapp(argc, argv);
  using namespace velm;
  std::printf("%s\n", load.Running() ? "both cores kept busy by two CPU-bound processes"
                                     : "no load of the benchmark's own");

  sim::SimRunner unit;
  sim::RunnerConfig config;
  config.paceBaud = 9600;
  if (!unit.Start(config)) return 1;

  AppContext context(std::make_unique<RecordingMessageService>());
  context.skin().Start("IDR_MYTYPE1", "MYTYPE");
  MainWindow frame(context);
  auto* view = new MainForm(context, &frame);
  view->SetPortSource([&] { return std::vector<std::string>{unit.Path()}; });
  frame.SetView(view);
  view->OnInitialUpdate();
  frame.show();
  Pump(50);
  view->Form().ItemAs<QPushButton>(kIdConnect)->click();
  QElapsedTimer t;
  t.start();
  while (!view->LampsGreen() && t.elapsed() < 5000) Pump(10);
  if (!view->LampsGreen()) {
    std::fprintf(stderr, "the simulated unit did not connect\n");
    return 1;
  }
  auto* open = view->Form().ItemAs<QPushButton>(kIdWizard);

  // Opening: from the press until the wizard's event loop runs, shown with
  // every page created.
  std::vector<double> openMs;
  double residentMb = 0;
  int pages = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto pressed = Clock::now();
    QTimer::singleShot(0, [&] {
      openMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
      auto* wizard = dynamic_cast<SetupWizard*>(QApplication::activeModalWidget());
      pages = wizard ? wizard->PageCount() : 0;
      residentMb = std::max(residentMb, ResidentMb());
      if (wizard) wizard->reject();
    });
    open->click();
    Pump(100);
  }
  std::printf("wizard opened by 1001 with %d pages, %d rounds: first %.1f ms, median %.1f ms, "
              "worst %.1f ms; resident memory while open %.1f MB\n",
              pages, rounds, openMs.empty() ? 0.0 : openMs.front(),
              velm::bench::Percentile(openMs, 0.5), velm::bench::Percentile(openMs, 1.0),
              residentMb);
  // The frames each close sent go out on the slow line before the monitor.
  Pump(1500);

  // The monitor: every status frame the unit wrote, matched in order with
  // the frames the page showed by their first channel word, and the time
  // from its trailer on the line (the frame complete) to bars and texts.
  std::vector<double> fromTrailerMs;
  std::size_t written = 0;
  std::size_t matched = 0;
  int shownFrames = 0;
  QTimer::singleShot(0, [&] {
    auto* wizard = dynamic_cast<SetupWizard*>(QApplication::activeModalWidget());
    if (!wizard) return;
    auto* monitor = dynamic_cast<SignalMonitorPage*>(wizard->Page(3));
    // A frame counts as shown once the bars it moved have been painted.
    std::vector<std::pair<Clock::time_point, std::int16_t>> shown;
    std::size_t unpainted = 0;
    monitor->SetShownObserver([&](const SignalMonitorPage::Reading& reading) {
      shown.emplace_back(Clock::time_point::max(), reading.raw[0]);
    });
    monitor->SetPaintedObserver([&] {
      const auto now = Clock::now();
      for (; unpainted < shown.size(); ++unpainted) shown[unpainted].first = now;
    });
    auto* next = wizard->Form().ItemAs<QPushButton>(kIdWizardNext);
    const auto asked = Clock::now();
    next->click();
    next->click();
    Pump(seconds * 1000);
    // Frames complete up to here have had time enough to be shown.
    const auto cutoff = Clock::now() - std::chrono::milliseconds(200);
    Pump(300);
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::size_t at = 0;
    for (const auto& stamp : unit.StatusStamps()) {
      if (stamp.complete < asked || stamp.complete > cutoff) continue;
      ++written;
      std::size_t k = at;
      while (k < shown.size() && (shown[k].second != stamp.firstWord ||
                                  shown[k].first < stamp.complete ||
                                  shown[k].first == Clock::time_point::max())) {
        ++k;
      }
      if (k == shown.size()) continue;  // never shown
      ++matched;
      fromTrailerMs.push_back(ms(shown[k].first - stamp.complete));
      at = k + 1;
    }
    shownFrames = static_cast<int>(shown.size());
    monitor->SetShownObserver({});
    monitor->SetPaintedObserver({});
    wizard->reject();
  });
  open->click();
  std::printf(
      "signal monitor, paced 9600 baud, %d s: %zu status frames written, %zu shown in "
      "order (%.1f %%), %d shown in all\n"
      "  from its trailer on the line to the bars painted: median %.2f ms, p99 %.2f ms, "
      "worst %.2f ms\n",
      seconds, written, matched,
      written ? 100.0 * static_cast<double>(matched) / static_cast<double>(written) : 0.0,
      shownFrames, velm::bench::Percentile(fromTrailerMs, 0.5),
      velm::bench::Percentile(fromTrailerMs, 0.99), velm::bench::Percentile(fromTrailerMs, 1.0));
  // Presses, against a unit that is not held to wire time: from the click
  // until the unit has taken the frame it sends.
  sim::SimRunner fast;
  if (!fast.Start(sim::RunnerConfig{})) return 1;
  // "断开" lets the paced unit go; then the other is chosen and connected.
  auto* connect = view->Form().ItemAs<QPushButton>(kIdConnect);
  connect->click();
  if (!PumpUntil([&] { return !view->LampsGreen() && connect->isEnabled(); })) {
    std::fprintf(stderr, "the paced unit was not let go\n");
    return 1;
  }
  view->SetPortSource([&] { return std::vector<std::string>{fast.Path()}; });
  auto* list = view->Form().ItemAs<QComboBox>(kIdPortList);
  list->showPopup();
  list->hidePopup();
  Pump(50);
  connect->click();
  if (!PumpUntil([&] { return view->LampsGreen(); })) {
    std::fprintf(stderr, "the unpaced unit did not connect\n");
    return 1;
  }
  std::vector<double> pressMs;
  QTimer::singleShot(0, [&] {
    auto* wizard = dynamic_cast<SetupWizard*>(QApplication::activeModalWidget());
    if (!wizard) return;
    auto* next = wizard->Form().ItemAs<QPushButton>(kIdWizardNext);
    for (int n = 2; n <= 8; ++n) next->click();  // the servo trim page
    Pump(300);
    auto taken = [&] {
      int n = 0;
      fast.With([&](sim::SimUnit& u) { n = u.Stats().settingsFramesTaken; });
      return n;
    };
    const int presses = 200;
    for (int i = 0; i < presses; ++i) {
      // Up and down in turn on CH1, and the CH2 direction now and then.
      const int id = i % 10 == 9 ? 0 : (i % 2 == 0 ? 1089 : 1092);
      QPushButton* b = id ? wizard->Page(8)->Form().ItemAs<QPushButton>(id) : nullptr;
      if (!b) {
        wizard->ShowPage(7);
        b = wizard->Page(7)->Form().ItemAs<QPushButton>(1081);
      }
      const int before = taken();
      const auto pressed = Clock::now();
      b->click();
      while (taken() == before &&
             Clock::now() - pressed < std::chrono::seconds(2)) {
        QApplication::processEvents();
      }
      pressMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
      if (!id) wizard->ShowPage(8);
      Pump(5);  // the unit's acknowledgement
    }
    wizard->reject();
  });
  open->click();
  std::printf("trim and direction buttons against a simulated unit without pacing, %zu presses: from the "
              "press until the unit has the frame: median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
              pressMs.size(), velm::bench::Percentile(pressMs, 0.5),
              velm::bench::Percentile(pressMs, 0.99), velm::bench::Percentile(pressMs, 1.0));

  // The advanced dialog's OK with every box filled, until the unit has the
  // settings frame.
  std::vector<double> okMs;
  auto* advanced = view->Form().ItemAs<QPushButton>(kIdAdvanced);
  for (int r = 0; r < 100; ++r) {
    QTimer::singleShot(0, [&] {
      auto* dialog = dynamic_cast<AdvancedDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      int before = 0;
      fast.With([&](sim::SimUnit& u) { before = u.Stats().settingsFramesTaken; });
      const auto pressed = Clock::now();
      dialog->Form().ItemAs<QPushButton>(kIdAdvancedOk)->click();
      int now = before;
      while (now == before && Clock::now() - pressed < std::chrono::seconds(2)) {
        QApplication::processEvents();
        fast.With([&](sim::SimUnit& u) { now = u.Stats().settingsFramesTaken; });
      }
      okMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    });
    advanced->click();
    Pump(5);
  }
  std::printf("advanced dialog OK with every box filled, %zu presses: until the unit has the "
              "settings frame: median %.2f ms, p99 %.2f ms\n",
              okMs.size(), velm::bench::Percentile(okMs, 0.5), velm::bench::Percentile(okMs, 0.99));

  // The zero reset, pressed again and again in one dialog: the unit
  // measures a new zero each time, and its two answers come back to back.
  std::vector<double> zeroMs;
  int newZeros = 0;
  const int zeroPresses = 100;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<AdvancedDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    auto* zero = dialog->Form().ItemAs<QLineEdit>(kIdCollectiveZero);
    auto* reset = dialog->Form().ItemAs<QPushButton>(kIdZeroReset);
    Pump(200);
    for (int i = 0; i < zeroPresses; ++i) {
      const QString before = zero->text();
      const auto pressed = Clock::now();
      reset->click();
      while (zero->text() == before && Clock::now() - pressed < std::chrono::seconds(2)) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      }
      const auto shownAt = Clock::now();
      int measured = 0;
      fast.With([&](sim::SimUnit& u) { measured = u.Image()[CollectiveCompZero]; });
      if (zero->text() != before && zero->text() == QString::number(measured)) {
        ++newZeros;
        zeroMs.push_back(std::chrono::duration<double, std::milli>(shownAt - pressed).count());
      }
      Pump(5);  // the answer to the dialog's own quiet
    }
    dialog->reject();
  });
  advanced->click();
  std::printf(
      "advanced dialog zero reset against a simulated unit without pacing, %d presses: "
      "new zero shown %d times; from the press to the new zero shown: median %.2f ms, "
      "p99 %.2f ms\n",
      zeroPresses, newZeros, velm::bench::Percentile(zeroMs, 0.5),
      velm::bench::Percentile(zeroMs, 0.99));

  // Many openings: the memory after the last close against after the first.
  double afterFirst = 0;
  for (int c = 0; c < cycles; ++c) {
    QTimer::singleShot(0, [&] {
      if (auto* wizard = dynamic_cast<SetupWizard*>(QApplication::activeModalWidget())) {
        wizard->reject();
      }
    });
    open->click();
    QApplication::processEvents();
    if (c == 0) afterFirst = ResidentMb();
  }
  Pump(200);
  std::printf("wizard opened and closed %d times: resident memory after the first close %.1f MB, "
              "after the last %.1f MB (%+.1f MB)\n",
              cycles, afterFirst, ResidentMb(), ResidentMb() - afterFirst);
  frame.close();
  unit.Stop();
  fast.Stop();
  return 0;
}
