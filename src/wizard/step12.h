// Page 12, "修正方向": the correction directions.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep12 : public WizardPage {
 public:
  CStep12(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep12"; }
};

}  // namespace velm
