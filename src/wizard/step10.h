// Page 9, "斜盘舵机极限": the swash servo limits.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep10 : public WizardPage {
 public:
  CStep10(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep10"; }
};

}  // namespace velm
