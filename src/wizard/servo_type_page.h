// Page 5, "舵机类型": which servo signals the unit produces (ServoType 0-5).
#pragma once

#include "wizard/choice_page.h"

namespace velm {

class ServoTypePage : public ChoicePage {
 public:
  ServoTypePage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "ServoTypePage"; }
};

}  // namespace velm
