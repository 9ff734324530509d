#include "panel/panel_controls.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "controls/framework/app_context.h"
#include "controls/framework/data_exchange.h"
#include "controls/framework/dialog_form.h"
#include "controls/png_button.h"
#include "controls/framework/message_service.h"
#include "panel/transfer_runner.h"

namespace velm {
PanelControls::PanelControls(AppContext& context, const MainFormControls& controls,
                             TransferRunner& runner, QWidget* form)
    : QObject(form),
      context_(context),
      controls_(controls),
      runner_(runner),
      form_(form),
      model_(context.unit()),
      sendTimer_(new QTimer(this)) {
  sendTimer_->setSingleShot(true);
  connect(sendTimer_, &QTimer::timeout, this, [this] { SendPending(); });
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    QSlider* s = controls_.sliders[i];
    // Every user move of the slider (drag, keys, page clicks, wheel); the
    // value is not yet applied when the action is reported.
    connect(s, &QAbstractSlider::actionTriggered, this, [this, i](int) { OnSliderAction(i); });
    s->installEventFilter(this);
    controls_.edits[i]->installEventFilter(this);
  }
  for (std::size_t p = 0; p < kPresetCount; ++p) {
    connect(controls_.presets[p], &QPushButton::clicked, this, [this, p] { OnPreset(p); });
  }
  connect(controls_.resetMain, &QPushButton::clicked, this, [this] {
    model_.ResetMainRotor();
    Replaced();
  });
  connect(controls_.resetTail, &QPushButton::clicked, this, [this] {
    model_.ResetTailRotor();
    Replaced();
  });
  connect(controls_.resetAll, &QPushButton::clicked, this, [this] { OnResetAll(); });
}

void PanelControls::Init() {
  SkinEngine& skin = context_.skin();
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    QSlider* s = controls_.sliders[i];
    skin.SkinWindow(s, kSkinSlider);
    s->setRange(PanelValues()[i].minimum, PanelValues()[i].maximum);
    s->setTickInterval(15);
    s->setPageStep(15);
    SetTrackBarPosition(s, model_.SliderPosition(i));
  }
  ShowEdits();
  for (std::size_t p = 0; p < kPresetCount; ++p) {
    PngButton* b = controls_.presets[p];
    skin.SkinWindow(b, kSkinImageButton);
    b->SetImage(static_cast<unsigned>(Presets()[p].pictureId), "PNG");
  }
}

void PanelControls::ShowSliders() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    // Setting the position from here reports no user action (the track bar
    // layer blocks the slider's signals meanwhile).
    SetTrackBarPosition(controls_.sliders[i], model_.SliderPosition(i));
  }
}

void PanelControls::ShowEdits() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    controls_.edits[i]->setText(QString::number(model_.Value(i)));
  }
}

void PanelControls::OnSliderAction(std::size_t i) {
  model_.SetValue(i, PanelModel::ValueForPosition(i, TrackBarPosition(controls_.sliders[i])));
  // Everything shown is what the panel holds; text typed but not committed
  // gives way. The values shown are all in range, so reading them back
  // changes nothing.
  ShowEdits();
  // A drag (or a click on the channel) is sent when the mouse button is let
  // go; any other move would otherwise show a value the unit never got.
  if (!pressed_[i]) ScheduleSend(i);
}

void PanelControls::OnSliderReleased(std::size_t i) {
  // The release sends this slider's value; one moved by keys just before
  // goes along in the same frame.
  pending_[i] = true;
  SendPending();
}

void PanelControls::ScheduleSend(std::size_t i) {
  pending_[i] = true;
  sendTimer_->start(kSettleMs);
}

bool PanelControls::AnyPending() const {
  return std::any_of(pending_.begin(), pending_.end(), [](bool p) { return p; });
}

void PanelControls::SendPending() {
  sendTimer_->stop();
  std::vector<std::size_t> pending;
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    if (pending_[i]) pending.push_back(i);
    pending_[i] = false;
  }
  if (!pending.empty()) model_.Release(pending);
}

void PanelControls::CancelSends() {
  // The values shown are being replaced from elsewhere: nothing of the
  // earlier movement is left to send.
  sendTimer_->stop();
  pending_.fill(false);
}

void PanelControls::CommitEdit(std::size_t i) {
  // Read every box in the fixed order; the first failure stops the reading
  // and the boxes after it keep their values. A message box waits for the
  // pilot meanwhile; a settings frame that comes then is shown afterwards.
  if (committing_) return;
  committing_ = true;
  MessageService& messages = context_.messages();
  for (std::size_t k : kTypedReadOrder) {
    const PanelValueSpec& spec = PanelValues()[k];
    int value = model_.Value(k);
    const ExchangeResult r =
        ReadIntInRange(controls_.edits[k], value, spec.minimum, spec.maximum, messages);
    model_.SetValue(k, value);
    if (r != ExchangeResult::kOk) break;
  }
  // The slider shows the value as typed (it limits itself to its range),
  // then the value is clamped, stored, sent and shown.
  SetTrackBarPosition(controls_.sliders[i], model_.SliderPosition(i));
  model_.Commit(i);
  SetTrackBarPosition(controls_.sliders[i], model_.SliderPosition(i));
  ShowEdits();
  form_->update();
  committing_ = false;
  if (refreshWaiting_) Refresh();
}

