// Page 10, "总距系数": the collective coefficient (-125..125), whose sign sets
// the direction of the collective.
#pragma once

#include "wizard/slider_page.h"

namespace velm {

class CStep11 : public SliderPage {
 public:
  CStep11(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep11"; }

  int PictureState() const { return pictureState_; }
  unsigned ShownPicture() const { return pictureState_ == 1 ? 218 : 217; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;
  bool DrawsPicture(unsigned id) const override { return id == ShownPicture(); }

 private:
  int pictureState_ = 1;
};

}  // namespace velm
