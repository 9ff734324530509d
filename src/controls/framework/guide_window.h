// The pilot's guide: every window of the tool, what it is for, what to do
// on it and what to look for, with a picture of each window, and what to do
// when the unit does not answer. It is an HTML page per language in the
// resources (":/guide/zh.html", ":/guide/en.html"; the pictures are made
// from the windows themselves when the tool is built), shown in a window of
// the tool, so it needs no browser and no network.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <span>

#include "controls/framework/translations.h"

class QTextBrowser;

namespace velm {

// The sections a window opens with F1, and the picture that shows the
// window in each (the window gallery's name for it, without the language:
// "wizard_page_08"; null for a section without a window of its own).
struct GuideSection {
  const char* anchor;
  const char* picture;
};
std::span<const GuideSection> GuideSections();

inline constexpr const char* kGuideMainWindow = "main-window";
inline constexpr const char* kGuideAdvanced = "advanced";
inline constexpr const char* kGuideAirframe = "airframe";
inline constexpr const char* kGuideNoAnswer = "no-answer";
// The section of the setup wizard's page `n` (1 to 13); the wizard's own
// for any other.
const char* GuideWizardPage(int n);

// Where the guide in `language` is: "qrc:/guide/zh.html".
QString GuideSource(UiLanguage language);

class GuideWindow : public QWidget {
 public:
  explicit GuideWindow(QWidget* parent);

  // Shows the guide in the language installed now, at `anchor` (its top
  // when empty).
  void ShowSection(const QString& anchor);
  QString Section() const { return section_; }
  QTextBrowser* Browser() const { return browser_; }

 protected:
  // Another language: the same section in the new language's guide.
  void changeEvent(QEvent* event) override;
  // Laid out at its size on the screen, the section is brought to the top
  // again.
  void showEvent(QShowEvent* event) override;

 private:
  void Load();

  QTextBrowser* browser_;
  QString section_;
};

// Opens the guide at `anchor` in a window beside `from`'s window: one per
// window, brought forward and moved to the section when it is open already.
// The guide of a modal dialog belongs to the dialog, so that it takes the
// pilot's clicks while the dialog runs, and closes with it.
GuideWindow* ShowGuide(QWidget* from, const QString& anchor);
// The guide that belongs to `window`, or null when none is open.
GuideWindow* GuideOf(QWidget* window);

// F1 anywhere in `window` opens the guide at the section `anchor` names
// when the key is pressed (a wizard's depends on its page).
void InstallGuideKey(QWidget* window, std::function<QString()> anchor);

}  // namespace velm
