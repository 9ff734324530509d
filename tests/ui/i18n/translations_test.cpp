// The windows in both languages: Qt's own texts in Chinese, every window's
// texts in English and back, and the English translation file itself.
#include "controls/framework/translations.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>

#include "controls/framework/about_dialog.h"
#include "controls/framework/dialog_form.h"
#include "dialogs/advanced_template.h"
#include "dialogs/airframe_template.h"
#include "panel/main_form_template.h"
#include "panel/setting_labels.h"
#include "support/main_window_fixture.h"
#include "wizard/wizard_templates.h"

namespace velm::test {
namespace {

// Looks for Qt's own Chinese catalogue in Qt's translations directory; the test that needs Qt's
// Chinese texts skips without it, because Qt's buttons and file dialog would then stay English
// whatever the application installs.
bool HasQtChinese() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_zh_CN.qm"));
}

// The box is built with only the standard Ok button and never shown, so the label read back is the
// one Qt itself supplies through whatever catalogue is installed, not one the application sets.
QString OkButtonText() {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("VELM4.0"), QStringLiteral("x"),
                  QMessageBox::Ok);
  return box.button(QMessageBox::Ok)->text();
}

// Every test leaves the application as it starts: Chinese.
class LanguageTest : public MainWindowFixture {
 protected:
  // The fixture's teardown runs first, then Chinese is installed again, so a test that switched to
  // English cannot leave the next test's windows in English.
  void TearDown() override {
    MainWindowFixture::TearDown();
    InstallTranslators(*QCoreApplication::instance(), UiLanguage::kChinese);
  }
};

TEST_F(LanguageTest, ChineseWindowGetsQtsOwnChineseTexts) {
  if (!HasQtChinese()) GTEST_SKIP() << "qtbase_zh_CN.qm is not installed (qt6-translations-l10n)";
  InstallTranslators(*QCoreApplication::instance(), UiLanguage::kChinese);
  EXPECT_EQ(OkButtonText(), QString::fromUtf8("确定"));

  QFileDialog dialog(nullptr, QStringLiteral("t"));
  // Forces Qt's widget-based dialog, whose labels and button box are child widgets that findChild
  // can reach; a native dialog would have none of them.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  ASSERT_NE(fileName, nullptr);
  // Checked with contains, so characters around the translated words do not decide the result.
  EXPECT_TRUE(fileName->text().contains(QString::fromUtf8("文件名")))
      << fileName->text().toStdString();
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("取消"));

  // Installing it again replaces the catalogue rather than stacking it, and
  // English takes it out: Qt's English texts are its source.
  InstallTranslators(*QCoreApplication::instance(), UiLanguage::kChinese);
  EXPECT_EQ(OkButtonText(), QString::fromUtf8("确定"));
  InstallTranslators(*QCoreApplication::instance(), UiLanguage::kEnglish);
  EXPECT_EQ(OkButtonText(), QStringLiteral("OK"));
}

TEST_F(LanguageTest, EnglishWindowsThenChineseAgainForWindowsBuiltAfterwards) {
  InstallTranslators(*QCoreApplication::instance(), UiLanguage::kEnglish);
  Open({});
  // What a screen reader calls a control.
  auto heard = [](QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
  };
  // Finds the group box whose accessible name is the English of the given Chinese source in the
  // "DialogTemplate" context and returns its visible title, so a match shows the title and the
  // name agree; empty when no group matches.
  auto group = [&](const char* chinese) -> QString {
    for (auto* g : view->findChildren<QGroupBox*>()) {
      if (heard(g) == QCoreApplication::translate("DialogTemplate", chinese)) return g->title();
    }
    return {};
  };
  EXPECT_EQ(Button(kIdConnect)->text(), QStringLiteral("Connect"));
  EXPECT_EQ(heard(Button(kIdConnect)), QStringLiteral("Connect"));
  EXPECT_EQ(group("主旋翼"), QStringLiteral("Main rotor"));
  EXPECT_EQ(frame->menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
  EXPECT_EQ(frame->StatusText(), QStringLiteral("VELM is not connected!"));
  {
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About VELM4.0"));
    EXPECT_EQ(about.Form().ItemAs<QPushButton>(1)->text(), QStringLiteral("OK"));
  }
  // The English window is torn down here, so the next Open builds every widget anew after the
  // switch, which is what shows that windows built afterwards take Chinese.
  MainWindowFixture::TearDown();

  InstallTranslators(*QCoreApplication::instance(), UiLanguage::kChinese);
  Open({});
  EXPECT_EQ(Button(kIdConnect)->text(), QString::fromUtf8("连接"));
  EXPECT_EQ(frame->menuBar()->actions().value(0)->text(), QString::fromUtf8("文件(&F)"));
  EXPECT_EQ(frame->StatusText(), QString::fromUtf8("VELM尚未连接！"));
  AboutDialog about;
  EXPECT_EQ(about.windowTitle(), QString::fromUtf8("关于VELM4.0"));
}

// A text that reaches a window without its mark (or split so that the text
// looked up is not the text marked) stays Chinese in the English window.
TEST_F(LanguageTest, EveryChineseTemplateTextHasItsEnglish) {
  InstallTranslators(*QCoreApplication::instance(), UiLanguage::kEnglish);
  // Entries can be null (a control without an accessible name); the check below skips them.
  std::vector<const char*> texts;
  auto add = [&texts](const DialogTemplate& t) {
    texts.push_back(t.caption);
    for (std::size_t i = 0; i < t.count; ++i) {
      texts.push_back(t.controls[i].text);
      texts.push_back(t.controls[i].accessibleName);
    }
  };
  add(MainFormTemplate());
  add(AdvancedTemplate());
  add(AirframeTemplate());
  add(WizardTemplate());
  for (const WizardPageSpec& page : WizardPages()) {
    texts.push_back(page.tab);
    add(PageTemplate(page.templateId));
  }
  for (const char* row : ReceiverRows()) texts.push_back(row);
  for (int row = 0; row < static_cast<int>(kReceiverRows); ++row) {
    for (const char* line : ReceiverHelp(row)) texts.push_back(line);
  }
  std::size_t count = 0;
  // Returns the tip table's start and writes its length into count; each entry pairs a control id
  // with its text, and only the text is checked.
  const auto* tips = MainFormTips(&count);
  for (std::size_t i = 0; i < count; ++i) texts.push_back(tips[i].second);
  for (const auto& tip : AdvancedTips()) texts.push_back(tip.second);

  // CJK Unified Ideographs; a text counts as Chinese if it holds any one of them, so ASCII or
  // empty texts are skipped.
  static const QRegularExpression kChinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
  for (const char* text : texts) {
    if (!text || !QString::fromUtf8(text).contains(kChinese)) continue;
    // A Chinese text the catalogue does not translate comes back unchanged and fails the check
    // below.
    const QString english = TemplateText(text);
    EXPECT_FALSE(english.contains(kChinese)) << text;
  }
  // The comparison before sending names every setting as the windows do.
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // Covers every index of the settings image, not only those the windows show.
    EXPECT_FALSE(SettingLabel(static_cast<ImageByte>(i)).contains(kChinese)) << i;
  }
}

