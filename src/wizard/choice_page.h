// A page that chooses one value from a small set with a row of picture
// buttons, the chosen one shown red, over a choice model: a click asks for
// the value and sends it; the buttons follow what the store holds, so they
// show what the unit reports.
#pragma once

#include <cstdint>
#include <vector>

#include "models/choice_model.h"
#include "wizard/wizard_page.h"

namespace velm {

class PngButton;

class ChoicePage : public WizardPage {
 public:
  struct Choice {
    int buttonId;
    unsigned strip;       // four-frame picture strip
    int value;
    const char* confirm;  // message shown before the value is taken, or null
  };

  int Value() const { return model_.Value(); }
  PngButton* Button(int buttonId) const;
  // The button of the chosen value, or 0 when none is selected.
  int SelectedButton() const;

 protected:
  ChoicePage(AppContext& context, int templateId, QWidget* parent, ChoiceModel model,
             std::vector<Choice> choices);

  void OnInitDialog() override;
  void UpdateControls() override;
  // Every choice button shown unselected.
  void SelectNone();

 private:
  void ShowValue();
  void OnClicked(std::size_t i);

  ChoiceModel model_;
  std::vector<Choice> choices_;
  std::vector<PngButton*> buttons_;  // bound in the order of the choices
};

}  // namespace velm
