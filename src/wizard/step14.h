// Page 13, "自旋优化": the pirouette optimisation check.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep14 : public WizardPage {
 public:
  CStep14(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep14"; }
};

}  // namespace velm
