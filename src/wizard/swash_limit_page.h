// Page 9, "斜盘舵机极限": the aileron and elevator travel limits (20-125).
#pragma once

#include "wizard/slider_page.h"

namespace velm {

class SwashLimitPage : public SliderPage {
 public:
  SwashLimitPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "SwashLimitPage"; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;
};

}  // namespace velm