// What lupdate wrote and a translator filled in: every entry finished, and
// the same placeholders on both sides.
TEST(TranslationFile, EveryEntryIsFinishedWithTheSourcesPlaceholders) {
  QFile file(QStringLiteral(VELM_TS_FILE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << VELM_TS_FILE;
  QXmlStreamReader xml(&file);
  struct Entry {
    QString source, translation, type;
    bool hasTranslation = false;
  };
  std::vector<Entry> entries;
  // Points at the string of the last entry being filled; it stays null outside source and
  // translation, so location and comment text is not collected.
  QString* into = nullptr;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("message")) entries.emplace_back();
      // Elements before the first message, such as a context's name, belong to no entry.
      if (entries.empty()) continue;
      if (name == QLatin1String("source")) into = &entries.back().source;
      if (name == QLatin1String("translation")) {
        into = &entries.back().translation;
        entries.back().hasTranslation = true;
        // Linguist's .ts format marks unfinished, obsolete or vanished entries through this
        // attribute; an absent attribute reads as empty, which is what the check below requires.
        entries.back().type = xml.attributes().value(QLatin1String("type")).toString();
      }
      // Characters XML cannot hold (the tips' carriage returns) are elements.
      if (name == QLatin1String("byte") && into) {
        *into += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
      }
    } else if (xml.isEndElement() && (xml.name() == QLatin1String("source") ||
                                      xml.name() == QLatin1String("translation"))) {
      // Ending the element stops collection, so whitespace between elements never joins a text.
      into = nullptr;
    } else if (xml.isCharacters() && into) {
      *into += xml.text();
    }
  }
  // A parse error fails before any entry is checked, and an empty list fails too, so a file with
  // no messages cannot pass.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  ASSERT_FALSE(entries.empty());

  static const QRegularExpression kPlaceholder(QStringLiteral("%\\d+"));
  auto placeholders = [](const QString& text) {
    std::map<QString, int> found;
    // Counts each %N, so order does not matter but repeats do: "%1 of %2" matches "%2 of %1",
    // while "%1 %1" does not match "%1".
    for (auto it = kPlaceholder.globalMatch(text); it.hasNext();) ++found[it.next().captured()];
    return found;
  };
  for (const Entry& e : entries) {
    const std::string where = e.source.toStdString();
    EXPECT_TRUE(e.hasTranslation) << where;
    EXPECT_TRUE(e.type.isEmpty()) << where << " is " << e.type.toStdString();
    // Trimmed, so a translation of only spaces or line breaks counts as missing.
    EXPECT_FALSE(e.translation.trimmed().isEmpty()) << where;
    EXPECT_EQ(placeholders(e.source), placeholders(e.translation)) << where;
    // A menu's accelerator stays an accelerator.
    EXPECT_EQ(e.source.contains(QLatin1String("(&")), e.translation.contains(QLatin1Char('&')))
        << where;
  }
}

}  // namespace
}  // namespace velm::test
