// velm: the VELM configuration tool.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/dorvan_app.h"
#include "app/probes.h"
#include "controls/app_context.h"

int main(int argc, char** argv) {
  velm::AppOptions options;
  const char* grabPath = nullptr;
  bool grabConnected = false;
  bool startupProbe = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--demo") == 0) {
      options.demo = true;
    } else if (std::strcmp(argv[i], "--grab") == 0 && i + 1 < argc) {
      grabPath = argv[++i];
    } else if (std::strcmp(argv[i], "--grab-connected") == 0) {
      grabConnected = true;
    } else if (std::strcmp(argv[i], "--startup-probe") == 0) {
      startupProbe = true;
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::printf(
          "usage: velm [--demo] [--grab FILE [--grab-connected]] [--startup-probe]\n"
          "  --demo             also run a simulated unit; its line is first in the port list\n"
          "  --grab FILE        save a picture of the main window to FILE and quit\n"
          "  --grab-connected   with --grab: press connect first\n"
          "  --startup-probe    print \"shown <resident KiB>\" once the window is up, and quit\n"
          "Extra ports: set VELM_PORTS to colon-separated device paths.\n");
      return 0;
    }
  }
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VELM4.0"));
  velm::AppContext context(std::make_unique<velm::QtMessageService>());
  velm::CDorvanApp app(context, options);
  if (!app.InitInstance()) return 1;
  if (grabPath) velm::GrabMainWindow(app, grabPath, grabConnected);
  if (startupProbe) velm::ReportStartup(app);
  const int result = QApplication::exec();
  app.ExitInstance();
  return result;
}
