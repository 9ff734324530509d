// velm's command line: its options, a port to choose, and Qt's own options
// left for QApplication.
#pragma once

#include <QString>
#include <QStringList>

#include "app/application.h"
#include "link/locale_language.h"

namespace velm {

struct CommandLine {
  AppOptions app;
  QString grabPath;
  bool grabConnected = false;
  bool startupProbe = false;
  QString language;     // "zh", "en" or empty when not given
  QString logLinkPath;  // empty: no link log
  QString port;         // a device to choose at start; empty: none
};

struct CommandLineOutcome {
  bool run = true;       // false: exit with `status` after printing `text`
  int status = 0;
  QString text;          // for standard output when status is 0, else error output
};

// `arguments` as the process got them, program name first.
CommandLineOutcome ParseCommandLine(const QStringList& arguments, CommandLine& line);

// The window's language: the option, then the one the pilot chose before
// (the menu or the option), then the desktop's locale. Returns "zh" or "en".
QString ChooseLanguage(const QString& option, const QString& remembered, LocaleLanguage locale);

}  // namespace velm
