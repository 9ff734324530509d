#include "wizard/servo_trim_page.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "controls/channel_bar.h"
#include "controls/color_button.h"
#include "controls/framework/app_context.h"
#include "wizard/swash_layout.h"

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

// Swash buttons: the axis they move (0 aileron X, 1 elevator Y, 2
// collective Z) and by how much.
struct SwashButton {
  int id;
  int axis;
  int step;
};
constexpr SwashButton kSwashButtons[] = {
    {1097, 2, +5}, {1098, 2, +1}, {1099, 2, -1}, {1100, 2, -5},  // collective
    {1102, 1, -5}, {1093, 1, -1}, {1103, 1, +1}, {1104, 1, +5},  // elevator
    {1101, 0, -5}, {1095, 0, -1}, {1094, 0, +1}, {1096, 0, +5},  // aileron
};

// Mixing coefficients A, B, C of the CCPM types; D is 1 for all.
struct Coefficients {
  float a, b, c;
};
Coefficients CoefficientsOf(int swashType) {
  switch (swashType) {
    case 2:
      return {1.09375f, 0.625f, 1.25f};
    case 3:
      return {0.875f, 0.875f, 1.234f};
    case 4:
      return {0.8125f, 0.969f, 1.266f};
    default:
      return {1.25f, 0.0f, 1.25f};  // 5: 90° CCPM
  }
}

int Trunc(float v) {
  return static_cast<int>(v);
}

}  // namespace

CStep9::CStep9(AppContext& context, QWidget* parent) : WizardPage(context, 204, parent) {
  const SettingsRecord& r = context.unit().record;
  trims_ = {r.ServoAdjustCH1, r.ServoAdjustCH2, r.ServoAdjustCH3};
  for (unsigned id : {198u, 200u, 201u, 202u, 199u}) AddPicture(id, {160, 50});
}

CChannelBar* CStep9::Bar(int channel) const {
  return form_.ItemAs<CChannelBar>(kBars[channel - 1]);
}

unsigned CStep9::SwashPicture() const {
  return SwashLayoutOf(context_.unit().record.SwashPlateType).picture;
}

void CStep9::OnBind(DialogForm& form) {
  for (int id : kBars) form.MakeWith(id, [](QWidget* host) { return new CChannelBar(host); });
  for (const ArrowButton& a : kArrows) {
    form.MakeWith(a.id, [](QWidget* host) { return new CColorButton(host); });
  }
}

void CStep9::OnInitDialog() {
  for (int c = 1; c <= 3; ++c) {
    Bar(c)->SetRange(-125, 125);
    Bar(c)->SetPos(Trim(c));
  }
  for (const ArrowButton& a : kArrows) {
    auto* b = form_.ItemAs<CColorButton>(a.id);
    b->AttachTheme(&theme_);
    b->SetButtonIcon(a.icon);
    b->ShiftStateColor(0, 30, true);
    if (a.tip) b->SetTipText(QString::fromUtf8(a.tip), true);
  }
  for (const ChannelButton& c : kChannelButtons) {
    connect(form_.ItemAs<QPushButton>(c.id), &QPushButton::clicked, this,
            [this, c] { OnChannel(c.channel, c.up); });
  }
  for (const SwashButton& s : kSwashButtons) {
    connect(form_.ItemAs<QPushButton>(s.id), &QPushButton::clicked, this,
            [this, id = s.id] { OnSwash(id); });
  }
  connect(form_.ItemAs<QPushButton>(1125), &QPushButton::clicked, this, [this] { OnClear(); });
  StartRefreshTimer();
}

void CStep9::UpdateControls() {
  const SettingsRecord& r = context_.unit().record;
  trims_ = {r.ServoAdjustCH1, r.ServoAdjustCH2, r.ServoAdjustCH3};
  for (int c = 1; c <= 3; ++c) Bar(c)->SetPos(Trim(c));
}

