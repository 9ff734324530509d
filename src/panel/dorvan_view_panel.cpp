// The main form's panel: sliders, edit boxes, presets and resets.
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>

#include "controls/app_context.h"
#include "controls/data_exchange.h"
#include "controls/png_button.h"
#include "controls/window_timers.h"
#include "panel/dorvan_view.h"

namespace velm {

void CDorvanView::ShowSliders() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    // Setting the position from here reports no user action (the track bar
    // layer blocks the slider's signals meanwhile).
    SetTrackBarPosition(Slider(i), panel_.SliderPosition(i));
  }
}

void CDorvanView::ShowEdits() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    Edit(i)->setText(QString::number(panel_.Value(i)));
  }
}

void CDorvanView::OnSliderAction(std::size_t i) {
  panel_.SetValue(i, PanelModel::ValueForPosition(i, TrackBarPosition(Slider(i))));
  // Everything shown is what the panel holds; text typed but not committed
  // gives way. The values shown are all in range, so reading them back
  // changes nothing.
  ShowEdits();
  // A drag (or a click on the channel) is sent when the mouse button is let
  // go; any other move would otherwise show a value the unit never got.
  if (!sliderPressed_[i]) ScheduleSliderSend(i);
}

void CDorvanView::OnSliderReleased(std::size_t i) {
  // The release sends this slider's value; one moved by keys just before
  // goes along in the same frame.
  sliderPending_[i] = true;
  SendPendingSliders();
}

void CDorvanView::ScheduleSliderSend(std::size_t i) {
  sliderPending_[i] = true;
  timers_->SetTimer(kSliderSendTimer, kSliderSettleMs);
}

void CDorvanView::SendPendingSliders() {
  timers_->KillTimer(kSliderSendTimer);
  std::vector<std::size_t> pending;
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    if (sliderPending_[i]) pending.push_back(i);
    sliderPending_[i] = false;
  }
  if (!pending.empty()) panel_.Release(pending);
}

void CDorvanView::CancelSliderSends() {
  // The values shown are being replaced from elsewhere: nothing of the
  // earlier movement is left to send.
  timers_->KillTimer(kSliderSendTimer);
  sliderPending_.fill(false);
}

void CDorvanView::CommitEdit(std::size_t i) {
  // Read every box in the fixed order; the first failure stops the reading
  // and the boxes after it keep their values.
  MessageService& messages = context_.messages();
  for (int editId : kEditReadOrder) {
    const int k = PanelIndexForEdit(editId);
    const PanelValueSpec& spec = PanelValues()[static_cast<std::size_t>(k)];
    int value = panel_.Value(static_cast<std::size_t>(k));
    const ExchangeResult r = ReadIntInRange(Edit(static_cast<std::size_t>(k)), value, spec.minimum,
                                            spec.maximum, messages);
    panel_.SetValue(static_cast<std::size_t>(k), value);
    if (r != ExchangeResult::kOk) break;
  }
  // The slider shows the value as typed (it limits itself to its range),
  // then the value is clamped, stored, sent and shown.
  SetTrackBarPosition(Slider(i), panel_.SliderPosition(i));
  panel_.Commit(i);
  ShowEdits();
  update();
}

bool CDorvanView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    if (watched == Edit(i) && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Key-down and key-up both carry the Enter key: each commits.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) CommitEdit(i);
      break;
    }
    if (watched == Slider(i)) {
      if (type == QEvent::FocusOut && sliderPending_[i]) SendPendingSliders();
      // The slider is "let go" when the mouse button that it captured is
      // released: after a drag or a click on its channel.
      if (type == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        sliderPressed_[i] = true;
      } else if (type == QEvent::MouseButtonRelease && sliderPressed_[i] &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The value already follows every move; the release only sends it.
        sliderPressed_[i] = false;
        OnSliderReleased(i);
      }
      break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CDorvanView::OnPreset(std::size_t preset) {
  CancelSliderSends();
  const PresetSpec& p = Presets()[preset];
  context_.messages().Message(this, TemplateText(p.message));
  for (std::size_t k = 0; k < kPresetCount; ++k) PresetButton(k)->SetSelected(k == preset ? 1 : 0);
  panel_.ApplyPreset(preset);
  ShowSliders();
  ShowEdits();
}

void CDorvanView::OnResetMain() {
  CancelSliderSends();
  panel_.ResetMainRotor();
  ShowSliders();
  ShowEdits();
}

void CDorvanView::OnResetTail() {
  CancelSliderSends();
  panel_.ResetTailRotor();
  ShowSliders();
  ShowEdits();
}

void CDorvanView::OnResetAll() {
  CancelSliderSends();
  panel_.ResetAll();
  ShowSliders();
  ShowEdits();
}

void CDorvanView::RefreshPanel() {
  CancelSliderSends();
  panel_.Refresh();
  ShowSliders();
  ShowEdits();
}

}  // namespace velm
