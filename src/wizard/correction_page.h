// Page 12, "修正方向": the directions in which the gyro corrects on the
// elevator, aileron and tail axes.
#pragma once

#include "wizard/direction_page.h"

namespace velm {

class CorrectionPage : public DirectionPage {
 public:
  CorrectionPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CorrectionPage"; }
};

}  // namespace velm
