// The windows in English: the templates were sized for Chinese, so every
// text a control shows on one line must fit it. Each window is also saved
// for looking at when VELM_UI_GRABS names a folder.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <algorithm>

#include "controls/framework/about_dialog.h"
#include "controls/framework/translations.h"
#include "controls/png_button.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "support/main_window_fixture.h"
#include "support/widget_grab.h"
#include "wizard/receiver_page.h"
#include "wizard/wizard_fixture.h"
#include "wizard/wizard_templates.h"

namespace velm::test {
namespace {

// The texts of `root`'s visible controls that do not fit their controls.
std::vector<std::string> ClippedTexts(QWidget* root) {
  std::vector<std::string> clipped;
  auto report = [&clipped](const QWidget* w, const QString& text, int need, int room) {
    clipped.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
                      std::to_string(need) + " px, has " + std::to_string(room));
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root) || w->width() <= 0) continue;
    const QFontMetrics fm(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
      // Shortened to what fits, the whole text only in its tip: a last
      // resort the English texts here do not need.
      if (!label->toolTip().isEmpty() && label->toolTip() != label->text()) {
        report(w, label->toolTip(), fm.horizontalAdvance(label->toolTip()), label->width());
      }
      const QRect room = label->contentsRect();
      // Word-wrapped statics may use more lines, as long as they fit.
      const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
      const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text());
      if (need.width() > room.width() || need.height() > room.height() + 2)
        report(w, label->text(), need.width(), room.width());
    } else if (dynamic_cast<PngButton*>(w)) {
      continue;  // draws its picture; its text is the tip
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().isEmpty()) continue;
      int need = fm.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
      if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        need += w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
      } else {
        // The style draws the caption inside the button's frame.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
        need += button->width() - inside.width() + 2;
      }
      if (need > button->width()) report(w, button->text(), need, button->width());
    } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      // The row does not scroll: the last tab must end inside the window.
      const int last = tabs->count() - 1;
      if (last < 0) continue;
      const QRect tab = tabs->tabRect(last).translated(tabs->mapTo(root, QPoint()));
      if (!root->rect().contains(tab))
        report(w, tabs->tabText(last), tab.right() + 1, root->width());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      const int need = fm.horizontalAdvance(group->title()) + 16;
      if (need > group->width()) report(w, group->title(), need, group->width());
    }
  }
  return clipped;
}

class ChineseWindows : public WizardFixture {};

class EnglishWindows : public WizardFixture {
 protected:
  void SetUp() override {
    InstallTranslators(*QCoreApplication::instance(), UiLanguage::kEnglish);
    WizardFixture::SetUp();
  }
  void TearDown() override {
    WizardFixture::TearDown();
    InstallTranslators(*QCoreApplication::instance(), UiLanguage::kChinese);
  }
};

TEST_F(EnglishWindows, WizardPagesShowTheirWholeTexts) {
  unitImage[ServoType] = 2;
  Report();
  OpenWizard();
  for (int n = 1; n <= 13; ++n) {
    SaveGrab(wizard->grab(), QStringLiteral("en_wizard_page_%1").arg(n, 2, 10, QLatin1Char('0')));
    for (const std::string& c : ClippedTexts(wizard.get()))
      ADD_FAILURE() << "page " << n << ": " << c;
    if (n == 2) {
      // The receiver page's help lines for every kind of receiver.
      auto* receiver = dynamic_cast<ReceiverPage*>(wizard->Page(2));
      ASSERT_NE(receiver, nullptr);
      for (int row = 1; row < receiver->List()->count(); ++row) {
        receiver->List()->setCurrentIndex(row);
        emit receiver->List()->activated(row);
        SaveGrab(wizard->grab(), QStringLiteral("en_wizard_page_02_row%1").arg(row));
        for (const std::string& c : ClippedTexts(wizard.get()))
          ADD_FAILURE() << "receiver row " << row << ": " << c;
      }
    }
    if (n == 13) {
      // The direction's other caption, shown while a check runs.
      auto* direction = wizard->Page(13)->Form().ItemAs<QPushButton>(kIdPirouetteDirection);
      ASSERT_NE(direction, nullptr);
      wizard->Page(13)->Form().ItemAs<QPushButton>(kIdPirouetteCheck)->click();
      for (int flip = 0; flip < 2; ++flip) {
        direction->click();
        for (const std::string& c : ClippedTexts(wizard.get()))
          ADD_FAILURE() << "page 13, " << direction->text().toStdString() << ": " << c;
      }
    }
    if (n < 13) Next();
  }
}

// Every text the Chinese wizard shows is Chinese: group titles with no
// Chinese character are texts left out of the translation.
TEST_F(ChineseWindows, EveryGroupTitleIsInTheWindowsLanguage) {
  OpenWizard();
  for (int n = 1; n <= 13; ++n) {
    for (auto* g : wizard->Page(n)->findChildren<QGroupBox*>()) {
      const QString title = g->title();
      const bool chinese = std::any_of(title.begin(), title.end(), [](QChar ch) {
        return ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF;
      });
      EXPECT_TRUE(title.isEmpty() || chinese) << "page " << n << ": " << title.toStdString();
    }
  }
}

TEST_F(EnglishWindows, DialogsShowTheirWholeTexts) {
  {
    // Without a link, so that the line that says so shows too.
    AdvancedDialog dialog(*context, nullptr);
    dialog.show();
    Pump(20);
    EXPECT_TRUE(dialog.LinkLine()->isVisible());
    SaveGrab(dialog.grab(), QStringLiteral("en_advanced_dialog"));
    for (const std::string& c : ClippedTexts(&dialog)) ADD_FAILURE() << "advanced: " << c;
  }
  OpenPort();
  {
    AirframeDialog dialog(*context, nullptr);
    dialog.show();
    Pump(20);
    SaveGrab(dialog.grab(), QStringLiteral("en_airframe_dialog"));
    for (const std::string& c : ClippedTexts(&dialog)) ADD_FAILURE() << "airframe: " << c;
  }
}

class EnglishMainWindow : public MainWindowFixture {
 protected:
  void SetUp() override { InstallTranslators(*QCoreApplication::instance(), UiLanguage::kEnglish); }
  void TearDown() override {
    MainWindowFixture::TearDown();
    InstallTranslators(*QCoreApplication::instance(), UiLanguage::kChinese);
  }
};

TEST_F(EnglishMainWindow, MainWindowAndAboutBoxShowTheirWholeTexts) {
  Open({});
  frame->show();
  Pump(50);
  SaveGrab(frame->grab(), QStringLiteral("en_main_window"));
  for (const std::string& c : ClippedTexts(frame.get())) ADD_FAILURE() << "main: " << c;
  AboutDialog about;
  about.show();
  Pump(20);
  SaveGrab(about.grab(), QStringLiteral("en_about"));
  for (const std::string& c : ClippedTexts(&about)) ADD_FAILURE() << "about: " << c;
}

}  // namespace
}  // namespace velm::test
