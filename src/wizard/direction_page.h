// A page of direction toggles: each button flips one direction between
// normal (1) and reversed (-1), says which in its caption, stores it in the
// record and the image and sends it. Any value but 1 reads as reversed, and
// a click on it makes it normal. A 100-ms timer and every refresh show the
// record's directions.
#pragma once

#include <cstdint>
#include <vector>

#include "wizard/wizard_page.h"

class QPushButton;

namespace velm {

class DirectionPage : public WizardPage {
 public:
  struct Toggle {
    int buttonId;
    std::int8_t SettingsRecord::*record;
    std::size_t imageByte;
    const char* normal;
    const char* reversed;
    std::int8_t value = 1;
  };

  std::int8_t Direction(std::size_t i) const { return toggles_[i].value; }
  QPushButton* Button(std::size_t i) const;

 protected:
  DirectionPage(AppContext& context, int templateId, QWidget* parent,
                std::vector<Toggle> toggles);

  void OnInitDialog() override;
  void UpdateControls() override;

 private:
  void ShowCaptions();
  void OnClicked(std::size_t i);

  std::vector<Toggle> toggles_;
};

}  // namespace velm
