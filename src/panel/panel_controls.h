// The main form's panel: the seven sliders with their boxes, the presets
// and the resets, over the panel's model. A slider sends a drag when the
// mouse button is let go and a move by keys, wheel or middle button once it
// rests; a box sends its typed value on Enter. The presets and the factory
// reset go through the verified transfer. A value the unit does not hold
// yet (a file opened, no link to send on) is marked.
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
class TransferRunner;

// A panel value's name as a screen reader hears it ("滚转 敏捷性").
QString PanelValueName(std::size_t value);

class PanelControls : public QObject {
 public:
  // How long a slider moved by keys or the wheel waits for the next step
  // before its value is sent.
  static constexpr int kSettleMs = 300;

  PanelControls(AppContext& context, const MainFormControls& controls, TransferRunner& runner,
                QWidget* form);

  // Skin, ranges and positions of the sliders; the boxes.
  void Init();

  PanelModel& Model() { return model_; }
  // The values from the store; sends nothing. A value the pilot is moving,
  // waiting to be sent or typing keeps what he made of it, and while a typed
  // value is committed the refresh waits until it is done.
  void Refresh();
  // Drops a slider move still waiting to be sent.
  void CancelSends();
  // Asks for and sends a slider move still waiting to rest, now.
  void SendPending();
  // Whether a slider move is still waiting to rest before it is sent.
  bool AnyPending() const;
  // While a firmware upgrade has the line nothing here can be changed.
  void SetEditable(bool editable);
  // Whether value `i` is shown as not on the unit.
  bool Marked(std::size_t i) const { return marked_[i]; }
  // Every slider's and box's name for screen readers, marks included, in
  // the language installed now.
  void NameValues();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnSliderAction(std::size_t i);
  void OnSliderReleased(std::size_t i);
  void ScheduleSend(std::size_t i);
  void CommitEdit(std::size_t i);
  void OnPreset(std::size_t preset);
  void OnResetAll();
  // A reset replaced the values: nothing earlier is sent, and the form
  // shows the new ones.
  void Replaced();
  void ShowSliders();
  void ShowEdits();
  void NameValue(std::size_t i);
  // The marks of the values the unit does not hold yet.
  void ShowMarks();
  // Whether the pilot holds value `i` (moving it, about to send it, typing).
  bool Held(std::size_t i) const;

  AppContext& context_;
  const MainFormControls& controls_;
  TransferRunner& runner_;
  QWidget* form_;
  PanelModel model_;
  QTimer* sendTimer_;
  std::array<bool, kPanelValueCount> pressed_{};
  std::array<bool, kPanelValueCount> pending_{};
  std::array<bool, kPanelValueCount> marked_{};
  // Enter pressed in a box: its release commits only after its own press.
  std::array<bool, kPanelValueCount> enterPressed_{};
  bool committing_ = false;
  bool refreshWaiting_ = false;
};

}  // namespace velm
