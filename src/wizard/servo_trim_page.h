// Page 8, "舵机微调": the sub-trims of the three swash servos, moved one
// servo at a time or as the swash plate's collective, elevator and aileron
// axes through the mixing of the current swash type.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "controls/theme_helper.h"
#include "models/servo_trim_model.h"
#include "wizard/wizard_page.h"

class QLabel;

namespace velm {

class ChannelBar;
class ColorButton;

class ServoTrimPage : public WizardPage {
 public:
  ServoTrimPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "ServoTrimPage"; }

  int Trim(int channel) const { return model_.Trim(channel); }
  ChannelBar* Bar(int channel) const { return bars_[static_cast<std::size_t>(channel - 1)]; }
  // The trim's value as a number beside its bar.
  QLabel* Value(int channel) const { return values_[static_cast<std::size_t>(channel - 1)]; }
  unsigned SwashPicture() const;

  // What a swash button does: the axis it moves and by how much; none for
  // a button that is not one of the twelve.
  static std::optional<std::pair<Axis, int>> SwashMove(int buttonId);


 protected:
  void OnBind(DialogForm& form) override;
  void OnInitDialog() override;
  void UpdateControls() override;
  void OnLanguageChange() override;
  bool DrawsPicture(unsigned id) const override { return id == SwashPicture(); }
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowTrims();
  // The caption names the swash type the unit holds.
  void ShowSwashCaption();

  ServoTrimModel model_;
  std::array<ChannelBar*, ServoTrimModel::kServos> bars_{};
  std::array<QLabel*, ServoTrimModel::kServos> values_{};
  QLabel* caption_ = nullptr;  // names the swash type
  ThemeHelper theme_;
};

}  // namespace velm
