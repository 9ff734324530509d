// Looking at the running tool from outside: a picture of the main window for
// the documentation, and the start-up probe the benchmarks read.
#pragma once

#include <QString>

namespace velm {

class Application;

// Saves a picture of the main window to `path` and quits; with `connect`
// the connect button is pressed first and the picture waits for the link.
void GrabMainWindow(Application& app, const QString& path, bool connect);

// Prints "shown <resident KiB>" once the main window is on screen, and quits.
void ReportStartup(Application& app);

}  // namespace velm
