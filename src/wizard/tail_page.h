// Page 11, "尾桨设置": the tail servo direction, the tail neutral point and
// the two tail travel limits.
#pragma once

#include "wizard/slider_page.h"

namespace velm {

class CStep13 : public SliderPage {
 public:
  CStep13(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep13"; }

  int Direction() const { return direction_; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;

 private:
  void ShowDirection();
  void OnDirection();

  std::int8_t direction_;
};

}  // namespace velm
