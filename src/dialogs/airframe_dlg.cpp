/*
 * Builds the older airframe dialog, which keeps its own copy of the layout index, the seven
 * directions and the four trims, all read from the unit's settings record at construction. Each
 * click changes that copy, writes the new value into both the record and the settings image, and
 * calls SendSettings. It does not listen for the unit's changes, so after construction the shown
 * values follow only its own clicks. Accept and reject stop the pirouette check once before
 * closing.
 */
#include "dialogs/airframe_dlg.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <tuple>

#include "controls/channel_bar.h"
#include "controls/color_button.h"
#include "controls/framework/app_context.h"
#include "controls/framework/screen_fit.h"
#include "controls/png_resource.h"
#include "dialogs/airframe_template.h"

namespace velm {
namespace {

constexpr int kSkinDialog = 218;
// Layout codes start at 6, so code 6 is the first radio and code 7 the second; OnLayout adds this
// value and the constructor subtracts it.
constexpr int kFirstLayoutCode = 6;

struct LayoutSpec {
  int radioId;
  unsigned picture;
  QPoint at;
};
constexpr LayoutSpec kLayouts[4] = {
    {kIdPlusQuad, 259, {10, 25}},
    {kIdXQuad, 258, {230, 25}},
    {kIdAeroplane, 256, {460, 30}},
    {kIdDeltaWing, 257, {670, 20}},
};

// These are parallel arrays indexed by output minus one.
constexpr int kBars[4] = {1191, 1192, 1193, 1194};
constexpr int kUp[4] = {1185, 1186, 1187, 1190};
constexpr int kDown[4] = {1009, 1189, 1188, 1023};

// These three arrays are also indexed by output minus one and must keep the same order. The fourth
// trim lives in TailPoint, and TrimStep reads kServoDirs to decide which way up moves the trim.
constexpr std::int8_t SettingsRecord::*kTrimFields[4] = {
    &SettingsRecord::ServoAdjustCH1, &SettingsRecord::ServoAdjustCH2,
    &SettingsRecord::ServoAdjustCH3, &SettingsRecord::TailPoint};
constexpr ImageByte kTrimBytes[4] = {ServoAdjustCH1, ServoAdjustCH2, ServoAdjustCH3, TailPoint};
constexpr std::int8_t SettingsRecord::*kServoDirs[4] = {
    &SettingsRecord::ServoDirCH1, &SettingsRecord::ServoDirCH2, &SettingsRecord::ServoDirCH3,
    &SettingsRecord::ServoDirCH4};

}  // namespace

// Every directions_ entry starts with value 1, which the body replaces with the record's field
// before any button shows it.
CAirframeDlg::CAirframeDlg(AppContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      directions_{{
          {1174, QT_TRANSLATE_NOOP("DialogTemplate", "舵机1(正)"), QT_TRANSLATE_NOOP("DialogTemplate", "舵机1(反)"), &SettingsRecord::ServoDirCH1, ServoDirCH1, 1},
          {1175, QT_TRANSLATE_NOOP("DialogTemplate", "舵机2(正)"), QT_TRANSLATE_NOOP("DialogTemplate", "舵机2(反)"), &SettingsRecord::ServoDirCH2, ServoDirCH2, 1},
          {1020, QT_TRANSLATE_NOOP("DialogTemplate", "舵机3(正)"), QT_TRANSLATE_NOOP("DialogTemplate", "舵机3(反)"), &SettingsRecord::ServoDirCH3, ServoDirCH3, 1},
          {1021, QT_TRANSLATE_NOOP("DialogTemplate", "舵机4(正)"), QT_TRANSLATE_NOOP("DialogTemplate", "舵机4(反)"), &SettingsRecord::ServoDirCH4, ServoDirCH4, 1},
          {1113, QT_TRANSLATE_NOOP("DialogTemplate", "滚转(正)"), QT_TRANSLATE_NOOP("DialogTemplate", "滚转(反)"), &SettingsRecord::RollDir, RollDir, 1},
          {1115, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰(正)"), QT_TRANSLATE_NOOP("DialogTemplate", "俯仰(反)"), &SettingsRecord::PitchDir, PitchDir, 1},
          {1114, QT_TRANSLATE_NOOP("DialogTemplate", "偏航(正)"), QT_TRANSLATE_NOOP("DialogTemplate", "偏航(反)"), &SettingsRecord::YawDir, YawDir, 1},
      }} {
  const SettingsRecord& r = context.unit().record;
  // Codes of 5 and below show no layout; code 8 gives index 2, the aeroplane.
  layout_ = r.SwashPlateType > 5 ? r.SwashPlateType - kFirstLayoutCode : -1;
  for (Direction& d : directions_) d.value = r.*d.record;
  for (std::size_t i = 0; i < 4; ++i) trims_[i] = r.*kTrimFields[i];

  // The factories must be registered before Build, so that these ids are created as CChannelBar
  // and CColorButton, which ItemAs later looks up by those types.
  for (int id : kBars) form_.MakeWith(id, [](QWidget* host) { return new CChannelBar(host); });
  for (int id : kUp) form_.MakeWith(id, [](QWidget* host) { return new CColorButton(host); });
  for (int id : kDown) form_.MakeWith(id, [](QWidget* host) { return new CColorButton(host); });
  form_.Build(this, AirframeTemplate());
  for (std::size_t i = 0; i < 4; ++i) pictures_[i] = LoadPngResource(kLayouts[i].picture);
  OnInitDialog();
  scrolled_ = FitDialogToScreen(this, AvailableArea(this),
                                [this](QPainter& painter) { PaintPictures(painter); }) != nullptr;
}

CChannelBar* CAirframeDlg::Bar(int channel) const {
  return form_.ItemAs<CChannelBar>(kBars[channel - 1]);
}

void CAirframeDlg::OnInitDialog() {
  connect(form_.ItemAs<QPushButton>(kIdAirframeExit), &QPushButton::clicked, this,
          &CAirframeDlg::accept);
  // The radio group shows the layout; none is checked for a helicopter.
  for (int i = 0; i < 4; ++i) {
    auto* radio = form_.ItemAs<QRadioButton>(kLayouts[i].radioId);
    radio->setChecked(i == layout_);
    connect(radio, &QRadioButton::clicked, this, [this, i] { OnLayout(i); });
  }
  context_.skin().SkinWindow(this, kSkinDialog);
  for (Direction& d : directions_) {
    ShowDirection(d);
    // The lambda holds a reference to the array element, which stays valid because directions_
    // lives as long as the dialog.
    connect(form_.ItemAs<QPushButton>(d.buttonId), &QPushButton::clicked, this,
            [this, &d] { OnDirection(d); });
  }
  for (int c = 1; c <= 4; ++c) {
    Bar(c)->SetRange(-125, 125);
    Bar(c)->SetPos(Trim(c));
  }
  for (int c = 1; c <= 4; ++c) {
    const QString tip = QStringLiteral("CH%1").arg(c);
    for (const auto& [id, icon, up] : {std::tuple{kUp[c - 1], 206, +1},
                                       std::tuple{kDown[c - 1], 205, -1}}) {
      auto* b = form_.ItemAs<CColorButton>(id);
      b->AttachTheme(&theme_);
      b->SetButtonIcon(icon);
      b->ShiftStateColor(0, 30, true);
      b->SetTipText(tip, true);
      connect(b, &QPushButton::clicked, this, [this, c, step = up] { TrimStep(c, step); });
    }
  }
}

void CAirframeDlg::ShowDirection(const Direction& d) {
  // Only a value of exactly 1 shows the normal caption; -1 or any other value shows the reversed
  // one.
  form_.ItemAs<QPushButton>(d.buttonId)
      ->setText(TemplateText(d.value == 1 ? d.normal : d.reversed));
}

void CAirframeDlg::OnLayout(int index) {
  layout_ = index;
  Unit& unit = context_.unit();
  // Index 1 becomes code 7. The same code goes into both the record and the image, so the two
  // copies agree before SendSettings.
  const auto code = static_cast<std::int8_t>(kFirstLayoutCode + index);
  unit.record.SwashPlateType = code;
  unit.image[SwashPlateType] = code;
  unit.SendSettings();
}

void CAirframeDlg::OnDirection(Direction& d) {
  // Any value but 1, including -1 or an unexpected record value, becomes 1; a value of 1 becomes
  // -1.
  d.value = d.value == 1 ? -1 : 1;
  ShowDirection(d);
  Unit& unit = context_.unit();
  unit.record.*d.record = d.value;
  unit.image[d.imageByte] = d.value;
  unit.SendSettings();
}

void CAirframeDlg::TrimStep(int channel, int up) {
  const std::size_t i = static_cast<std::size_t>(channel - 1);
  Unit& unit = context_.unit();
  // Up follows the output's direction as the record holds it; a direction
  // of neither 1 nor -1 moves nothing.
  const int d = unit.record.*kServoDirs[i];
  // With a direction of -1, the up button lowers the trim, so 10 becomes 9.
  if (d == 1) trims_[i] += up;
  if (d == -1) trims_[i] -= up;
  // A trim of 124 stepped up is held at 124 by the clamp.
  trims_[i] = std::clamp(trims_[i], -kTrimLimit, kTrimLimit);
  // The bar is the only control updated here.
  Bar(channel)->SetPos(trims_[i]);
  unit.record.*kTrimFields[i] = static_cast<std::int8_t>(trims_[i]);
  unit.image[kTrimBytes[i]] = static_cast<std::int8_t>(trims_[i]);
  unit.SendSettings();
}

void CAirframeDlg::EndCheck() {
  context_.unit().StopPirouetteCheck();
}

void CAirframeDlg::accept() {
  // closing_ lets only the first of accept or reject stop the check and close.
  if (closing_) return;
  closing_ = true;
  EndCheck();
  QDialog::accept();
}

void CAirframeDlg::reject() {
  if (closing_) return;
  closing_ = true;
  EndCheck();
  QDialog::reject();
}

void CAirframeDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (scrolled_) return;  // the scrolled page draws them beneath the controls
  QPainter painter(this);
  PaintPictures(painter);
}

void CAirframeDlg::PaintPictures(QPainter& painter) const {
  for (std::size_t i = 0; i < 4; ++i) {
    if (!pictures_[i].isNull()) painter.drawImage(kLayouts[i].at, pictures_[i]);
  }
}

}  // namespace velm
