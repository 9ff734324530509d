#include "wizard/slider_page.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>

#include "controls/framework/app_context.h"
#include "controls/framework/data_exchange.h"
#include "controls/track_bar_release.h"

namespace velm {
SliderPage::SliderPage(AppContext& context, int templateId, QWidget* parent,
                       LimitedSettingsModel model, std::vector<Field> fields)
    : WizardPage(context, templateId, parent),
      model_(std::move(model)),
      fields_(std::move(fields)) {}

void SliderPage::OnInitDialog() {
  for (const Field& f : fields_) {
    sliders_.push_back(form_.Bind<QSlider>(f.sliderId));
    edits_.push_back(form_.Bind<QLineEdit>(f.editId));
  }
  release_ = new TrackBarRelease(this, [this](QSlider* s) { OnReleased(s); });
  enterPressed_.assign(fields_.size(), false);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    connect(sliders_[i], &QAbstractSlider::actionTriggered, this, [this, i](int) { OnMoved(i); });
    release_->Watch(sliders_[i]);
    edits_[i]->installEventFilter(this);
  }
}

void SliderPage::SetUpSlider(std::size_t i, int tick, bool skinFirst) {
  const Field& f = fields_[i];
  QSlider* slider = sliders_[i];
  if (skinFirst) context_.skin().SkinSlider(slider, kSkinSlider, 5, 1, 0, 0);
  slider->setRange(f.positionBase - model_.Maximum(i), f.positionBase - model_.Minimum(i));
  slider->setTickInterval(tick);
  slider->setPageStep(tick);
  SetTrackBarPosition(slider, PositionOf(i));
  if (!skinFirst) {
    context_.skin().SkinSlider(slider, kSkinSlider, 5, 1, 0, 0);
    slider->setTickInterval(tick);
  }
}

void SliderPage::ShowEdits() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    edits_[i]->setText(QString::number(model_.Value(i)));
  }
}

void SliderPage::RefreshEdits() {
  if (committing_) {
    refreshWaiting_ = true;
    return;
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!BeingTyped(edits_[i])) edits_[i]->setText(QString::number(model_.Value(i)));
  }
}

void SliderPage::RefreshFields() {
  if (committing_) {
    refreshWaiting_ = true;
    return;
  }
  refreshWaiting_ = false;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (BeingTyped(edits_[i]) || release_->Holds(sliders_[i])) continue;
    model_.Reload(i);
    SetTrackBarPosition(sliders_[i], PositionOf(i));
    edits_[i]->setText(QString::number(model_.Value(i)));
  }
}

void SliderPage::OnMoved(std::size_t i) {
  // While the track bar moves, the page follows; the unit learns the value
  // when the track bar is let go.
  model_.Drag(i, fields_[i].positionBase - TrackBarPosition(sliders_[i]));
  ShowEdits();
}

void SliderPage::OnReleased(QSlider* slider) {
  for (std::size_t i = 0; i < sliders_.size(); ++i) {
    if (sliders_[i] == slider) model_.Release(i);
  }
}

void SliderPage::Commit(std::size_t i) {
  // Every box is read in order; the first that fails shows its message and
  // the rest keep their values. The confirmed value is sent either way. The
  // message box waits for the pilot while the page's timer runs on: nothing
  // may replace the typed values meanwhile.
  if (committing_) return;
  committing_ = true;
  MessageService& messages = context_.messages();
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    int value = model_.Value(k);
    const ExchangeResult r =
        ReadIntInRange(edits_[k], value, model_.Minimum(k), model_.Maximum(k), messages);
    model_.SetValue(k, value);
    if (r != ExchangeResult::kOk) break;
  }
  SetTrackBarPosition(sliders_[i], PositionOf(i));  // the track bar keeps to its range
  model_.Commit(i);
  committing_ = false;
  ShowEdits();
  // What the unit reported while the message waited shows now.
  if (refreshWaiting_) RefreshFields();
}

bool SliderPage::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusOut) {
    // An Enter whose release comes after the focus went and came back is
    // not this box's.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (watched == edits_[i]) enterPressed_[i] = false;
    }
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Key-down and key-up both commit, but a release whose press went
      // elsewhere (the Enter that closed a message box) commits nothing.
      for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (watched != edits_[i]) continue;
        if (type == QEvent::KeyPress) {
          enterPressed_[i] = true;
          Commit(i);
        } else if (enterPressed_[i] && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
          enterPressed_[i] = false;
          Commit(i);
        }
      }
    }
  }
  return WizardPage::eventFilter(watched, event);
}

}  // namespace velm
