// Page 11, "尾桨设置": the tail servo.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep13 : public WizardPage {
 public:
  CStep13(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep13"; }
};

}  // namespace velm
