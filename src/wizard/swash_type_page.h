// Page 6, "斜盘类型": the swash plate layout (SwashPlateType 1-5) with five
// picture buttons, and the button that opens the multirotor and fixed-wing
// dialog, which stores layouts 6 to 9 in the same setting.
#pragma once

#include "wizard/choice_page.h"

namespace velm {

class SwashTypePage : public ChoicePage {
 public:
  SwashTypePage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "SwashTypePage"; }

 protected:
  void OnInitDialog() override;

 private:
  void OnAirframe();
};

}  // namespace velm
