/*
 * Shows the bundled user guide in one top-level browser window per parent window. ShowGuide or the
 * F1 key finds or makes that window and moves it to an anchor. Load picks the page for the
 * installed language and reapplies the remembered section. The section also follows the links the
 * pilot clicks, through sourceChanged.
 */
#include "controls/framework/guide_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <iterator>

#include "controls/framework/screen_fit.h"

namespace velm {
namespace {

// GuideWizardPage reads the wizard pages by position. Their thirteen entries must stay in order
// from index kFirstPage, and inserting any entry before or among them shifts every page's anchor.
constexpr GuideSection kSections[] = {
    {kGuideMainWindow, "main_window"},
    {"settings-files", "main_window_marked"},
    {"wizard", nullptr},
    {"wizard-transmitter", "wizard_page_01"},
    {"wizard-receiver", "wizard_page_02"},
    {"wizard-signal-monitor", "wizard_page_03"},
    {"wizard-mounting", "wizard_page_04"},
    {"wizard-servo-type", "wizard_page_05"},
    {"wizard-swash-type", "wizard_page_06"},
    {"wizard-servo-direction", "wizard_page_07"},
    {"wizard-servo-trim", "wizard_page_08"},
    {"wizard-swash-limit", "wizard_page_09"},
    {"wizard-collective", "wizard_page_10"},
    {"wizard-tail", "wizard_page_11"},
    {"wizard-correction", "wizard_page_12"},
    {"wizard-pirouette", "wizard_page_13"},
    {kGuideAdvanced, "advanced"},
    {kGuideAirframe, "airframe"},
    {"changes", "changes"},
    {"not-taken", "not_taken"},
    {"backups", "restore_backup"},
    {"firmware", "firmware"},
    {"about", "about"},
    {"cli", nullptr},
    {kGuideNoAnswer, nullptr},
    {"language", nullptr},
};

// The wizard's pages in their order, from the third entry on.
constexpr std::size_t kFirstPage = 3;
// Must equal the number of wizard page entries in kSections.
constexpr int kPages = 13;

// Wide enough for the main window's picture beside nothing else.
constexpr QSize kSize(1080, 760);

}  // namespace

std::span<const GuideSection> GuideSections() {
  return kSections;
}

// Page 1 maps to index 3, "wizard-transmitter". Zero, negatives or 14 fall back to the wizard's
// general anchor.
const char* GuideWizardPage(int n) {
  if (n < 1 || n > kPages) return "wizard";
  return kSections[kFirstPage + static_cast<std::size_t>(n - 1)].anchor;
}

QString GuideSource(UiLanguage language) {
  return language == UiLanguage::kEnglish ? QStringLiteral("qrc:/guide/en.html")
                                          : QStringLiteral("qrc:/guide/zh.html");
}

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("guideWindow"));
  // Closing destroys the window, so the next ShowGuide finds no child and builds a fresh one.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("guideText"));
  browser_->setOpenExternalLinks(false);
  layout->addWidget(browser_);
  // The section the pilot went to by a link is the one another language
  // shows him again.
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& url) { section_ = url.fragment(); });
  const QRect screen = AvailableArea(this);
  // Capped at nine tenths of the screen. Example: a 1280x720 area allows 1152x648, so the window
  // becomes 1080x648.
  resize(screen.isEmpty() ? kSize : kSize.boundedTo(screen.size() * 9 / 10));
}

void GuideWindow::ShowSection(const QString& anchor) {
  section_ = anchor;
  Load();
}

void GuideWindow::Load() {
  setWindowTitle(QCoreApplication::translate("GuideWindow", "VELM4.0 使用说明"));
  browser_->setAccessibleName(windowTitle());
  const QString source = GuideSource(InstalledLanguage());
  // Dropping the first three characters turns the "qrc:/..." URL into the ":/..." resource path
  // that QFile checks.
  if (!QFile::exists(source.mid(3))) {  // "qrc:/x" is the resource ":/x"
    browser_->setPlainText(
        QCoreApplication::translate("GuideWindow", "这个版本的VELM4.0没有带使用说明。"));
    return;
  }
  // Another language is another page; the same page only moves to the
  // section.
  const QString section = section_;
  QUrl url(source);
  if (!section.isEmpty()) url.setFragment(section);
  browser_->setSource(url);
  section_ = section;
  if (!section.isEmpty()) browser_->scrollToAnchor(section);
}

void GuideWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // ShowGuide sets the section before show(), so the scroll is repeated once the window is
  // visible.
  if (!section_.isEmpty()) browser_->scrollToAnchor(section_);
}

void GuideWindow::changeEvent(QEvent* event) {
  // A language switch reloads, choosing the other language's page and keeping the current section.
  if (event->type() == QEvent::LanguageChange) Load();
  QWidget::changeEvent(event);
}

GuideWindow* GuideOf(QWidget* window) {
  if (!window) return nullptr;
  // Only direct children are searched, and ShowGuide parents the guide to the top-level window, so
  // each window has at most one guide.
  for (QObject* child : window->children()) {
    if (auto* guide = dynamic_cast<GuideWindow*>(child)) return guide;
  }
  return nullptr;
}

GuideWindow* ShowGuide(QWidget* from, const QString& anchor) {
  // A null `from` makes a guide with no parent, which GuideOf never finds again.
  QWidget* top = from ? from->window() : nullptr;
  GuideWindow* guide = GuideOf(top);
  if (!guide) guide = new GuideWindow(top);
  guide->ShowSection(anchor);
  guide->show();
  guide->raise();
  guide->activateWindow();
  return guide;
}

void InstallGuideKey(QWidget* window, std::function<QString()> anchor) {
  // Scoped to its window. The anchor function runs at each key press, so it can name whatever page
  // is current then.
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, window,
                   [window, anchor = std::move(anchor)] { ShowGuide(window, anchor()); });
}

}  // namespace velm
