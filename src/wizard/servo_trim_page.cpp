#include "wizard/servo_trim_page.h"

#include <QLabel>
#include <QPushButton>

#include "controls/channel_bar.h"
#include "controls/color_button.h"
#include "controls/framework/app_context.h"
#include "wizard/swash_layout.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr int kBars[3] = {1085, 1084, 1086};  // CH1, CH2, CH3

struct ArrowButton {
  int id;
  int icon;
  const char* tip;  // the channel buttons only
};
constexpr ArrowButton kArrows[] = {
    {1089, 206, "CH1"},   {1092, 205, "CH1"},   {1087, 206, "CH2"},   {1088, 205, "CH2"},
    {1091, 206, "CH3"},   {1090, 205, "CH3"},   {1097, 212, nullptr}, {1098, 206, nullptr},
    {1099, 205, nullptr}, {1100, 207, nullptr}, {1102, 212, nullptr}, {1093, 206, nullptr},
    {1103, 205, nullptr}, {1104, 207, nullptr}, {1101, 209, nullptr}, {1095, 208, nullptr},
    {1094, 210, nullptr}, {1096, 211, nullptr},
};

// Channel buttons: channel and direction of the step (+1 up, -1 down).
struct ChannelButton {
  int id;
  int channel;
  int up;
};
constexpr ChannelButton kChannelButtons[] = {
    {1089, 1, +1}, {1092, 1, -1}, {1087, 2, +1}, {1088, 2, -1}, {1091, 3, +1}, {1090, 3, -1},
};

// Swash buttons: the axis they move and by how much.
struct SwashButton {
  int id;
  Axis axis;
  int step;
};
constexpr SwashButton kSwashButtons[] = {
    {1097, Axis::kCollective, +5}, {1098, Axis::kCollective, +1}, {1099, Axis::kCollective, -1},
    {1100, Axis::kCollective, -5}, {1102, Axis::kElevator, -5},   {1093, Axis::kElevator, -1},
    {1103, Axis::kElevator, +1},   {1104, Axis::kElevator, +5},   {1101, Axis::kAileron, -5},
    {1095, Axis::kAileron, -1},    {1094, Axis::kAileron, +1},    {1096, Axis::kAileron, +5},
};

}  // namespace

ServoTrimPage::ServoTrimPage(AppContext& context, QWidget* parent)
    : WizardPage(context, 204, parent), model_(context.unit()) {
  for (unsigned id : {198u, 200u, 201u, 202u, 199u}) AddPicture(id, {160, 50});
}

unsigned ServoTrimPage::SwashPicture() const {
  return SwashLayoutOf(context_.unit().Settings().Value(SwashPlateType)).picture;
}

std::optional<std::pair<Axis, int>> ServoTrimPage::SwashMove(int buttonId) {
  for (const SwashButton& b : kSwashButtons) {
    if (b.id == buttonId) return std::pair{b.axis, b.step};
  }
  return std::nullopt;
}

void ServoTrimPage::OnBind(DialogForm& form) {
  for (int id : kBars) form.MakeWith(id, [](QWidget* host) { return new ChannelBar(host); });
  for (const ArrowButton& a : kArrows) {
    form.MakeWith(a.id, [](QWidget* host) { return new ColorButton(host); });
  }
}

void ServoTrimPage::OnInitDialog() {
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    bars_[i] = form_.Bind<ChannelBar>(kBars[i]);
    bars_[i]->SetRange(-125, 125);
  }
  caption_ = form_.Bind<QLabel>(kIdSwashCaption);
  ShowTrims();
  for (const ArrowButton& a : kArrows) {
    auto* b = form_.Bind<ColorButton>(a.id);
    b->AttachTheme(&theme_);
    b->SetButtonIcon(a.icon);
    b->ShiftStateColor(0, 30, true);
    if (a.tip) b->SetTipText(QString::fromUtf8(a.tip), true);
  }
  for (const ChannelButton& c : kChannelButtons) {
    connect(form_.Bind<QPushButton>(c.id), &QPushButton::clicked, this, [this, c] {
      model_.StepChannel(c.channel, c.up);
      ShowTrims();
    });
  }
  for (const SwashButton& s : kSwashButtons) {
    connect(form_.Bind<QPushButton>(s.id), &QPushButton::clicked, this, [this, s] {
      model_.MoveSwash(s.axis, s.step);
      ShowTrims();
    });
  }
  connect(form_.Bind<QPushButton>(kIdTrimClear), &QPushButton::clicked, this, [this] {
    model_.Clear();
    ShowTrims();
  });
}

void ServoTrimPage::ShowTrims() {
  for (int c = 1; c <= ServoTrimModel::kServos; ++c) Bar(c)->SetPos(model_.Trim(c));
}

void ServoTrimPage::UpdateControls() {
  ShowTrims();
}

void ServoTrimPage::paintEvent(QPaintEvent* event) {
  if (caption_) {
    const QString text = TemplateText(SwashLayoutOf(context_.unit().Settings().Value(SwashPlateType)).caption);
    if (caption_->text() != text) caption_->setText(text);
  }
  WizardPage::paintEvent(event);
}

}  // namespace velm