void CStep9::Store() {
  // Clamped to 124 (not 125), shown, stored in both and sent.
  Unit& unit = context_.unit();
  constexpr std::int8_t SettingsRecord::*kFields[3] = {&SettingsRecord::ServoAdjustCH1,
                                                       &SettingsRecord::ServoAdjustCH2,
                                                       &SettingsRecord::ServoAdjustCH3};
  constexpr ImageByte kBytes[3] = {ServoAdjustCH1, ServoAdjustCH2, ServoAdjustCH3};
  for (std::size_t i = 0; i < 3; ++i) {
    trims_[i] = std::clamp(trims_[i], -kTrimLimit, kTrimLimit);
    Bar(static_cast<int>(i) + 1)->SetPos(trims_[i]);
    unit.record.*kFields[i] = static_cast<std::int8_t>(trims_[i]);
    unit.image[kBytes[i]] = static_cast<std::int8_t>(trims_[i]);
  }
  unit.SendSettings();
}

void CStep9::OnChannel(int channel, int up) {
  const SettingsRecord& r = context_.unit().record;
  const int d = channel == 1 ? r.ServoDirCH1 : channel == 2 ? r.ServoDirCH2 : r.ServoDirCH3;
  // Up follows the servo's direction; a direction of neither 1 nor -1 moves
  // nothing, and the frame still goes out.
  int& t = trims_[static_cast<std::size_t>(channel - 1)];
  if (d == 1) t += up;
  if (d == -1) t -= up;
  Store();
}

std::array<int, 3> CStep9::Mix(int buttonId, int swashType, const std::array<int, 3>& s,
                               const std::array<int, 3>& d, std::array<int, 3> trims) {
  const SwashButton* button = nullptr;
  for (const SwashButton& b : kSwashButtons) {
    if (b.id == buttonId) button = &b;
  }
  if (!button) return trims;
  if (swashType < 2 || swashType > 5) {
    // Mechanical mixing (and any type that is no swash plate of these): one
    // servo per axis, aileron CH1, elevator CH2, collective CH3.
    const std::size_t servo = button->axis == 0 ? 0 : button->axis == 1 ? 1 : 2;
    trims[servo] += button->step * d[servo];
    return trims;
  }
  const Coefficients k = CoefficientsOf(swashType);
  const float dd = 1.0f;
  const float s1 = static_cast<float>(s[0] * d[0]);
  const float s2 = static_cast<float>(s[1] * d[1]);
  const float s3 = static_cast<float>(s[2] * d[2]);
  float x = (s2 - s1) / (2.0f * k.a);
  float y = (s1 + s2 - 2.0f * s3) / (2.0f * (k.b + k.c));
  float z = (k.c * y + s3) / dd;
  const auto step = static_cast<float>(button->step);
  if (button->axis == 0) x += step;
  if (button->axis == 1) y += step;
  if (button->axis == 2) z += step;
  trims[0] = d[0] * Trunc(k.b * y + dd * z - k.a * x);
  trims[1] = d[1] * Trunc(k.a * x + k.b * y + dd * z);
  trims[2] = d[2] * Trunc(dd * z - k.c * y);
  return trims;
}

void CStep9::OnSwash(int buttonId) {
  const Unit& unit = context_.unit();
  const std::array<int, 3> s = {unit.image[ServoAdjustCH1], unit.image[ServoAdjustCH2],
                                unit.image[ServoAdjustCH3]};
  const std::array<int, 3> d = {unit.record.ServoDirCH1, unit.record.ServoDirCH2,
                                unit.record.ServoDirCH3};
  trims_ = Mix(buttonId, unit.record.SwashPlateType, s, d, trims_);
  Store();
}

void CStep9::OnClear() {
  trims_ = {0, 0, 0};
  Store();
}

void CStep9::paintEvent(QPaintEvent* event) {
  if (auto* caption = form_.ItemAs<QLabel>(1035)) {
    const QString text = TemplateText(SwashLayoutOf(context_.unit().record.SwashPlateType).caption);
    if (caption->text() != text) caption->setText(text);
  }
  WizardPage::paintEvent(event);
}

}  // namespace velm
