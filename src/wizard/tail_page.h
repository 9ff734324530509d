// Page 11, "尾桨设置": the tail servo direction, the tail neutral point and
// the two tail travel limits.
#pragma once

#include "models/direction_model.h"
#include "wizard/slider_page.h"

class QPushButton;

namespace velm {

class TailPage : public SliderPage {
 public:
  TailPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "TailPage"; }

  int Direction() const { return direction_.Direction(0); }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;

 private:
  void ShowDirection();

  DirectionModel direction_;  // the tail servo's
  QPushButton* directionButton_ = nullptr;
};

}  // namespace velm
