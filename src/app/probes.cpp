#include "app/probes.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "app/application.h"
#include "controls/framework/main_window.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"

namespace velm {

void GrabMainWindow(Application& app, const QString& path, bool connect) {
  if (connect) {
    QTimer::singleShot(100, [&app] {
      if (auto* b = app.View()->Form().ItemAs<QPushButton>(kIdConnect)) b->click();
    });
  }
  QTimer::singleShot(connect ? 2000 : 300, [&app, path] {
    app.MainFrame()->grab().save(path);
    QApplication::quit();
  });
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
