// Page 13, "自旋优化": the guided check of the pirouette optimisation
// direction, during which the unit tilts the swash plate. The unit levels
// it by itself after 40 seconds; the page counts them down.
#pragma once

#include <QElapsedTimer>

#include "models/pirouette_model.h"
#include "wizard/wizard_page.h"

class QLabel;
class QPushButton;
class QTimer;

namespace velm {

class PirouettePage : public WizardPage {
 public:
  PirouettePage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "PirouettePage"; }

  PirouetteCheck Check() const { return model_.Check(); }
  int Direction() const { return model_.Direction(); }
  // The line that counts the check's seconds down (hidden while no check
  // runs).
  QLabel* Countdown() const { return countdown_; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;
  void OnLanguageChange() override;

 private:
  void ShowDirection();
  void ShowCheck();
  void ShowSecondsLeft();
  void OnCheck();

  PirouetteModel model_;
  QPushButton* check_ = nullptr;
  QPushButton* direction_ = nullptr;
  QLabel* countdown_ = nullptr;
  QTimer* tick_ = nullptr;
  QElapsedTimer running_;
};

}  // namespace velm
