// What every page of the setup wizard shares: its template, the pictures it
// draws at fixed places, the unit's frames while the page is in front, and
// the refresh from the settings image.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

#include "controls/framework/dialog_form.h"
#include "controls/framework/link_listener.h"

class QTimer;

namespace velm {

class AppContext;

class WizardPage : public QWidget, public LinkListener {
 public:
  ~WizardPage() override;

  // Creates the page's window: its controls from the template, its pictures,
  // then its initialisation (skin, and what the page adds). Called by the
  // host when it adds the page.
  void Create();

  virtual const char* ClassName() const = 0;
  int TemplateId() const { return template_.id; }
  const DialogForm& Form() const { return form_; }
  // Whether the page re-reads the record on its timer.
  bool Refreshing() const;

  // LinkListener: while no reply is pending, every frame refreshes the
  // page; the loss of the device goes to the host.
  void OnUnitFrame(const ReceivedFrame& received) override;
  void OnLinkLost(unsigned portNumber) override;
  // The host's part when the device is lost.
  void SetLinkLostHandler(std::function<void()> handler) { linkLost_ = std::move(handler); }
  // Whether the link to the unit is there; a page that shows the unit's
  // live values says so when it is not.
  virtual void ShowLinkAlive(bool alive);

  // The settings image into the record, leaving the record's receiver type,
  // AuxFunction and CollectiveCompZero alone, then the page's values into
  // its controls.
  void RefreshFromImage();

 protected:
  WizardPage(AppContext& context, int templateId, QWidget* parent);

  // Before the template is built: bind controls of the page's own classes.
  virtual void OnBind(DialogForm& form);
  // After the skin: the page's own initialisation.
  virtual void OnInitDialog();
  // A frame arrived while no reply is pending: refresh from the image.
  virtual void OnRefresh(const ReceivedFrame& received);
  // The page's values into its controls.
  virtual void UpdateControls();

  // Re-reads the record into the page's controls every 100 ms from now
  // until the wizard closes, also while the page is hidden.
  void StartRefreshTimer();

  // A picture drawn at `at` in the page's own size; loaded at creation.
  void AddPicture(unsigned id, QPoint at);
  // Which pictures to draw now (all by default).
  virtual bool DrawsPicture(unsigned id) const;

  void paintEvent(QPaintEvent* event) override;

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
  std::function<void()> linkLost_;
  static constexpr int kRefreshPeriodMs = 100;
  QTimer* refreshTimer_ = nullptr;
};

}  // namespace velm
