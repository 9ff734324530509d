// The pilot's guide: both languages have every section, each with words and,
// for a window, that window's picture in the guide's language; every picture
// the window gallery makes is in the guide; the help menu and F1 open it at
// the right section, in the window's language.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "controls/framework/guide_window.h"
#include "controls/framework/main_window.h"
#include "controls/framework/translations.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "help/gallery_windows.h"
#include "help/window_texts.h"
#include "wizard/setup_wizard.h"

namespace velm::test {
namespace {

QString Page(const QString& language) {
  QFile file(QStringLiteral(":/guide/%1.html").arg(language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The guide cut at its anchors: anchor -> the HTML up to the next one.
std::vector<std::pair<QString, QString>> Sections(const QString& html) {
  static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\"\\s*>"));
  std::vector<std::pair<QString, QString>> sections;
  QRegularExpressionMatchIterator it = anchor.globalMatch(html);
  QString name;
  qsizetype from = -1;
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    if (from >= 0) sections.push_back({name, html.mid(from, m.capturedStart() - from)});
    name = m.captured(1);
    from = m.capturedEnd();
  }
  if (from >= 0) sections.push_back({name, html.mid(from)});
  return sections;
}

// The words of a piece of HTML, without its tags.
QString Words(const QString& html) {
  QTextDocument doc;
  doc.setHtml(html);
  return doc.toPlainText().simplified();
}

QStringList Pictures(const QString& html) {
  static const QRegularExpression img(QStringLiteral("<img [^>]*src=\"([^\"]+)\""));
  QStringList pictures;
  for (auto it = img.globalMatch(html); it.hasNext();) pictures << it.next().captured(1);
  return pictures;
}

const QStringList kLanguages = {QStringLiteral("zh"), QStringLiteral("en")};

TEST(Guide, EverySectionHasWordsAndEveryWindowItsPictureInBothLanguages) {
  QStringList anchors[2];
  for (int l = 0; l < 2; ++l) {
    const QString& language = kLanguages[l];
    SCOPED_TRACE(language.toStdString());
    const QString html = Page(language);
    ASSERT_FALSE(html.isEmpty()) << "no :/guide/" << language.toStdString() << ".html";
    const auto sections = Sections(html);
    for (const auto& [anchor, body] : sections) {
      anchors[l] << anchor;
      // A heading and a line are not a section: a pilot must learn
      // something there.
      EXPECT_GE(Words(body).size(), language == QLatin1String("zh") ? 60 : 200)
          << "section " << anchor.toStdString() << " has (almost) no words";
    }
    for (const GuideSection& s : GuideSections()) {
      const auto found = std::find_if(sections.begin(), sections.end(),
                                      [&](const auto& p) { return p.first == s.anchor; });
      ASSERT_NE(found, sections.end()) << "no section " << s.anchor;
      if (!s.picture) continue;
      const QString picture = QStringLiteral("pictures/%1_%2.png").arg(language, s.picture);
      EXPECT_TRUE(Pictures(found->second).contains(picture))
          << "section " << s.anchor << " lacks " << picture.toStdString();
    }
    // Every picture is there to show, and every link leads somewhere.
    for (const QString& picture : Pictures(html)) {
      const QImage image(QStringLiteral(":/guide/") + picture);
      EXPECT_FALSE(image.isNull()) << picture.toStdString();
      EXPECT_TRUE(picture.startsWith(QStringLiteral("pictures/") + language + QLatin1Char('_')))
          << picture.toStdString() << " is not of this language";
    }
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(anchors[l].contains(target)) << "a link to no section: " << target.toStdString();
    }
  }
  // The two guides are the same guide.
  EXPECT_EQ(anchors[0], anchors[1]);
  EXPECT_EQ(QSet<QString>(anchors[0].begin(), anchors[0].end()).size(), anchors[0].size())
      << "an anchor twice";
}

TEST(Guide, EveryPictureTheGalleryMakesIsInTheGuideOfItsLanguage) {
  QFile list(QStringLiteral(":/guide/gallery.txt"));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  const QStringList made =
      QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(made.isEmpty());
  QStringList shown;
  for (const QString& language : kLanguages) shown << Pictures(Page(language));
  for (const QString& picture : made) {
    EXPECT_TRUE(shown.contains(QStringLiteral("pictures/") + picture))
        << picture.toStdString() << " is a window the guide does not show";
  }
}

class GuideWindows : public ::testing::Test {
 protected:
  void TearDown() override {
    InstallTranslators(*QCoreApplication::instance(), UiLanguage::kChinese);
    PumpEvents(20);
  }

