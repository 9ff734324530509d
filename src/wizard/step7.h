// Page 6, "斜盘类型": the swash plate type.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep7 : public WizardPage {
 public:
  CStep7(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep7"; }
};

}  // namespace velm
