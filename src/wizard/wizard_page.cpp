#include "wizard/wizard_page.h"

#include <QPainter>
#include <QTimer>

#include "controls/framework/app_context.h"
#include "controls/png_resource.h"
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
    : QWidget(parent), context_(context), template_(PageTemplate(templateId)) {
  ListenToLink(*this, context.unit(), *this);
}

WizardPage::~WizardPage() = default;

void WizardPage::Create() {
  refreshTimer_ = new QTimer(this);
  connect(refreshTimer_, &QTimer::timeout, this, [this] { UpdateControls(); });
  OnBind(form_);
  form_.Build(this, template_);
  // The host places the page over the tab control's display area.
  setMinimumSize(0, 0);
  for (Picture& p : pictures_) p.image = LoadPngResource(p.id);
  context_.skin().SkinWindow(this, kSkinPage);
  OnInitDialog();
}

void WizardPage::OnBind(DialogForm&) {}

void WizardPage::StartRefreshTimer() {
  refreshTimer_->start(kRefreshPeriodMs);
}

bool WizardPage::Refreshing() const {
  return refreshTimer_ && refreshTimer_->isActive();
}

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

void WizardPage::OnLinkLost(unsigned) {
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

void WizardPage::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  for (const Picture& p : pictures_) {
    if (!p.image.isNull() && DrawsPicture(p.id)) painter.drawImage(p.at, p.image);
  }
}

}  // namespace velm