  // Presses F1 in `window` and gives back the guide it opened.
  // The pilot clicks the window (the guide may be in front) and presses F1.
  GuideWindow* PressF1(QWidget* window) {
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 20000));
    QTest::keyClick(window, Qt::Key_F1);
    PumpEvents(20);
    GuideWindow* guide = GuideOf(window);
    EXPECT_NE(guide, nullptr);
    if (guide) {
      EXPECT_TRUE(guide->isVisible());
    }
    return guide;
  }

  // The guide shows the page of the installed language at `anchor`, with
  // the section's heading in sight.
  void ExpectAt(GuideWindow* guide, const QString& language, const QString& anchor) {
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Section(), anchor);
    EXPECT_EQ(guide->Browser()->source().toString(),
              QStringLiteral("qrc:/guide/%1.html#%2").arg(language, anchor));
    EXPECT_GT(guide->Browser()->toPlainText().size(), 1000);
  }

  GalleryWindows gallery;
};

TEST_F(GuideWindows, F1OnAWizardPageOrADialogOpensItsSection) {
  const char* anchors[] = {"wizard-transmitter", "wizard-servo-trim", "wizard-pirouette"};
  const int pages[] = {1, 8, 13};
  for (int k = 0; k < 3; ++k) {
    SetupWizard wizard(gallery.Context(), nullptr);
    wizard.ShowPage(pages[k]);
    GuideWindow* guide = PressF1(&wizard);
    ExpectAt(guide, QStringLiteral("zh"), QString::fromLatin1(anchors[k]));
    // The wizard is modal: its guide belongs to it, so it takes the
    // pilot's clicks meanwhile.
    if (guide) {
      EXPECT_EQ(guide->parentWidget(), &wizard);
    }
    // Another page, F1 again: the same guide moves on.
    wizard.ShowPage(pages[(k + 1) % 3]);
    EXPECT_EQ(PressF1(&wizard), guide);
    ExpectAt(guide, QStringLiteral("zh"), QString::fromLatin1(anchors[(k + 1) % 3]));
  }
  AdvancedDialog advanced(gallery.Context(), nullptr);
  ExpectAt(PressF1(&advanced), QStringLiteral("zh"), QStringLiteral("advanced"));
  InstallTranslators(*QCoreApplication::instance(), UiLanguage::kEnglish);
  PumpEvents(20);
  AirframeDialog airframe(gallery.Context(), nullptr);
  ExpectAt(PressF1(&airframe), QStringLiteral("en"), QStringLiteral("airframe"));
}

TEST_F(GuideWindows, TheHelpMenuOpensTheGuideInTheWindowsLanguage) {
  for (const QString& language : kLanguages) {
    SCOPED_TRACE(language.toStdString());
    InstallTranslators(*QCoreApplication::instance(), language == QLatin1String("en")
                                                          ? UiLanguage::kEnglish
                                                          : UiLanguage::kChinese);
    PumpEvents(20);
    std::unique_ptr<QWidget> frame = gallery.Make(QStringLiteral("main_window"));
    auto* guideCommand = frame->findChild<QAction*>(QStringLiteral("cmd%1").arg(kCmdGuide));
    ASSERT_NE(guideCommand, nullptr);
    EXPECT_EQ(guideCommand->text(), language == QLatin1String("en") ? QStringLiteral("User guide")
                                                                    : QStringLiteral("使用说明"));
    EXPECT_EQ(guideCommand->shortcut(), QKeySequence(Qt::Key_F1));
    frame->show();
    guideCommand->trigger();
    PumpEvents(20);
    GuideWindow* guide = GuideOf(frame.get());
    ExpectAt(guide, language, QStringLiteral("main-window"));
    SaveGrabFor(guide, language + QStringLiteral("_guide"));
    EXPECT_EQ(HasChinese(guide->Browser()->toPlainText().remove(QStringLiteral("语言 / Language"))),
              language == QLatin1String("zh"));
    // Its pictures are the windows' in its language.
    const QStringList pictures = Pictures(Page(language));
    EXPECT_TRUE(pictures.contains(QStringLiteral("pictures/%1_main_window.png").arg(language)));
  }
}

}  // namespace
}  // namespace velm::test
