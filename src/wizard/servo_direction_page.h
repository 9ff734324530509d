// Page 7, "舵机方向": the directions of the three swash servos, with a
// picture of the swash layout showing where each servo sits.
#pragma once

#include "wizard/direction_page.h"

class QLabel;

namespace velm {

class ServoDirectionPage : public DirectionPage {
 public:
  ServoDirectionPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "ServoDirectionPage"; }

  // The swash picture and caption for the record's swash type.
  unsigned SwashPicture() const;

 protected:
  void OnInitDialog() override;
  bool DrawsPicture(unsigned id) const override;
  void paintEvent(QPaintEvent* event) override;
  void OnLanguageChange() override;

 private:
  // The caption names the swash type the unit holds.
  void ShowSwashCaption();

  QLabel* caption_ = nullptr;  // names the swash type
};

}  // namespace velm
