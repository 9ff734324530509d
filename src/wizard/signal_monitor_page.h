// Page 3, "信号监视": the unit's six live channels as bars and numbers while
// the page is in front, and the button that stores the failsafe. Every
// status frame is shown; a stream faster than the eye is drawn about sixty
// times a second from the latest frame.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "wizard/wizard_page.h"

class QLabel;

namespace velm {

class ChannelBar;
class ChannelHBar;
class ChannelBarBase;

class SignalMonitorPage : public WizardPage {
 public:
  // Channels in the order of the status frame.
  enum Channel { kAileron, kElevator, kRudder, kCollective, kTailGain, kThrottle, kChannels };

  SignalMonitorPage(AppContext& context, QWidget* parent);
  const char* ClassName() const override { return "SignalMonitorPage"; }

  // The value a raw channel word shows: (raw - 3800) * 2 / 21, truncated
  // toward zero, held to a signed byte.
  static int ValueOfRaw(int raw);

  ChannelBarBase* Bar(Channel channel) const { return bars_[channel]; }
  QString ValueText(Channel channel) const;
  bool ConditionLabels() const { return conditionLabels_ != 0; }

  // One status frame as the page shows it: the raw channel words and the
  // values worked out from them.
  struct Reading {
    std::array<std::int16_t, kChannels> raw{};
    std::array<int, kChannels> values{};
  };
  // Told after the values of a frame are shown (for measuring).
  void SetShownObserver(std::function<void(const Reading&)> observer) {
    shown_ = std::move(observer);
  }
  // The bars of the last frame shown have been painted (for measuring).
  void SetPaintedObserver(std::function<void()> observer) { painted_ = std::move(observer); }

  // LinkSubscriber: the live channels.
  void OnLiveChannels(const LiveChannels& live) override;

  // Without the link the bars are greyed and a line says so; they come
  // back with the next frame.
  void ShowLinkAlive(bool alive) override;
  bool LinkShownAlive() const;

 protected:
  void OnBind(DialogForm& form) override;
  void OnInitDialog() override;
  void UpdateControls() override;
  void OnLanguageChange() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetConditionLabels();
  void OnFailsafe();
  void ShowReading(const Reading& reading);
  void NameValue(Channel channel);
  void NameNotConnected();

  int conditionLabels_ = 0;
  std::array<ChannelBarBase*, kChannels> bars_{};
  std::array<QLabel*, kChannels> values_{};
  std::array<QString, kChannels> valueNames_;
  QLabel* gainCaption_ = nullptr;
  QLabel* gainLeft_ = nullptr;
  QLabel* gainRight_ = nullptr;
  QLabel* notConnected_ = nullptr;
  std::function<void(const Reading&)> shown_;
  std::function<void()> painted_;
  bool paintNoted_ = false;
  Reading latest_;
  class PaintThrottle* liveThrottle_ = nullptr;
};

}  // namespace velm
