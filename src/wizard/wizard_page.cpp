#include "wizard/wizard_page.h"

#include <QPainter>

#include "controls/app_context.h"
#include "controls/comm_router.h"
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

WizardPage::WizardPage(AppContext& context, int templateId, QWidget* parent,
                       std::size_t queueBlock)
    : QWidget(parent),
      context_(context),
      receiver_(context.unit(), queueBlock),
      template_(PageTemplate(templateId)) {}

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

void WizardPage::OnRefresh() { RefreshFromImage(); }

void WizardPage::RefreshFromImage() {
  Unit& unit = context_.unit();
  CopyImageToRecordExcept(unit.image, unit.record, kKeptOnRefresh);
  UpdateControls();
}

void WizardPage::AddPicture(unsigned id, QPoint at) { pictures_.push_back({id, at, QImage()}); }

bool WizardPage::DrawsPicture(unsigned) const { return true; }

bool WizardPage::event(QEvent* event) {
  if (event->type() == CommMessageEvent::EventType()) {
    const auto* m = static_cast<CommMessageEvent*>(event);
    if (m->message == WM_COMM_RXCHAR &&
        receiver_.OnReceive(m->wparam) != LinkReceiver::Batch::kWaiting &&
        !context_.unit().link.ReplyPending) {
      OnRefresh();
    }
    return true;
  }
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
