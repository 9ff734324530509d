/*
 * Keeps a list of named recipes, one for each window of the gallery, each a function that makes a
 * fresh window in a fixed state when called. The constructor makes one AppContext with a recording
 * message service, writes fixed backups into the temporary folder backups_, and fills windows_ in
 * gallery order; Make looks a recipe up by name and runs it. Recipes hold the context by
 * reference, so they may only be called while this object lives. Texts are translated when a
 * window is made, so each window takes the language installed at that moment.
 */
#include "help/gallery_windows.h"

#include <QCoreApplication>
#include <QFile>

#include "controls/framework/about_dialog.h"
#include "controls/framework/guide_window.h"
#include "controls/framework/main_window.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "link/settings_image.h"
#include "panel/changes_dialog.h"
#include "panel/main_form.h"
#include "panel/restore_backup_dialog.h"
#include "settings_file/backup_store.h"
#include "support/gallery_backups.h"
#include "support/recording_message_service.h"
#include "wizard/setup_wizard.h"

namespace velm::test {
namespace {

// LoadFactoryDefaults fills both the image and the record; only the image is kept.
SettingsImage Factory() {
  SettingsImage factory;
  SettingsRecord record;
  LoadFactoryDefaults(factory, record);
  return factory;
}

// A main window whose view outlives nothing of the test's.
std::unique_ptr<QWidget> MakeMainWindow(AppContext& context) {
  // The view is parented to the frame, so the returned frame owns it and frees it with itself.
  auto frame = std::make_unique<MainWindow>(context);
  auto* view = new MainForm(context, frame.get());
  // An empty port list, so no real serial ports show in the picture.
  view->SetPortSource([] { return std::vector<std::string>{}; });
  frame->SetView(view);
  view->OnInitialUpdate();
  return frame;
}

}  // namespace

GalleryWindows::GalleryWindows()
    : context_(std::make_unique<AppContext>(std::make_unique<RecordingMessageService>())) {
  AppContext& context = *context_;
  // encodeName turns the folder path into the file system's own encoding.
  const BackupStore store(QFile::encodeName(backups_.path()).toStdString());
  const SettingsImage factory = Factory();
  // A name in letters only, as the language tests look for Chinese the
  // tool left.
  SaveGalleryBackups(store, factory, "450 trainer");

  // Thirteen wizard pages; the number is padded to two digits, so page 8 is named "wizard_page_08"
  // and names sort in page order.
  for (int n = 1; n <= 13; ++n) {
    windows_.push_back({QStringLiteral("wizard_page_%1").arg(n, 2, 10, QLatin1Char('0')),
                        [&context, n]() -> std::unique_ptr<QWidget> {
                          auto wizard = std::make_unique<SetupWizard>(context, nullptr);
                          wizard->ShowPage(n);
                          return wizard;
                        }});
  }
  windows_.push_back({QStringLiteral("advanced"), [&context]() -> std::unique_ptr<QWidget> {
                        return std::make_unique<AdvancedDialog>(context, nullptr);
                      }});
  windows_.push_back({QStringLiteral("airframe"), [&context]() -> std::unique_ptr<QWidget> {
                        return std::make_unique<AirframeDialog>(context, nullptr);
                      }});
  windows_.push_back({QStringLiteral("about"), []() -> std::unique_ptr<QWidget> {
                        return std::make_unique<AboutDialog>(nullptr);
                      }});
  windows_.push_back(
      {QStringLiteral("changes"), [&context, factory]() -> std::unique_ptr<QWidget> {
         SettingsImage file = factory;
         file[RollGainP] = 66;
         file[TailGainI] = 21;
         file[AileronLimit] = 55;
         file[ReceiverType] = 3;
         return std::make_unique<ChangesDialog>(
             context.skin(), nullptr,
             [] {
               // The 4 matches the four values changed above.
               return QCoreApplication::translate("SettingsFileCommands",
                                                  "上传配置文件将更改VELM中的以下%1项设置：")
                   .arg(4);
             },
             CompareImages(factory, file),
             [] { return QCoreApplication::translate("SettingsFileCommands", "文件中的值"); },
             [] { return QCoreApplication::translate("SettingsFileCommands", "上传"); });
       }});
  windows_.push_back(
      {QStringLiteral("not_taken"), [&context, factory]() -> std::unique_ptr<QWidget> {
         SettingsImage sent = factory;
         sent[RollGainP] = 66;
         sent[PitchAgility] = 52;
         std::vector<SettingChange> notTaken = CompareImages(sent, factory);
         // CompareImages takes the unit's image first; swapping puts the factory value the unit
         // kept in unitValue and the sent value in newValue.
         for (SettingChange& c : notTaken) std::swap(c.unitValue, c.newValue);
         // The count is captured by value, as the title lambda is kept by the dialog after this
         // recipe returns.
         const auto count = notTaken.size();
         return std::make_unique<ChangesDialog>(
             context.skin(), nullptr,
             [count] {
               return QCoreApplication::translate(
                          "TransferRunner",
                          "VELM没有接受以下%"
                          "1项设置，它保留了自己的值。VELM中的设置就是表中“VELM中的值”。")
                   .arg(count);
             },
             notTaken, [] { return QCoreApplication::translate("TransferRunner", "发送的值"); },
             [] { return QString(); });
       }});
  windows_.push_back(
      {QStringLiteral("restore_backup"), [&context, store, factory]() -> std::unique_ptr<QWidget> {
         // Static, so the store handed to the dialog outlives each call of this recipe; every call
         // reports the factory image into the same store again.
         static SettingsStore held;
         held.Report(factory, /*answersLatest=*/true);
         // The unit's name is set on each call, so the dialog shows it whatever ran before.
         context.unitNames().SetName(kGalleryUnit, "450 trainer");
         return std::make_unique<RestoreBackupDialog>(context, nullptr, store, held,
                                                      kGalleryUnit);
       }});
  windows_.push_back({QStringLiteral("main_window"), [&context]() -> std::unique_ptr<QWidget> {
                        return MakeMainWindow(context);
                      }});
  windows_.push_back({QStringLiteral("guide"), []() -> std::unique_ptr<QWidget> {
                        auto guide = std::make_unique<GuideWindow>(nullptr);
                        // The guide opens at the servo trim section of the wizard.
                        guide->ShowSection(QStringLiteral("wizard-servo-trim"));
                        return guide;
                      }});
}

// Members go in reverse order: the recipes first, then the temporary folder, which QTemporaryDir
// removes by default, then the context.
GalleryWindows::~GalleryWindows() = default;

std::unique_ptr<QWidget> GalleryWindows::Make(const QString& name) const {
  // A linear search; the first recipe with the name wins, and each call makes a new window that
  // the caller owns.
  for (const Window& w : windows_) {
    if (w.name == name) return w.make();
  }
  return nullptr;
}

}  // namespace velm::test
