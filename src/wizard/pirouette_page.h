// Page 13, "自旋优化": the guided check of the pirouette optimisation
// direction, during which the unit tilts the swash plate.
#pragma once

#include <cstdint>

#include "wizard/wizard_page.h"

namespace velm {

class CStep14 : public WizardPage {
 public:
  CStep14(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep14"; }

  std::uint8_t CheckState() const { return check_; }
  int Direction() const { return direction_; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;

 private:
  void ShowDirection();
  void OnCheck();
  void OnDirection();

  int direction_;
  std::uint8_t check_ = 0;  // 0: no check running; 102: running
};

}  // namespace velm
