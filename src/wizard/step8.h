// Page 7, "舵机方向": the directions of the three swash servos.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep8 : public WizardPage {
 public:
  CStep8(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep8"; }
};

}  // namespace velm
