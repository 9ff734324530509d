// Page 13, "自旋优化": the guided check of the pirouette optimisation
// direction, during which the unit tilts the swash plate.
#pragma once

#include "models/pirouette_model.h"
#include "wizard/wizard_page.h"

class QPushButton;

namespace velm {

class PirouettePage : public WizardPage {
 public:
  PirouettePage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "PirouettePage"; }

  PirouetteCheck Check() const { return model_.Check(); }
  int Direction() const { return model_.Direction(); }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;

 private:
  void ShowDirection();
  void OnCheck();

  PirouetteModel model_;
  QPushButton* check_ = nullptr;
  QPushButton* direction_ = nullptr;
};

}  // namespace velm
