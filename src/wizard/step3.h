// Page 3, "信号监视": the unit's six live channels as bars and numbers while
// the page is in front, and the button that stores the failsafe.
#pragma once

#include <array>
#include <functional>

#include "wizard/wizard_page.h"

namespace velm {

class CChannelBar;
class CChannelHBar;
class CChannelBarBase;

class CStep3 : public WizardPage {
 public:
  // Channels in the order of the status frame.
  enum Channel { kAileron, kElevator, kRudder, kCollective, kTailGain, kThrottle, kChannels };

  CStep3(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "CStep3"; }

  // The value a raw channel word shows: (raw - 3800) * 2 / 21, truncated
  // toward zero, held to a signed byte.
  static int ValueOfRaw(int raw);

  CChannelBarBase* Bar(Channel channel) const;
  QString ValueText(Channel channel) const;
  bool ConditionLabels() const { return conditionLabels_ != 0; }

  // Told after the values of a frame are shown (for measuring).
  void SetShownObserver(std::function<void(const std::array<int, kChannels>&)> observer) {
    shown_ = std::move(observer);
  }

 protected:
  void OnBind(DialogForm& form) override;
  void OnInitDialog() override;
  void OnRefresh() override;

 private:
  void SetConditionLabels();
  void OnFailsafe();

  int conditionLabels_ = 0;
  std::function<void(const std::array<int, kChannels>&)> shown_;
};

}  // namespace velm
