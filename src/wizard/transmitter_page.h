// Page 1, "发射机": how to set up the transmitter, with reference settings
// of two common radios.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep1 : public WizardPage {
 public:
  CStep1(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep1"; }
};

}  // namespace velm