bool PanelControls::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    if (watched == controls_.edits[i] && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Key-down and key-up both commit, but a release whose press went
        // elsewhere (the Enter that closed a message box) commits nothing.
        if (type == QEvent::KeyPress) {
          enterPressed_[i] = true;
          CommitEdit(i);
        } else if (std::exchange(enterPressed_[i], false) && !key->isAutoRepeat()) {
          CommitEdit(i);
        }
      }
      break;
    }
    if (watched == controls_.edits[i] && type == QEvent::FocusOut) enterPressed_[i] = false;
    if (watched == controls_.sliders[i]) {
      // A disabled slider (the loader has the line) takes nothing.
      if (!controls_.sliders[i]->isEnabled()) break;
      if (type == QEvent::FocusOut && pending_[i]) SendPending();
      // The slider is "let go" when the mouse button that it captured is
      // released: after a drag or a click on its channel.
      if (type == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pressed_[i] = true;
      } else if (type == QEvent::MouseButtonRelease && pressed_[i] &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The value already follows every move; the release only sends it.
        pressed_[i] = false;
        OnSliderReleased(i);
      }
      break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void PanelControls::OnPreset(std::size_t preset) {
  if (runner_.Running()) return;
  const SettingsImage target =
      PanelModel::PresetImage(preset, context_.unit().Settings().Values());
  // Once what the unit holds is in a backup, the pilot hears which style he
  // chose, and it becomes the baseline of the resets; then it goes out. A
  // unit that holds it already is told nothing, but the choice still shows.
  const auto chosen = [this, preset] {
    CancelSends();
    context_.messages().Message(form_, TemplateText(Presets()[preset].message),
                                MessageService::Icon::kInformation);
    for (std::size_t k = 0; k < kPresetCount; ++k) {
      controls_.presets[k]->SetSelected(k == preset ? 1 : 0);
    }
    model_.ChoosePreset(preset);
  };
  runner_.Run(target, BackupAction::kPreset,
              {QString(),
               TransferRunner::tr("VELM尚未连接，预设参数没有发送：没有发送任何数据。"
                                  "请先连接VELM。"),
               QString()},
              chosen, [chosen](TransferVerdict verdict) {
                if (verdict == TransferVerdict::kSame) chosen();
              });
}

void PanelControls::OnResetAll() {
  if (runner_.Running()) return;
  // Factory settings replace every setting the pilot made: his go into a
  // backup first.
  runner_.Run(FactoryImage(context_.unit().Settings().Values()), BackupAction::kResetAll,
              {QString(),
               TransferRunner::tr("VELM尚未连接，没有恢复出厂设置：没有发送任何数据。"
                                  "请先连接VELM。"),
               QString()},
              [this] { CancelSends(); });
}

void PanelControls::Replaced() {
  CancelSends();
  ShowSliders();
  ShowEdits();
}

bool PanelControls::Held(std::size_t i) const {
  return pressed_[i] || pending_[i] || BeingTyped(controls_.edits[i]);
}

void PanelControls::Refresh() {
  if (committing_) {
    refreshWaiting_ = true;
    return;
  }
  refreshWaiting_ = false;
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    if (Held(i)) continue;  // the pilot's until he lets go or confirms
    model_.Refresh(i);
    // Setting the position from here reports no user action.
    SetTrackBarPosition(controls_.sliders[i], model_.SliderPosition(i));
    const QString text = QString::number(model_.Value(i));
    if (controls_.edits[i]->text() != text) controls_.edits[i]->setText(text);
  }
  ShowMarks();
}

void PanelControls::ShowMarks() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    const bool marked = model_.NotOnUnit(i);
    if (marked == marked_[i]) continue;
    marked_[i] = marked;
    // A pale ground with dark text, which reads the same on a dark desktop.
    controls_.edits[i]->setStyleSheet(
        marked ? QStringLiteral("QLineEdit { background: #ffe08a; color: #000000; }") : QString());
    NameValue(i);
  }
}

void PanelControls::NameValue(std::size_t i) {
  const QString name = PanelValueName(i);
  const QString heard =
      marked_[i] ? QCoreApplication::translate("MainForm", "%1（尚未上传到VELM）").arg(name) : name;
  controls_.edits[i]->setAccessibleName(heard);
  controls_.sliders[i]->setAccessibleName(heard);
}

void PanelControls::NameValues() {
  for (std::size_t i = 0; i < kPanelValueCount; ++i) NameValue(i);
}

void PanelControls::SetEditable(bool editable) {
  if (!editable) {
    // What was moved but not yet sent stays unsent: the loader has the line.
    CancelSends();
    for (std::size_t i = 0; i < kPanelValueCount; ++i) pressed_[i] = false;
  }
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    controls_.sliders[i]->setEnabled(editable);
    controls_.edits[i]->setEnabled(editable);
  }
  controls_.resetMain->setEnabled(editable);
  controls_.resetTail->setEnabled(editable);
  controls_.resetAll->setEnabled(editable);
  for (PngButton* preset : controls_.presets) preset->setEnabled(editable);
  if (editable) Refresh();
}

}  // namespace velm
