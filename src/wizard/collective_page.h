// Page 10, "总距系数": the collective coefficient (-125..125), whose sign sets
// the direction of the collective.
#pragma once

#include "wizard/slider_page.h"

namespace velm {

class CollectivePage : public SliderPage {
 public:
  CollectivePage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CollectivePage"; }

  // Which of the two pictures shows: where the collective starts, or how
  // it is measured.
  enum class Picture { kInitial, kMeasuring };
  unsigned ShownPicture() const { return picture_ == Picture::kInitial ? 218 : 217; }

 protected:
  void OnInitDialog() override;
  void UpdateControls() override;
  bool DrawsPicture(unsigned id) const override { return id == ShownPicture(); }

 private:
  Picture picture_ = Picture::kInitial;
};

}  // namespace velm
