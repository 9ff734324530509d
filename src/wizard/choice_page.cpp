#include "wizard/choice_page.h"

#include <QCoreApplication>
#include <algorithm>

#include "controls/framework/app_context.h"
#include "controls/png_button.h"

namespace velm {

ChoicePage::ChoicePage(AppContext& context, int templateId, QWidget* parent,
                       std::int8_t SettingsRecord::*field, std::size_t imageByte,
                       std::vector<Choice> choices)
    : WizardPage(context, templateId, parent),
      field_(field),
      imageByte_(imageByte),
      choices_(std::move(choices)),
      value_(context.unit().record.*field) {}

CPngButton* ChoicePage::Button(int buttonId) const { return form_.ItemAs<CPngButton>(buttonId); }

int ChoicePage::SelectedButton() const {
  for (const Choice& c : choices_) {
    if (CPngButton* b = Button(c.buttonId); b && b->Selected()) return c.buttonId;
  }
  return 0;
}

void ChoicePage::OnInitDialog() {
  for (const Choice& c : choices_) {
    CPngButton* b = Button(c.buttonId);
    b->SetImage(c.strip, "PNG");
    connect(b, &CPngButton::clicked, this, [this, c] { OnClicked(c); });
  }
  ShowValue();
  // Runs from the wizard's opening to its closing, also while hidden.
  StartRefreshTimer();
}

void ChoicePage::UpdateControls() {
  value_ = context_.unit().record.*field_;
  ShowValue();
}

void ChoicePage::ShowValue() {
  // A value outside the set leaves every button as it was.
  const bool known = std::any_of(choices_.begin(), choices_.end(),
                                 [this](const Choice& c) { return c.value == value_; });
  if (!known) return;
  for (const Choice& c : choices_) Button(c.buttonId)->SetSelected(c.value == value_ ? 1 : 0);
}

void ChoicePage::OnClicked(const Choice& choice) {
  // The box has no way to decline: the value is taken once it is closed.
  if (choice.confirm) {
    context_.messages().Message(this, TemplateText(choice.confirm));
  }
  for (const Choice& c : choices_) {
    Button(c.buttonId)->SetSelected(c.buttonId == choice.buttonId ? 1 : 0);
  }
  value_ = choice.value;
  Unit& unit = context_.unit();
  unit.image[imageByte_] = static_cast<std::int8_t>(value_);
  unit.record.*field_ = static_cast<std::int8_t>(value_);
  unit.SendSettings();
}

}  // namespace velm
