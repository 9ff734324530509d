#include "app/probes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "app/application.h"
#include "controls/framework/main_window.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"

namespace velm {

namespace {

// How long the picture waits for the link to come up: the demo unit answers
// at once, so only a machine ten times slower than a busy one comes near it.
constexpr int kConnectCeilingMs = 60000;

void SaveAndQuit(Application& app, const QString& path) {
  if (app.MainFrame()->grab().save(path)) {
    QApplication::quit();
  } else {
    std::fprintf(stderr, "velm: cannot save the picture to %s\n", path.toLocal8Bit().constData());
    QApplication::exit(1);
  }
}

}  // namespace

void GrabMainWindow(Application& app, const QString& path, bool connect) {
  if (!connect) {
    QTimer::singleShot(300, [&app, path] { SaveAndQuit(app, path); });
    return;
  }
  QTimer::singleShot(100, [&app] {
    if (auto* b = app.View()->Form().ItemAs<QPushButton>(kIdConnect)) b->click();
  });
  // Looks every 50 ms; once the link is up, what it brought is shown before
  // the picture is taken.
  auto* poll = new QTimer(app.MainFrame());
  QElapsedTimer clock;
  clock.start();
  QObject::connect(poll, &QTimer::timeout, [&app, path, poll, clock] {
    if (app.View()->LampsGreen()) {
      poll->stop();
      QTimer::singleShot(0, [&app, path] { SaveAndQuit(app, path); });
    } else if (clock.elapsed() > kConnectCeilingMs) {
      poll->stop();
      std::fprintf(stderr, "velm: not connected within %d s; no picture taken\n",
                   kConnectCeilingMs / 1000);
      QApplication::exit(1);
    }
  });
  poll->start(50);
}

void ReportStartup(Application&) {
  // Runs once the event loop has shown and painted the window.
  QTimer::singleShot(0, [] {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    std::printf("shown %ld\n", resident * 4);
    std::fflush(stdout);
    QApplication::quit();
  });
}

}  // namespace velm
