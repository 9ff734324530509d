// The language of the windows. Chinese is the source language of every
// text; English comes from our own translation. Qt's own texts (standard
// buttons, file dialogs) are English in Qt and need its Chinese catalogue.
#pragma once

class QCoreApplication;

namespace velm {

enum class UiLanguage { kChinese, kEnglish };

// Installs the translators for `language`, replacing the ones an earlier
// call installed. Windows built afterwards show the new language, and every
// open window takes it when the language change reaches it (the event loop
// delivers it). A missing Qt catalogue leaves Qt's texts in English; the
// windows still work.
void InstallTranslators(QCoreApplication& app, UiLanguage language);

// The language the last InstallTranslators installed (Chinese before any).
UiLanguage InstalledLanguage();

}  // namespace velm
