#include "wizard/slider_page.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>

#include "controls/framework/app_context.h"
#include "controls/framework/data_exchange.h"
#include "controls/track_bar_release.h"

namespace velm {
namespace {

constexpr int kSkinSlider = 210;

}  // namespace

SliderPage::SliderPage(AppContext& context, int templateId, QWidget* parent,
                       std::vector<Field> fields, bool enterWritesRecord)
    : WizardPage(context, templateId, parent),
      fields_(std::move(fields)),
      enterWritesRecord_(enterWritesRecord) {
  for (Field& f : fields_) f.value = context.unit().record.*f.record;
}

QSlider* SliderPage::Slider(std::size_t i) const {
  return form_.ItemAs<QSlider>(fields_[i].sliderId);
}

QLineEdit* SliderPage::Edit(std::size_t i) const {
  return form_.ItemAs<QLineEdit>(fields_[i].editId);
}

void SliderPage::OnInitDialog() {
  release_ = new TrackBarRelease(this, [this](QSlider* s) { OnReleased(s); });
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    QSlider* s = Slider(i);
    connect(s, &QAbstractSlider::actionTriggered, this, [this, i](int) { OnMoved(i); });
    release_->Watch(s);
    Edit(i)->installEventFilter(this);
  }
}

void SliderPage::SetUpSlider(std::size_t i, int tick, bool skinFirst) {
  const Field& f = fields_[i];
  QSlider* s = Slider(i);
  if (skinFirst) context_.skin().SkinSlider(s, kSkinSlider, 5, 1, 0, 0);
  s->setRange(f.positionBase - f.maximum, f.positionBase - f.minimum);
  s->setTickInterval(tick);
  s->setPageStep(tick);
  SetTrackBarPosition(s, PositionOf(f));
  if (!skinFirst) {
    context_.skin().SkinSlider(s, kSkinSlider, 5, 1, 0, 0);
    s->setTickInterval(tick);
  }
}

void SliderPage::ShowEdits() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    Edit(i)->setText(QString::number(fields_[i].value));
  }
}

void SliderPage::RefreshFields() {
  const SettingsRecord& record = context_.unit().record;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].value = record.*fields_[i].record;
    SetTrackBarPosition(Slider(i), PositionOf(fields_[i]));
  }
  ShowEdits();
}

void SliderPage::OnMoved(std::size_t i) {
  // While the track bar moves, the page and the record follow; the unit
  // learns the value when the track bar is let go.
  Field& f = fields_[i];
  f.value = f.positionBase - TrackBarPosition(Slider(i));
  context_.unit().record.*f.record = static_cast<std::int8_t>(f.value);
  ShowEdits();
}

void SliderPage::OnReleased(QSlider* slider) {
  for (Field& f : fields_) {
    if (Slider(static_cast<std::size_t>(&f - fields_.data())) != slider) continue;
    Unit& unit = context_.unit();
    unit.image[f.imageByte] = static_cast<std::int8_t>(f.value);
    unit.SendSettings();
  }
}

void SliderPage::Commit(std::size_t i) {
  // Every box is read in order; the first that fails shows its message and
  // the rest keep their values. The confirmed value is sent either way.
  MessageService& messages = context_.messages();
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    Field& f = fields_[k];
    if (ReadIntInRange(Edit(k), f.value, f.minimum, f.maximum, messages) != ExchangeResult::kOk) {
      break;
    }
  }
  Field& f = fields_[i];
  SetTrackBarPosition(Slider(i), PositionOf(f));  // the track bar keeps to its range
  f.value = std::clamp(f.value, f.minimum, f.maximum);
  Unit& unit = context_.unit();
  unit.image[f.imageByte] = static_cast<std::int8_t>(f.value);
  if (enterWritesRecord_) unit.record.*f.record = static_cast<std::int8_t>(f.value);
  unit.SendSettings();
  ShowEdits();
}

bool SliderPage::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Key-down and key-up both carry Enter: each commits.
      for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (watched == Edit(i)) Commit(i);
      }
    }
  }
  return WizardPage::eventFilter(watched, event);
}

}  // namespace velm
