// Page 8, "舵机微调": the servo trims.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep9 : public WizardPage {
 public:
  CStep9(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep9"; }
};

}  // namespace velm
