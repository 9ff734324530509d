#include "wizard/wizard_page.h"

#include <QPainter>

#include "controls/app_context.h"
#include "controls/png_resource.h"
#include "controls/window_timers.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr int kSkinPage = 218;

// The record fields a page's refresh leaves as they are.
constexpr std::int8_t SettingsRecord::*kKeptOnRefresh[] = {
    &SettingsRecord::ReceiverType, &SettingsRecord::AuxFunction,
    &SettingsRecord::CollectiveCompZero};

}  // namespace

WizardPage::WizardPage(AppContext& context, int templateId, QWidget* parent)
    : QWidget(parent), context_(context), template_(PageTemplate(templateId)) {}

WizardPage::~WizardPage() = default;

void WizardPage::Create() {
  timers_ = new WindowTimers(this, [this](int id) {
    // Any timer of a page re-reads what it shows.
    (void)id;
    UpdateControls();
  });
  OnBind(form_);
  form_.Build(this, template_);
  // The host places the page over the tab control's display area.
  setMinimumSize(0, 0);
  for (Picture& p : pictures_) p.image = LoadPngResource(p.id);
  context_.skin().SkinWindow(this, kSkinPage);
  OnInitDialog();
}

void WizardPage::OnBind(DialogForm&) {}

void WizardPage::OnInitDialog() { UpdateControls(); }

void WizardPage::UpdateControls() {}

void WizardPage::OnRefresh(const ReceivedFrame&) {
  RefreshFromImage();
}

void WizardPage::OnUnitFrame(const ReceivedFrame& received) {
  // Until the unit has answered the last frame sent, what it reports may
  // predate the change that frame carried.
  if (context_.unit().link.ReplyPending) return;
  OnRefresh(received);
}

void WizardPage::OnLinkLost() {
  if (linkLost_) linkLost_();
}

void WizardPage::ShowLinkAlive(bool) {}

void WizardPage::RefreshFromImage() {
  Unit& unit = context_.unit();
  CopyImageToRecordExcept(unit.image, unit.record, kKeptOnRefresh);
  UpdateControls();
}

void WizardPage::AddPicture(unsigned id, QPoint at) { pictures_.push_back({id, at, QImage()}); }

bool WizardPage::DrawsPicture(unsigned) const { return true; }

bool WizardPage::event(QEvent* event) {
  if (DeliverLinkEvent(event, context_.unit(), *this)) return true;
  return QWidget::event(event);
}

void WizardPage::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  for (const Picture& p : pictures_) {
    if (!p.image.isNull() && DrawsPicture(p.id)) painter.drawImage(p.at, p.image);
  }
}

}  // namespace velm
