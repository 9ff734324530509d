// A page of direction toggles over a direction model: each button flips one
// direction between normal (1) and reversed (-1), says which in its caption,
// and the model asks for it and sends it. Any value but 1 reads as
// reversed, and a click on it makes it normal. The captions follow the
// store.
#pragma once

#include <cstdint>
#include <vector>

#include "models/direction_model.h"
#include "wizard/wizard_page.h"

class QPushButton;

namespace velm {

class DirectionPage : public WizardPage {
 public:
  // The button and captions of each of the model's directions, in its order.
  struct Toggle {
    int buttonId;
    const char* normal;
    const char* reversed;
  };

  std::int8_t Direction(std::size_t i) const { return model_.Direction(i); }
  QPushButton* Button(std::size_t i) const { return buttons_[i]; }

 protected:
  DirectionPage(AppContext& context, int templateId, QWidget* parent, DirectionModel model,
                std::vector<Toggle> toggles);

  void OnInitDialog() override;
  void UpdateControls() override;

 private:
  void ShowCaptions();

  DirectionModel model_;
  std::vector<Toggle> toggles_;
  std::vector<QPushButton*> buttons_;  // bound in the order of the toggles
};

}  // namespace velm
