// Page 9, "斜盘舵机极限": the aileron and elevator travel limits (20-125).
#pragma once

#include "wizard/slider_page.h"

namespace velm {

class CStep10 : public SliderPage {
 public:
  CStep10(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep10"; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;
};

}  // namespace velm
