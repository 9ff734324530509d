// Page 8, "舵机微调": the sub-trims of the three swash servos, moved one
// servo at a time or as the swash plate's collective, elevator and aileron
// axes through the mixing of the current swash type.
#pragma once

#include <array>

#include "controls/theme_helper.h"
#include "wizard/wizard_page.h"

namespace velm {

class CChannelBar;

class CStep9 : public WizardPage {
 public:
  CStep9(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep9"; }

  int Trim(int channel) const { return trims_[static_cast<std::size_t>(channel - 1)]; }
  CChannelBar* Bar(int channel) const;
  unsigned SwashPicture() const;

  // The swash buttons' mixing, without the window: the three trims after the
  // button `buttonId` from servo trims `s` with directions `d` on swash type
  // `swashType` (outside 1-5: as mechanically mixed). Unclamped.
  static std::array<int, 3> Mix(int buttonId, int swashType, const std::array<int, 3>& s,
                                const std::array<int, 3>& d, std::array<int, 3> trims);

  static constexpr int kTrimLimit = 124;

 protected:
  void OnBind(DialogForm& form) override;
  void OnInitDialog() override;
  void UpdateControls() override;
  bool DrawsPicture(unsigned id) const override { return id == SwashPicture(); }
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnChannel(int channel, int up);
  void OnSwash(int buttonId);
  void OnClear();
  void Store();

  std::array<int, 3> trims_{};
  CThemeHelper theme_;
};

}  // namespace velm
