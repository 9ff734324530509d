// velm: the VELM configuration tool.
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "app/command_line.h"
#include "app/application.h"
#include "app/link_log.h"
#include "app/probes.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "controls/framework/translations.h"

int main(int argc, char** argv) {
  // Read before QApplication: --help and --version work without a desktop.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  velm::CommandLine line;
  const velm::CommandLineOutcome outcome = velm::ParseCommandLine(arguments, line);
  if (!outcome.run) {
    std::fputs(outcome.text.toLocal8Bit().constData(), outcome.status == 0 ? stdout : stderr);
    return outcome.status;
  }

  QApplication qapp(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("VELM"));
  QApplication::setApplicationName(QStringLiteral("VELM4.0"));
  // The desktop matches the window to the installed entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velm.velm"));
  velm::AppContext context(std::make_unique<velm::QtMessageService>());
  velm::AppSettings& settings = context.settings();
  // Kept in the user's configuration folder (~/.config/VELM/velm.conf), when
  // that is a file the tool can read without harm; otherwise the values last
  // for this run and nothing is written over what is there.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/VELM/velm.conf");
  if (const QString problem = velm::ConfigFileProblem(config); problem.isEmpty()) {
    settings.UseStore(std::make_unique<QSettings>(QStringLiteral("VELM"), QStringLiteral("velm")));
  } else {
    std::fprintf(stderr, "velm: %s left alone (%s); nothing is remembered this run\n",
                 QFile::encodeName(config).constData(), problem.toLocal8Bit().constData());
  }
  // The pilot's names for his units, beside it, shared with velm-cli.
  context.setUnitNames(velm::UnitNames(
      QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/VELM/units.ini"))
          .toStdString()));
  // Backups of the unit's settings, in the user's data folder
  // (~/.local/share/VELM/VELM4.0/backups).
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!data.isEmpty()) {
    context.setBackups(
        velm::BackupStore(QFile::encodeName(data + QStringLiteral("/backups")).toStdString()));
  }

  // Only a choice is remembered: without one, the window follows the
  // desktop's locale from run to run.
  const QString language =
      velm::ChooseLanguage(line.language, settings.Language(), velm::LanguageOfEnvironment());
  if (!line.language.isEmpty()) settings.SetLanguage(line.language);
  // Chinese also brings Qt's own Chinese, for the standard buttons and the
  // file dialogs.
  velm::InstallTranslators(qapp, language == QLatin1String("en") ? velm::UiLanguage::kEnglish
                                                                 : velm::UiLanguage::kChinese);

  velm::LinkLog linkLog;
  if (!line.logLinkPath.isEmpty()) {
    QString error;
    if (!linkLog.OpenFile(line.logLinkPath, &error)) {
      std::fprintf(stderr, "velm: --log-link %s: %s\n", line.logLinkPath.toLocal8Bit().constData(),
                   error.toLocal8Bit().constData());
      return 2;
    }
  }
  if (linkLog.Wanted()) context.unit().SetTrafficTap(&linkLog);
  context.setStartPort(line.port.toStdString());

  velm::Application app(context, line.app);
  if (!app.InitInstance()) return 1;
  // The log is written on the port's threads; the status line is the
  // window's.
  linkLog.OnFailure([&app](const QString& why) {
    QMetaObject::invokeMethod(
        app.MainFrame(),
        [&app, why] {
          app.MainFrame()->SetStatusText(
              QCoreApplication::translate("MainWindow", "链路日志无法写入（%1），已停止记录。")
                  .arg(why));
        },
        Qt::QueuedConnection);
  });
  if (!line.grabPath.isEmpty()) {
    velm::GrabMainWindow(app, line.grabPath, line.grabConnected);
  }
  if (line.startupProbe) velm::ReportStartup(app);
  const int result = QApplication::exec();
  app.ExitInstance();
  context.unit().SetTrafficTap(nullptr);
  return result;
}
