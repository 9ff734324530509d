// A page that chooses one value from a small set with a row of picture
// buttons, the chosen one shown red: a click stores the value in the image
// and the record and sends it; a 100-ms timer and every refresh show the
// value the record holds, so the buttons follow what the unit sends.
#pragma once

#include <cstdint>
#include <vector>

#include "wizard/wizard_page.h"

namespace velm {

class CPngButton;

class ChoicePage : public WizardPage {
 public:
  struct Choice {
    int buttonId;
    unsigned strip;       // four-frame picture strip
    int value;
    const char* confirm;  // message shown before the value is taken, or null
  };

  int Value() const { return value_; }
  CPngButton* Button(int buttonId) const;
  // The button of the chosen value, or 0 when none is selected.
  int SelectedButton() const;

 protected:
  ChoicePage(AppContext& context, int templateId, QWidget* parent,
             std::int8_t SettingsRecord::*field, std::size_t imageByte,
             std::vector<Choice> choices);

  void OnInitDialog() override;
  void UpdateControls() override;

 private:
  void ShowValue();
  void OnClicked(const Choice& choice);

  std::int8_t SettingsRecord::*field_;
  std::size_t imageByte_;
  std::vector<Choice> choices_;
  int value_ = 0;
};

}  // namespace velm
