// Page 5, "舵机类型": which servo signals the unit produces (ServoType 0-5).
#pragma once

#include "wizard/choice_page.h"

namespace velm {

class CStep6 : public ChoicePage {
 public:
  CStep6(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep6"; }
};

}  // namespace velm
