/*
 * Parses the command line in two steps. First it drops the options QApplication handles itself,
 * then it runs QCommandLineParser over what is left. Help and version return text to print with
 * status 0. Bad input returns status 2 with the error and a usage hint. Success fills the
 * CommandLine and returns the default outcome, which is to run. ChooseLanguage then settles the
 * window's language from the option, the remembered choice and the locale.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>

#include "velm_version.h"

namespace velm {
namespace {

// QApplication's own options: it takes them out of the arguments itself, so
// they are no business of ours and no error.
constexpr std::array<const char*, 13> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowtitle", "qwindowicon", "display", "geometry", "style", "stylesheet", "session",
    "qmljsdebugger"};
// These take no value, so only the flag itself is dropped.
constexpr std::array<const char*, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                 "sync"};

// "-style", "--style" and "-style=fusion" name the option "style".
QString QtOptionName(const QString& argument, bool* hasValue) {
  // Non-options and a bare "--" give an empty name, which matches none of Qt's options, so the
  // caller keeps them.
  if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--")) return {};
  // For example, "--style=fusion" becomes "style=fusion", which sets hasValue and returns "style";
  // "-style" returns "style" with hasValue false.
  QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
  *hasValue = name.contains(QLatin1Char('='));
  return name.section(QLatin1Char('='), 0, 0);
}

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // Index 0 is the program name, which QCommandLineParser expects first.
    if (i == 0) {
      kept << a;
      continue;
    }
    // The "--" itself is kept too, so the parser also treats what follows as positional.
    if (a == QLatin1String("--")) {  // the rest are not options
      kept << arguments.mid(i);
      break;
    }
    bool inlineValue = false;
    const QString name = QtOptionName(a, &inlineValue);
    bool skipped = false;
    for (const char* q : kQtOptionsWithValue) {
      if (name == QLatin1String(q)) {
        skipped = true;
        // "-style fusion" skips "fusion" as well; if the option is the last argument, i passes the
        // end and the loop simply stops.
        if (!inlineValue) ++i;  // and its value
      }
    }
    for (const char* q : kQtFlags) {
      if (name == QLatin1String(q)) skipped = true;
    }
    if (!skipped) kept << a;
  }
  return kept;
}

}  // namespace

CommandLineOutcome ParseCommandLine(const QStringList& arguments, CommandLine& line) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The configuration tool of the VELM flybarless gyro: reads and changes the unit's\n"
      "settings over its USB serial cable, runs the setup wizard, keeps settings files\n"
      "and upgrades the firmware. Help > User guide (F1) in the window explains every\n"
      "window."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  const QCommandLineOption demo(
      QStringLiteral("demo"),
      QStringLiteral("Also run a simulated unit; its line is first in the port list."));
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("Language of the window: zh (Chinese) or en (English). "
                                               "Remembered, as a choice in the menu "
                                               "\"语言 / Language\" is. Without either, the "
                                               "desktop's: Chinese for a Chinese locale or none "
                                               "(C), English for any other."),
                                QStringLiteral("zh|en"));
  const QCommandLineOption logLink(
      QStringLiteral("log-link"),
      QStringLiteral("Append every frame sent to and received from the unit, with a "
                     "timestamp and its bytes in hex, to FILE (for support)."),
      QStringLiteral("FILE"));
  const QCommandLineOption grab(QStringLiteral("grab"),
                                QStringLiteral("Save a picture of the main window to FILE and quit."),
                                QStringLiteral("FILE"));
  const QCommandLineOption grabConnected(QStringLiteral("grab-connected"),
                                         QStringLiteral("With --grab: press connect first."));
  const QCommandLineOption startupProbe(
      QStringLiteral("startup-probe"),
      QStringLiteral("Print \"shown <resident KiB>\" once the window is up, and quit."));
  // Help and version are plain options here, so the parser never prints or exits by itself and the
  // outcome carries their text back to main.
  for (const auto& o : {help, version, demo, lang, logLink}) parser.addOption(o);
  // Hooks for the build and the tests: they work, but a pilot has no use for
  // them in the help.
  for (auto o : {grab, grabConnected, startupProbe}) {
    // The loop takes copies, because the const options above cannot have their flags changed;
    // addOption stores the changed copy.
    o.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(o);
  }
  parser.addPositionalArgument(
      QStringLiteral("port"),
      QStringLiteral("The serial device to choose at start, e.g. /dev/ttyUSB0 (listed even "
                     "when the system does not list it). More ports: set VELM_PORTS to "
                     "colon-separated device paths."),
      QStringLiteral("[port]"));

  // The parse result is checked only after help and version, so "--help --bogus" still shows the
  // help.
  const bool parsed = parser.parse(WithoutQtOptions(arguments));
  // Asked for help or the version, that is all the user wants.
  if (parser.isSet(help)) {
    // Without an application object yet, Qt cannot name the program itself.
    QString text = parser.helpText();
    text.replace(QLatin1String("<executable_name>"), QLatin1String("velm"));
    // run false with status 0 sends the text to standard output.
    return {false, 0, text};
  }
  if (parser.isSet(version)) {
    return {false, 0, QStringLiteral("velm %1 (built %2)\n")
                          .arg(QLatin1String(kVelmVersion), QLatin1String(kVelmBuildDate))};
  }
  const QString usage = QStringLiteral("Try 'velm --help' for more information.\n");
  // Covers unknown options and options missing their value, such as "--lang" without a language.
  if (!parsed) return {false, 2, QStringLiteral("velm: %1\n").arg(parser.errorText()) + usage};
  // A second port is an error, not ignored, which lets the first one below be taken as the only
  // one.
  if (parser.positionalArguments().size() > 1) {
    return {false, 2, QStringLiteral("velm: one port at most, not %1\n")
                              .arg(parser.positionalArguments().join(QLatin1Char(' '))) + usage};
  }
  if (parser.isSet(lang)) {
    line.language = parser.value(lang);
    // Checked only when given; an empty language from an unset option means "not chosen".
    if (line.language != QLatin1String("zh") && line.language != QLatin1String("en")) {
      return {false, 2,
              QStringLiteral("velm: --lang: zh or en, not \"%1\"\n").arg(line.language) + usage};
    }
  }
  // --grab-connected alone would do nothing, so it is refused instead of ignored.
  if (parser.isSet(grabConnected) && !parser.isSet(grab)) {
    return {false, 2, QStringLiteral("velm: --grab-connected goes with --grab FILE\n") + usage};
  }
  line.app.demo = parser.isSet(demo);
  // value() of an option that was not given is empty, which the CommandLine fields read as "none".
  line.grabPath = parser.value(grab);
  line.grabConnected = parser.isSet(grabConnected);
  line.startupProbe = parser.isSet(startupProbe);
  line.logLinkPath = parser.value(logLink);
  if (!parser.positionalArguments().isEmpty()) line.port = parser.positionalArguments().first();
  return {};
}

// The option is used as given, because ParseCommandLine has already limited it to zh or en.
QString ChooseLanguage(const QString& option, const QString& remembered, LocaleLanguage locale) {
  if (!option.isEmpty()) return option;
  if (!remembered.isEmpty()) return remembered;
  // Every locale but English falls back to "zh". For example, an empty option and no remembered
  // choice with an unknown locale give "zh".
  return locale == LocaleLanguage::kEnglish ? QStringLiteral("en") : QStringLiteral("zh");
}

}  // namespace velm
