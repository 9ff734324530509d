// The main form's panel: the seven sliders with their boxes, the presets
// and the resets, over the panel's model. A slider sends a drag when the
// mouse button is let go and a move by keys, wheel or middle button once it
// rests; a box sends its typed value on Enter.
#pragma once

#include <QObject>
#include <array>
#include <cstddef>

#include "models/panel_model.h"
#include "panel/main_form_template.h"

class QTimer;
class QWidget;

namespace velm {

class AppContext;

class PanelControls : public QObject {
 public:
  // How long a slider moved by keys or the wheel waits for the next step
  // before its value is sent.
  static constexpr int kSettleMs = 300;

  PanelControls(AppContext& context, const MainFormControls& controls, QWidget* form);

  // Skin, ranges and positions of the sliders; the boxes.
  void Init();

  PanelModel& Model() { return model_; }
  // The values from the image (after a settings frame); sends nothing. A
  // box the pilot is typing in keeps his text, and while a typed value is
  // committed the refresh waits until it is done.
  void Refresh();
  // Values from elsewhere (a settings file): shown, sent nothing.
  void SetValues(const std::array<int, kPanelValueCount>& values);
  std::array<int, kPanelValueCount> Values() const;
  // Drops a slider move still waiting to be sent.
  void CancelSends();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSliderAction(std::size_t i);
  void OnSliderReleased(std::size_t i);
  void ScheduleSend(std::size_t i);
  void SendPending();
  void CommitEdit(std::size_t i);
  void OnPreset(std::size_t preset);
  // A reset or preset replaced the values: nothing earlier is sent, and
  // the form shows the new ones.
  void Replaced();
  void ShowSliders();
  void ShowEdits();
  // From a refresh: not into the box the pilot is typing in.
  void RefreshEdits();

  AppContext& context_;
  const MainFormControls& controls_;
  QWidget* form_;
  PanelModel model_;
  QTimer* sendTimer_;
  std::array<bool, kPanelValueCount> pressed_{};
  std::array<bool, kPanelValueCount> pending_{};
  bool committing_ = false;
  bool refreshWaiting_ = false;
};

}  // namespace velm
