/*
 * Binds one picture button per choice, in choice order, so index i of buttons_ and choices_ names
 * the same choice. A click may first show that choice's confirm message, then marks only its
 * button selected and passes its value to the model. ShowValue redraws the selection from the
 * model's value at init and on every UpdateControls.
 */
#include "wizard/choice_page.h"

#include "controls/framework/app_context.h"
#include "controls/png_button.h"

namespace velm {

ChoicePage::ChoicePage(AppContext& context, int templateId, QWidget* parent, ChoiceModel model,
                       std::vector<Choice> choices)
    : WizardPage(context, templateId, parent),
      model_(std::move(model)),
      choices_(std::move(choices)) {}

PngButton* ChoicePage::Button(int buttonId) const { return form_.ItemAs<PngButton>(buttonId); }

// Scans the buttons in choice order and returns the id of the first selected one.
int ChoicePage::SelectedButton() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i] && buttons_[i]->Selected()) return choices_[i].buttonId;
  }
  return 0;
}

void ChoicePage::OnInitDialog() {
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    PngButton* b = form_.Bind<PngButton>(choices_[i].buttonId);
    buttons_.push_back(b);
    b->SetImage(choices_[i].strip, "PNG");
    connect(b, &PngButton::clicked, this, [this, i] { OnClicked(i); });
  }
  ShowValue();
}

void ChoicePage::UpdateControls() {
  ShowValue();
}

void ChoicePage::ShowValue() {
  // A value outside the set leaves every button as it was.
  if (!model_.Known()) return;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    // Example: with values 1, 2 and 3 and a model value of 2, only the second button gets 1.
    buttons_[i]->SetSelected(choices_[i].value == model_.Value() ? 1 : 0);
  }
}

void ChoicePage::SelectNone() {
  for (PngButton* b : buttons_) b->SetSelected(0);
}

void ChoicePage::OnClicked(std::size_t i) {
  // The box has no way to decline: the value is taken once it is closed.
  if (choices_[i].confirm) context_.messages().Message(this, TemplateText(choices_[i].confirm));
  for (std::size_t k = 0; k < buttons_.size(); ++k) buttons_[k]->SetSelected(k == i ? 1 : 0);
  model_.Choose(choices_[i].value);
}

}  // namespace velm
