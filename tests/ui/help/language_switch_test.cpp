// Changing the language while windows are open: every window of the
// gallery, open in one language when the other is installed, shows and says
// exactly what the same window made in the new language does, picture for
// picture; the English ones hold no Chinese but the language menu's own
// name. The main window's menu switches, and remembers the choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "controls/framework/guide_window.h"
#include "controls/framework/main_window.h"
#include "controls/framework/translations.h"
#include "help/gallery_windows.h"
#include "help/window_texts.h"
#include "panel/main_form.h"
#include "panel/setting_labels.h"
#include "settings_file/setting_names.h"
#include "support/pty_pair.h"

namespace velm::test {
namespace {

void Install(UiLanguage language) {
  InstallTranslators(*QCoreApplication::instance(), language);
  PumpEvents(20);
}

QImage Picture(QWidget* window) {
  window->show();
  PumpEvents(60);
  // Which box has the keyboard focus depends on which window the platform
  // made active last, not on the language: no focus frame in either.
  if (QWidget* focused = window->focusWidget()) {
    focused->clearFocus();
    PumpEvents(10);
  }
  // A text browser lays a long page out bit by bit: its scroll bar is
  // not yet where it settles. What it shows is compared.
  if (auto* guide = dynamic_cast<GuideWindow*>(window)) {
    return guide->Browser()->viewport()->grab().toImage();
  }
  return window->grab().toImage();
}

// Whether Chinese is left in a text of an English window besides what is
// there by design: the language menu names itself in both languages and
// offers Chinese by its own name.
bool ChineseLeft(QString text) {
  text.remove(QStringLiteral("语言 / Language"));
  if (text.endsWith(QStringLiteral("action=中文"))) return false;
  return HasChinese(text);
}

class LanguageSwitch : public ::testing::TestWithParam<std::pair<UiLanguage, UiLanguage>> {
 protected:
  void TearDown() override { Install(UiLanguage::kChinese); }
};

TEST_P(LanguageSwitch, EveryGalleryWindowTakesTheNewLanguageWhileOpen) {
  const auto [from, to] = GetParam();
  GalleryWindows gallery;
  gallery.Context().skin().Start("IDR_MYTYPE1", "MYTYPE");
  for (const GalleryWindows::Window& w : gallery.Windows()) {
    SCOPED_TRACE(w.name.toStdString());
    Install(from);
    std::unique_ptr<QWidget> open = w.make();
    const QStringList before = WindowTexts(open.get());
    Picture(open.get());

    Install(to);
    std::unique_ptr<QWidget> made = w.make();
    const QStringList expected = WindowTexts(made.get());
    const QStringList switched = WindowTexts(open.get());
    // The window really was in the other language, and now says what one
    // made in the new language says, nothing more and nothing less.
    EXPECT_NE(before, expected);
    for (const QString& t : expected) {
      EXPECT_TRUE(switched.contains(t)) << "missing after the switch: " << t.toStdString();
    }
    for (const QString& t : switched) {
      EXPECT_TRUE(expected.contains(t)) << "left from before the switch: " << t.toStdString();
    }
    if (to == UiLanguage::kEnglish) {
      for (const QString& t : switched) {
        EXPECT_FALSE(ChineseLeft(t)) << t.toStdString();
      }
    }
    // The pictures with words and the places of the fitted texts too, once
    // both windows have drawn what they hold back to draw at their pace.
    QImage a, b;
    const bool same = QTest::qWaitFor(
        [&] {
          a = Picture(open.get());
          b = Picture(made.get());
          return a == b;
        },
        test::kWaitMs);
    if (!same) {
      a.save(QDir::temp().filePath(w.name + QStringLiteral("_switched.png")));
      b.save(QDir::temp().filePath(w.name + QStringLiteral("_made.png")));
      ADD_FAILURE() << "the switched window looks unlike one made in the language (pictures in "
                    << QDir::tempPath().toStdString() << ")";
    }
  }
  gallery.Context().skin().Stop();
}

INSTANTIATE_TEST_SUITE_P(BothWays, LanguageSwitch,
                         ::testing::Values(std::pair{UiLanguage::kChinese, UiLanguage::kEnglish},
                                           std::pair{UiLanguage::kEnglish, UiLanguage::kChinese}),
                         [](const auto& param) {
                           return std::string(param.param.second == UiLanguage::kEnglish
                                                  ? "ChineseToEnglish"
                                                  : "EnglishToChinese");
                         });

QAction* Command(MainWindow& frame, int id) {
  return frame.findChild<QAction*>(QStringLiteral("cmd%1").arg(id));
}

TEST(LanguageMenu, SwitchesEveryOpenWindowAtOnceAndIsRemembered) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  GalleryWindows gallery;
  AppContext& context = gallery.Context();
  context.settings().UseStore(
      std::make_unique<QSettings>(dir.filePath("velm.conf"), QSettings::IniFormat));
  Install(UiLanguage::kChinese);
  std::unique_ptr<QWidget> window = gallery.Make(QStringLiteral("main_window"));
  auto* frame = dynamic_cast<MainWindow*>(window.get());
  ASSERT_NE(frame, nullptr);
  frame->show();
  GuideWindow* guide = ShowGuide(frame, QStringLiteral("backups"));
  PumpEvents(40);
  // The menu names itself in both languages, each language by its own name.
  auto* menu = frame->findChild<QMenu*>(QStringLiteral("languageMenu"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("语言 / Language"));
  ASSERT_NE(Command(*frame, kCmdEnglish), nullptr);
  EXPECT_EQ(Command(*frame, kCmdEnglish)->text(), QStringLiteral("English"));
  EXPECT_TRUE(Command(*frame, kCmdChinese)->isChecked());
  EXPECT_EQ(context.settings().Language(), QString());

  Command(*frame, kCmdEnglish)->trigger();
  PumpEvents(60);
  EXPECT_EQ(InstalledLanguage(), UiLanguage::kEnglish);
  EXPECT_EQ(context.settings().Language(), QStringLiteral("en"));
  EXPECT_TRUE(Command(*frame, kCmdEnglish)->isChecked());
  EXPECT_EQ(Command(*frame, kCmdGuide)->text(), QStringLiteral("User guide"));
  EXPECT_EQ(frame->StatusText(), QStringLiteral("VELM is not connected!"));
  for (QWidget* open : {static_cast<QWidget*>(frame), static_cast<QWidget*>(guide)}) {
    for (const QString& t : WindowTexts(open)) {
      EXPECT_FALSE(ChineseLeft(t)) << t.toStdString();
    }
  }
  // The guide stays where the pilot was, in the new language.
  EXPECT_EQ(guide->Section(), QStringLiteral("backups"));
  EXPECT_TRUE(guide->Browser()->source().toString().endsWith(QStringLiteral("en.html#backups")))
      << guide->Browser()->source().toString().toStdString();

  Command(*frame, kCmdChinese)->trigger();
  PumpEvents(60);
  EXPECT_EQ(InstalledLanguage(), UiLanguage::kChinese);
  EXPECT_EQ(context.settings().Language(), QStringLiteral("zh"));
  EXPECT_EQ(Command(*frame, kCmdGuide)->text(), QStringLiteral("使用说明"));
  QSettings stored(dir.filePath("velm.conf"), QSettings::IniFormat);
  EXPECT_EQ(stored.value("window/chosenLanguage").toString(), QStringLiteral("zh"));
}

TEST(LanguageChoice, OnlyAChoiceIsRememberedAndAnOldEnglishOneCounts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("velm.conf");
  // Earlier versions wrote the language of every run: Chinese there was
  // only their default, English was asked for.
  struct Case {
    const char* old;
    const char* chosen;
  } cases[] = {{"zh", ""}, {"en", "en"}, {"fr", ""}};
  for (const Case& c : cases) {
    {
      QSettings raw(path, QSettings::IniFormat);
      raw.clear();
      raw.setValue("window/language", c.old);
    }
    AppSettings settings;
    settings.UseStore(std::make_unique<QSettings>(path, QSettings::IniFormat));
    EXPECT_EQ(settings.Language(), QString::fromLatin1(c.chosen)) << c.old;
    settings.SetLanguage(QStringLiteral("zh"));
    EXPECT_EQ(settings.Language(), QStringLiteral("zh"));
  }
  QSettings raw(path, QSettings::IniFormat);
  EXPECT_FALSE(raw.contains("window/language"));
}

// velm-cli names the settings without Qt, in both languages: its English is
// the English window's, and its Chinese the Chinese window's.
TEST(SettingNames, AreTheWindowsOwnInBothLanguages) {
  for (UiLanguage language : {UiLanguage::kEnglish, UiLanguage::kChinese}) {
    Install(language);
    for (const SettingName& name : SettingNames()) {
      const std::string own =
          language == UiLanguage::kEnglish ? EnglishName(name) : ChineseName(name);
      EXPECT_EQ(SettingLabel(name.byte).toStdString(), own);
    }
  }
}

}  // namespace
}  // namespace velm::test
