// Page 10, "总距系数": the collective coefficient.
// The page takes its place in the wizard; its controls come with its own
// step of the work.
#pragma once

#include "wizard/wizard_page.h"

namespace velm {

class CStep11 : public WizardPage {
 public:
  CStep11(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep11"; }
};

}  // namespace velm
