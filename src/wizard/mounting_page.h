// Page 4, "安装方向": how the unit is mounted (FixMode 1, 2 or 3).
#pragma once

#include "wizard/choice_page.h"

namespace velm {

class MountingPage : public ChoicePage {
 public:
  MountingPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "MountingPage"; }
};

}  // namespace velm
