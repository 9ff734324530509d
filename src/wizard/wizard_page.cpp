/*
 * The base of every wizard page. Create builds the template's controls, loads the pictures, skins
 * and initialises the page, and only then subscribes to the unit. A settings change only asks the
 * throttle for an UpdateControls. A language change retranslates the form, reloads the pictures
 * and repaints.
 */
#include "wizard/wizard_page.h"

#include <QEvent>
#include <QPainter>

#include "controls/framework/app_context.h"
#include "controls/framework/link_pump.h"
#include "controls/png_resource.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr int kRefreshIntervalMs = 33;

}  // namespace

WizardPage::WizardPage(AppContext& context, int templateId, QWidget* parent)
    : QWidget(parent), context_(context), template_(PageTemplate(templateId)) {}

WizardPage::~WizardPage() = default;

void WizardPage::Create() {
  // The throttle is made first, and its presence marks the page as created: OnSettings and
  // changeEvent skip their work while it is null.
  refresh_ = new PaintThrottle(this, kRefreshIntervalMs, [this] { UpdateControls(); });
  // Must come before Build, so the page's own control classes are bound before the template
  // creates the rest.
  OnBind(form_);
  form_.Build(this, template_);
  // The host places the page over the tab control's display area.
  setMinimumSize(0, 0);
  // Images are loaded only here and on a language change, so a picture added after Create stays
  // empty, and paintEvent skips it until then.
  for (Picture& p : pictures_) p.image = LoadPngResource(p.id);
  context_.skin().SkinWindow(this, kSkinDialog);
  OnInitDialog();
  // Subscribing last keeps settings notifications away until every control exists.
  subscription_ = context_.unit().Subscribe(*this);
}

void WizardPage::OnBind(DialogForm&) {}

void WizardPage::OnInitDialog() { UpdateControls(); }

void WizardPage::UpdateControls() {}

// The throttle is flushed, then the controls are updated directly, so they show the store's values
// even when no refresh was pending.
void WizardPage::RefreshNow() {
  if (refresh_) refresh_->Flush();
  UpdateControls();
}

void WizardPage::OnSettings(const SettingsChange&) {
  if (refresh_) refresh_->Request();
}

void WizardPage::ShowLinkAlive(bool) {}

void WizardPage::OnLanguageChange() { UpdateControls(); }

void WizardPage::changeEvent(QEvent* event) {
  // A LanguageChange that comes before Create is passed on to QWidget without any retranslation.
  if (event->type() == QEvent::LanguageChange && refresh_) {
    form_.Retranslate();
    for (Picture& p : pictures_) p.image = LoadPngResource(p.id);
    OnLanguageChange();
    update();
  }
  QWidget::changeEvent(event);
}

void WizardPage::AddPicture(unsigned id, QPoint at) { pictures_.push_back({id, at, QImage()}); }

bool WizardPage::DrawsPicture(unsigned) const { return true; }

void WizardPage::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  for (const Picture& p : pictures_) {
    // Pictures are drawn over the base paint in the order AddPicture was called, so a later one
    // covers an earlier one.
    if (!p.image.isNull() && DrawsPicture(p.id)) painter.drawImage(p.at, p.image);
  }
}

}  // namespace velm
