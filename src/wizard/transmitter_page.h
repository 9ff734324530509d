// Page 1, "发射机": how to set up the transmitter, with reference settings
// of two common radios.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class TransmitterPage : public WizardPage {
 public:
  TransmitterPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "TransmitterPage"; }
};

}  // namespace velm
