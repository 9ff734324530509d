#include "controls/framework/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "controls/png_resource.h"

namespace velm {
namespace {

// The translators this module installed, so that a second call can take
// them out again before it installs the new ones. Parented to the
// application, they go with it.
QPointer<QTranslator>& Installed() {
  static QPointer<QTranslator> translator;
  return translator;
}

UiLanguage installedLanguage = UiLanguage::kChinese;

}  // namespace

UiLanguage InstalledLanguage() { return installedLanguage; }

void InstallTranslators(QCoreApplication& app, UiLanguage language) {
  installedLanguage = language;
  // The pictures' words follow the chosen language, whether or not a
  // catalogue below loads (Qt's Chinese one may be missing).
  SetPictureLanguage(language == UiLanguage::kEnglish ? PictureLanguage::kEnglish
                                                      : PictureLanguage::kChinese);
  if (QTranslator* old = Installed().data()) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  auto* translator = new QTranslator(&app);
  bool loaded = false;
  if (language == UiLanguage::kEnglish) {
    // Our texts' English. Qt's own texts are English already.
    loaded = translator->load(QStringLiteral(":/i18n/velm_en.qm"));
  } else {
    // Our texts are written in Chinese; only Qt's buttons and dialogs need
    // a catalogue.
    loaded = translator->load(QStringLiteral("qtbase_zh_CN"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  if (!loaded) {
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
  Installed() = translator;
}

}  // namespace velm
