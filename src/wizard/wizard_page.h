// What every page of the setup wizard shares: its template, the pictures it
// draws at fixed places, and the link's events: the page shows the store's
// settings again whenever they change (about thirty times a second at
// most), hidden or not.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/framework/dialog_form.h"
#include "link/unit.h"


namespace velm {

class AppContext;
class PaintThrottle;

class WizardPage : public QWidget, public LinkSubscriber {
 public:
  ~WizardPage() override;

  // Creates the page's window: its controls from the template, its pictures,
  // then its initialisation (skin, and what the page adds). Called by the
  // host when it adds the page.
  void Create();

  virtual const char* ClassName() const = 0;
  int TemplateId() const { return template_.id; }
  const DialogForm& Form() const { return form_; }

  // LinkSubscriber: a change of the settings shows on the page.
  void OnSettings(const SettingsChange& change) override;
  // Whether the link to the unit is there (the host tells every page); a
  // page that shows the unit's live values says so when it is not.
  virtual void ShowLinkAlive(bool alive);
  // The page's values into its controls now, rather than with the next
  // paint of the stream (a test, a page coming to the front).
  void RefreshNow();

 protected:
  WizardPage(AppContext& context, int templateId, QWidget* parent);

  // Before the template is built: bind controls of the page's own classes.
  virtual void OnBind(DialogForm& form);
  // After the skin: the page's own initialisation.
  virtual void OnInitDialog();
  // The page's values (the store's) into its controls; a control the pilot
  // is using keeps what he made of it.
  virtual void UpdateControls();

  // After the template's texts have been given again in a new language:
  // the page's own texts in it (by default, what UpdateControls shows).
  virtual void OnLanguageChange();

  // A picture drawn at `at` in the page's own size; loaded at creation, and
  // again in a new language (pictures with words have one per language).
  void AddPicture(unsigned id, QPoint at);
  // Which pictures to draw now (all by default).
  virtual bool DrawsPicture(unsigned id) const;

  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

  AppContext& context_;
  DialogForm form_;

 private:
  struct Picture {
    unsigned id;
    QPoint at;
    QImage image;
  };

  const DialogTemplate& template_;
  std::vector<Picture> pictures_;
  PaintThrottle* refresh_ = nullptr;
  Unit::Subscription subscription_;
};

}  // namespace velm
