/*
 * Runs the servo trim page. Three bars with number labels show each servo's trim from the model.
 * Six arrow buttons step a single channel, twelve move the swash along collective, elevator or
 * aileron by 1 or 5, and a clear button calls the model's Clear. After every action ShowTrims
 * redraws all three channels. OnBind makes the bars and arrow buttons as custom widgets before
 * OnInitDialog binds them.
 */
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

// Index i holds the bar and value label ids of channel i+1; ShowTrims reads kValues at channel -
// 1.
constexpr int kBars[3] = {kIdTrimBarCh1, kIdTrimBarCh2, kIdTrimBarCh3};
constexpr int kValues[3] = {kIdTrimValueCh1, kIdTrimValueCh2, kIdTrimValueCh3};

struct ArrowButton {
  int id;
  int icon;
  const char* tip;  // the channel buttons only
};
// Sets the look of every arrow button: its icon and, for the six channel buttons only, a tip
// naming the channel.
constexpr ArrowButton kArrows[] = {
    {kIdTrimUpCh1, 206, "CH1"},   {kIdTrimDownCh1, 205, "CH1"},   {kIdTrimUpCh2, 206, "CH2"},   {kIdTrimDownCh2, 205, "CH2"},
    {kIdTrimUpCh3, 206, "CH3"},   {kIdTrimDownCh3, 205, "CH3"},   {kIdCollectivePlus5, 212, nullptr}, {kIdCollectivePlus1, 206, nullptr},
    {kIdCollectiveMinus1, 205, nullptr}, {kIdCollectiveMinus5, 207, nullptr}, {kIdElevatorMinus5, 212, nullptr}, {kIdElevatorMinus1, 206, nullptr},
    {kIdElevatorPlus1, 205, nullptr}, {kIdElevatorPlus5, 207, nullptr}, {kIdAileronMinus5, 209, nullptr}, {kIdAileronMinus1, 208, nullptr},
    {kIdAileronPlus1, 210, nullptr}, {kIdAileronPlus5, 211, nullptr},
};

// Channel buttons: channel and direction of the step (+1 up, -1 down).
struct ChannelButton {
  int id;
  int channel;
  int up;
};
// Each channel has one up and one down button; channels are numbered from 1, as ShowTrims passes
// them to the model.
constexpr ChannelButton kChannelButtons[] = {
    {kIdTrimUpCh1, 1, +1}, {kIdTrimDownCh1, 1, -1}, {kIdTrimUpCh2, 2, +1}, {kIdTrimDownCh2, 2, -1}, {kIdTrimUpCh3, 3, +1}, {kIdTrimDownCh3, 3, -1},
};

// Swash buttons: the axis they move and by how much.
struct SwashButton {
  int id;
  Axis axis;
  int step;
};
constexpr SwashButton kSwashButtons[] = {
    {kIdCollectivePlus5, Axis::kCollective, +5}, {kIdCollectivePlus1, Axis::kCollective, +1}, {kIdCollectiveMinus1, Axis::kCollective, -1},
    {kIdCollectiveMinus5, Axis::kCollective, -5}, {kIdElevatorMinus5, Axis::kElevator, -5},   {kIdElevatorMinus1, Axis::kElevator, -1},
    {kIdElevatorPlus1, Axis::kElevator, +1},   {kIdElevatorPlus5, Axis::kElevator, +5},   {kIdAileronMinus5, Axis::kAileron, -5},
    {kIdAileronMinus1, Axis::kAileron, -1},    {kIdAileronPlus1, Axis::kAileron, +1},    {kIdAileronPlus5, Axis::kAileron, +5},
};

}  // namespace

ServoTrimPage::ServoTrimPage(AppContext& context, QWidget* parent)
    : WizardPage(context, 204, parent), model_(context.unit()) {
  for (unsigned id : {198u, 200u, 201u, 202u, 199u}) AddPicture(id, {160, 50});
}

unsigned ServoTrimPage::SwashPicture() const {
  return SwashLayoutOf(context_.unit().Settings().Value(SwashPlateType)).picture;
}

// Linear search of the twelve swash buttons: kIdAileronPlus1 gives (kAileron, +1), and any other
// id gives no value.
std::optional<std::pair<Axis, int>> ServoTrimPage::SwashMove(int buttonId) {
  for (const SwashButton& b : kSwashButtons) {
    if (b.id == buttonId) return std::pair{b.axis, b.step};
  }
  return std::nullopt;
}

void ServoTrimPage::OnBind(DialogForm& form) {
  // Registers factories so the form makes these ids as ChannelBar and ColorButton widgets, the
  // types that OnInitDialog later binds them as.
  for (int id : kBars) form.MakeWith(id, [](QWidget* host) { return new ChannelBar(host); });
  for (const ArrowButton& a : kArrows) {
    form.MakeWith(a.id, [](QWidget* host) { return new ColorButton(host); });
  }
}

void ServoTrimPage::OnInitDialog() {
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    bars_[i] = form_.Bind<ChannelBar>(kBars[i]);
    bars_[i]->SetRange(-125, 125);
    values_[i] = form_.Bind<QLabel>(kValues[i]);
  }
  caption_ = form_.Bind<QLabel>(kIdSwashCaption);
  ShowSwashCaption();
  ShowTrims();
  for (const ArrowButton& a : kArrows) {
    auto* b = form_.Bind<ColorButton>(a.id);
    b->AttachTheme(&theme_);
    b->SetButtonIcon(a.icon);
    b->ShiftStateColor(0, 30, true);
    if (a.tip) b->SetTipText(QString::fromUtf8(a.tip), true);
  }
  for (const ChannelButton& c : kChannelButtons) {
    // The lambda captures the table entry by value, so each click steps its own channel in its own
    // direction.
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
  // Channels run from 1; Bar and Value index their arrays by channel - 1.
  for (int c = 1; c <= ServoTrimModel::kServos; ++c) {
    const int trim = model_.Trim(c);
    Bar(c)->SetPos(trim);
    // A screen reader hears the channel and its trim.
    QLabel* value = Value(c);
    const QString text = QString::number(trim);
    if (value->text() != text) value->setText(text);
    // The accessible name is the label's template name, a space and the trim; a trim of -12 gives
    // the name followed by " -12". Both texts are set only when they change.
    const QString name =
        form_.TemplateName(kValues[static_cast<std::size_t>(c - 1)]) + QLatin1Char(' ') + text;
    if (value->accessibleName() != name) value->setAccessibleName(name);
  }
}

void ServoTrimPage::OnLanguageChange() {
  ShowSwashCaption();  // hidden pages are not painted
  ShowTrims();
}

void ServoTrimPage::UpdateControls() {
  ShowTrims();
}

void ServoTrimPage::ShowSwashCaption() {
  if (!caption_) return;
  const QString text =
      TemplateText(SwashLayoutOf(context_.unit().Settings().Value(SwashPlateType)).caption);
  if (caption_->text() != text) caption_->setText(text);
}

void ServoTrimPage::paintEvent(QPaintEvent* event) {
  // Rereads the swash type on every paint, so the caption always names the type held in the
  // settings.
  ShowSwashCaption();
  WizardPage::paintEvent(event);
}

}  // namespace velm
