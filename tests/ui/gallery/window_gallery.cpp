// Saves a picture of every window in a fixed state, in Chinese and in
// English, for comparing the windows before and after a change:
//
//   window_gallery OUTDIR
//   cmp -s before/x.png after/x.png   (or compare the images)
//
// No unit is connected and no value moves, so two runs of the same build
// give the same pixels. The build makes the pictures of the pilot's guide
// with it (res/guide), so it needs neither GoogleTest nor a unit.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "controls/drop_down_combo.h"
#include "controls/framework/about_dialog.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "controls/framework/translations.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "panel/changes_dialog.h"
#include "panel/main_form.h"
#include "panel/restore_backup_dialog.h"
#include "panel/upgrade_texts.h"
#include "support/gallery_backups.h"
#include "support/recording_message_service.h"
#include "wizard/setup_wizard.h"

namespace {

using namespace velm;

// Runs the event loop for a while, so that what was shown is painted.
void Pump(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool written = true;

void Write(const QPixmap& picture, const QDir& dir, const QString& name) {
  if (!picture.save(dir.filePath(name + ".png"), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(dir.filePath(name + ".png")));
    written = false;
  }
}

void Save(QWidget& w, const QDir& dir, const QString& name) {
  w.show();
  Pump(40);
  Write(w.grab(), dir, name);
}

// A message box as the window shows it.
void SaveBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
             const QDir& dir, const QString& name) {
  QMessageBox box(icon, QString::fromLatin1(kAppTitle), text, buttons);
  Save(box, dir, name);
}

void Gallery(const QDir& dir, const QString& language) {
  AppContext context(std::make_unique<RecordingMessageService>());
  context.skin().Start("IDR_MYTYPE1", "MYTYPE");
  {
    SetupWizard wizard(context, nullptr);
    for (int n = 1; n <= wizard.PageCount(); ++n) {
      wizard.ShowPage(n);
      Save(wizard, dir, QStringLiteral("%1_wizard_page_%2").arg(language).arg(n, 2, 10, QLatin1Char('0')));
    }
    wizard.reject();
  }
  {
    AdvancedDialog advanced(context, nullptr);
    Save(advanced, dir, language + "_advanced");
  }
  {
    AirframeDialog airframe(context, nullptr);
    Save(airframe, dir, language + "_airframe");
  }
  {
    AboutDialog about(nullptr);
    Save(about, dir, language + "_about");
  }
  // What an upload would change, and the backups with the comparison, from
  // a unit at its factory settings and backups of fixed times.
  SettingsImage factory;
  SettingsRecord record;
  LoadFactoryDefaults(factory, record);
  CopyImageToRecord(factory, record);
  {
    SettingsImage file = factory;
    file[RollGainP] = 66;
    file[TailGainI] = 21;
    file[AileronLimit] = 55;
    file[ReceiverType] = 3;
    ChangesDialog changes(context.skin(), nullptr,
                       QCoreApplication::translate("SettingsFileCommands",
                                                   "上传配置文件将更改VELM中的以下%1项设置：")
                           .arg(4),
                       CompareImages(factory, file),
                       QCoreApplication::translate("SettingsFileCommands", "文件中的值"),
                       QCoreApplication::translate("SettingsFileCommands", "上传"));
    Save(changes, dir, language + "_changes");
  }
  {
    QDir folder(QDir::temp().filePath(QStringLiteral("velm-gallery-backups")));
    folder.removeRecursively();
    const BackupStore store(QFile::encodeName(folder.path()).toStdString());
    test::SaveGalleryBackups(store, factory, "450 练习机");
    SettingsStore held;
    held.Report(factory, /*answersLatest=*/true);
    context.unitNames().SetName(test::kGalleryUnit, "450 练习机");
    RestoreBackupDialog restore(context, nullptr, store, held, test::kGalleryUnit);
    Save(restore, dir, language + "_restore_backup");
    folder.removeRecursively();
  }
  {
    // What the unit did not take of an upload, with the values it kept.
    SettingsImage sent = factory;
    sent[RollGainP] = 66;
    sent[PitchAgility] = 52;
    std::vector<SettingChange> notTaken = CompareImages(sent, factory);
    for (SettingChange& c : notTaken) std::swap(c.unitValue, c.newValue);
    ChangesDialog report(context.skin(), nullptr,
                         QCoreApplication::translate(
                             "TransferRunner",
                             "VELM没有接受以下%1项设置，它保留了自己的值。VELM中的设置就是表中“VELM中的值”。")
                             .arg(notTaken.size()),
                         notTaken, QCoreApplication::translate("TransferRunner", "发送的值"),
                         QString());
    Save(report, dir, language + "_not_taken");
  }
  // The firmware upgrade's question before the first byte, the question
  // when the window is closed during one, and a refused block's verdict.
  SaveBox(QMessageBox::Question,
          UpgradeQuestion(QStringLiteral("VELM_V4.10.bin"), 64 * 1024, UpgradeBackup::kMade),
          QMessageBox::Yes | QMessageBox::No, dir, language + "_upgrade_question");
  SaveBox(QMessageBox::Question, UpgradeQuitQuestion(true, 57, 512),
          QMessageBox::Yes | QMessageBox::No, dir, language + "_upgrade_quit");
  UpgradeEnding refused;
  refused.result = UpgradeResult::kBlockRefused;
  refused.block = 58;
  refused.packets = 512;
  refused.tries = 10;
  refused.inLoader = true;
  SaveBox(QMessageBox::Warning, UpgradeText(refused), QMessageBox::Ok, dir,
          language + "_upgrade_refused");
  // The main window last: closing it stops the skin, as the application
  // does when its window closes.
  {
    MainWindow frame(context);
    auto* view = new MainForm(context, &frame);
    view->SetPortSource([] { return std::vector<std::string>{}; });
    frame.SetView(view);
    view->OnInitialUpdate();
    Save(frame, dir, language + "_main_window");
    // The right-hand column alone: the port, the link, the firmware upgrade.
    QRect column;
    const MainFormControls& c = view->Controls();
    const QWidget* parts[] = {c.ports, c.connect, c.resetAll, c.firmwareOpen, c.firmwareStart,
                              c.version};
    for (const QWidget* w : parts) column |= QRect(w->mapTo(&frame, QPoint()), w->size());
    Write(frame.grab(column.adjusted(-16, -24, 16, 16)), dir, language + "_firmware");
    // A settings file opened over what a unit at the panel's start values
    // reported: the values it changes are marked until they are sent.
    SettingsStore& settings = context.unit().Settings();
    SettingsImage unit = settings.Reported();
    const int panel[kPanelValueCount] = {15, 10, 15, 10, 15, 15, 10};
    for (std::size_t i = 0; i < kPanelValueCount; ++i) {
      unit[PanelValues()[i].imageByte] = static_cast<std::int8_t>(panel[i]);
    }
    settings.Report(unit, /*answersLatest=*/true);
    SettingsImage file = unit;
    file[PitchAgility] = 52;
    file[RollGain] = 40;
    file[RollGainP] = 66;
    settings.AskAll(file);
    view->RefreshPanel();
    Save(frame, dir, language + "_main_window_marked");
    settings.Reset();
    view->RefreshPanel();
    // An upgrade's verdict ends the status line.
    frame.SetStatusText(UpgradeText(refused));
    Save(frame, dir, language + "_main_window_upgrade_ended");
    frame.close();
  }
  context.skin().Stop();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_gallery OUTDIR\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(dir.path());
  QApplication::setCursorFlashTime(0);  // a steady caret
  InstallTranslators(app, UiLanguage::kChinese);
  Gallery(dir, QStringLiteral("zh"));
  InstallTranslators(app, UiLanguage::kEnglish);
  Gallery(dir, QStringLiteral("en"));
  return written ? 0 : 1;
}
