#include "wizard/direction_page.h"

#include <QPushButton>

#include "controls/framework/app_context.h"

namespace velm {

DirectionPage::DirectionPage(AppContext& context, int templateId, QWidget* parent,
                             std::vector<Toggle> toggles)
    : WizardPage(context, templateId, parent), toggles_(std::move(toggles)) {
  for (Toggle& t : toggles_) t.value = context.unit().record.*t.record;
}

QPushButton* DirectionPage::Button(std::size_t i) const {
  return form_.ItemAs<QPushButton>(toggles_[i].buttonId);
}

void DirectionPage::OnInitDialog() {
  ShowCaptions();
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    connect(Button(i), &QPushButton::clicked, this, [this, i] { OnClicked(i); });
  }
  StartRefreshTimer();
}

void DirectionPage::ShowCaptions() {
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    const Toggle& t = toggles_[i];
    Button(i)->setText(TemplateText(t.value == 1 ? t.normal : t.reversed));
  }
}

void DirectionPage::UpdateControls() {
  for (Toggle& t : toggles_) t.value = context_.unit().record.*t.record;
  ShowCaptions();
}

void DirectionPage::OnClicked(std::size_t i) {
  Toggle& t = toggles_[i];
  t.value = t.value == 1 ? -1 : 1;
  ShowCaptions();
  Unit& unit = context_.unit();
  unit.record.*t.record = t.value;
  unit.image[t.imageByte] = t.value;
  unit.SendSettings();
}

}  // namespace velm
