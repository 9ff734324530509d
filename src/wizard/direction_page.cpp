/*
 * Binds one push button per toggle, in toggle order, so a click on button i flips model direction
 * i. Captions are rewritten from the model at init, after each click and on every UpdateControls.
 */
#include "wizard/direction_page.h"

#include <QPushButton>

#include "controls/framework/app_context.h"

namespace velm {

DirectionPage::DirectionPage(AppContext& context, int templateId, QWidget* parent,
                             DirectionModel model, std::vector<Toggle> toggles)
    : WizardPage(context, templateId, parent),
      model_(std::move(model)),
      toggles_(std::move(toggles)) {}

void DirectionPage::OnInitDialog() {
  for (const Toggle& t : toggles_) buttons_.push_back(form_.Bind<QPushButton>(t.buttonId));
  // Captions are set before the handlers are connected, so the first view matches the model.
  ShowCaptions();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
      model_.Flip(i);
      ShowCaptions();
    });
  }
}

void DirectionPage::ShowCaptions() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const Toggle& t = toggles_[i];
    buttons_[i]->setText(TemplateText(model_.Normal(i) ? t.normal : t.reversed));
  }
}

void DirectionPage::UpdateControls() {
  ShowCaptions();
}

}  // namespace velm
