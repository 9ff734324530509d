/*
 * Builds the airframe dialog from its template and binds the layout radios, direction buttons,
 * trim bars, value labels and trim buttons. Every click goes to AirframeModel, and the display is
 * then redrawn from what the model holds. The constructor registers custom widget factories before
 * Build, binds everything in OnInitDialog, and only then subscribes to the unit, so OnSettings
 * (which calls ShowAll) finds every pointer set. A language change re-runs the template texts,
 * pictures and captions. Accept and reject end the model's check once before closing.
 */
#include "dialogs/airframe_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

#include "controls/channel_bar.h"
#include "controls/color_button.h"
#include "controls/framework/app_context.h"
#include "controls/framework/guide_window.h"
#include "controls/framework/screen_fit.h"
#include "controls/png_resource.h"
#include "dialogs/airframe_template.h"

namespace velm {
namespace {


// Ties each layout radio to the PNG resource drawn for it and to the top-left point, in dialog
// coordinates, where PaintPictures draws it.
struct LayoutSpec {
  int radioId;
  unsigned picture;
  QPoint at;
};
// The array index is the AirframeLayout value: OnInitDialog casts i to AirframeLayout and
// LayoutIndex casts it back, so this order must follow that enum.
constexpr LayoutSpec kLayouts[4] = {
    {kIdPlusQuad, 259, {10, 25}},
    {kIdXQuad, 258, {230, 25}},
    {kIdAeroplane, 256, {460, 30}},
    {kIdDeltaWing, 257, {670, 20}},
};

// These are parallel arrays indexed by output minus one; output 3 uses kBars[2], kValues[2],
// kUp[2] and kDown[2].
constexpr int kBars[4] = {kIdTrimBar1, kIdTrimBar2, kIdTrimBar3, kIdTrimBar4};
constexpr int kValues[4] = {kIdTrimValue1, kIdTrimValue2, kIdTrimValue3, kIdTrimValue4};
constexpr int kUp[4] = {kIdTrimUp1, kIdTrimUp2, kIdTrimUp3, kIdTrimUp4};
constexpr int kDown[4] = {kIdTrimDown1, kIdTrimDown2, kIdTrimDown3, kIdTrimDown4};

// Each direction's button and captions, in the model's order.
struct DirectionButton {
  int id;
  const char* normal;
  const char* reversed;
};
constexpr DirectionButton kDirections[7] = {
    {kIdServo1Direction, QT_TRANSLATE_NOOP("DialogTemplate", "舵机1(正)"),
     QT_TRANSLATE_NOOP("DialogTemplate", "舵机1(反)")},
    {kIdServo2Direction, QT_TRANSLATE_NOOP("DialogTemplate", "舵机2(正)"),
     QT_TRANSLATE_NOOP("DialogTemplate", "舵机2(反)")},
    {kIdServo3Direction, QT_TRANSLATE_NOOP("DialogTemplate", "舵机3(正)"),
     QT_TRANSLATE_NOOP("DialogTemplate", "舵机3(反)")},
    {kIdServo4Direction, QT_TRANSLATE_NOOP("DialogTemplate", "舵机4(正)"),
     QT_TRANSLATE_NOOP("DialogTemplate", "舵机4(反)")},
    {kIdRollDirection, QT_TRANSLATE_NOOP("DialogTemplate", "滚转(正)"),
     QT_TRANSLATE_NOOP("DialogTemplate", "滚转(反)")},
    {kIdPitchDirection, QT_TRANSLATE_NOOP("DialogTemplate", "俯仰(正)"),
     QT_TRANSLATE_NOOP("DialogTemplate", "俯仰(反)")},
    {kIdYawDirection, QT_TRANSLATE_NOOP("DialogTemplate", "偏航(正)"),
     QT_TRANSLATE_NOOP("DialogTemplate", "偏航(反)")},
};

}  // namespace

AirframeDialog::AirframeDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), model_(context.unit()) {
  // The factories must be registered before Build, so that Build creates these ids as ChannelBar
  // and ColorButton widgets, which OnInitDialog later binds by those types.
  for (int id : kBars) form_.MakeWith(id, [](QWidget* host) { return new ChannelBar(host); });
  for (int id : kUp) form_.MakeWith(id, [](QWidget* host) { return new ColorButton(host); });
  for (int id : kDown) form_.MakeWith(id, [](QWidget* host) { return new ColorButton(host); });
  form_.Build(this, AirframeTemplate());
  LoadPictures();
  OnInitDialog();
  // Subscribing only after OnInitDialog keeps OnSettings from reaching ShowAll while layouts_,
  // directions_, bars_ and values_ still hold null pointers.
  subscription_ = context.unit().Subscribe(*this);
  // A non-null result means the controls were moved onto a scrolled page, which paints the
  // pictures through this callback; paintEvent then skips its own drawing.
  scrolled_ = FitDialogToScreen(this, AvailableArea(this),
                                [this](QPainter& painter) { PaintPictures(painter); }) != nullptr;
  InstallGuideKey(this, [] { return QString::fromLatin1(kGuideAirframe); });
}

void AirframeDialog::LoadPictures() {
  for (std::size_t i = 0; i < 4; ++i) pictures_[i] = LoadPngResource(kLayouts[i].picture);
}

void AirframeDialog::changeEvent(QEvent* event) {
  // values_[0] is set only when OnInitDialog binds the labels, so a language change that arrives
  // before that point just passes on to QDialog.
  if (event->type() == QEvent::LanguageChange && values_[0]) {
    form_.Retranslate();
    LoadPictures();
    for (std::size_t i = 0; i < directions_.size(); ++i) ShowDirection(i);
    for (int c = 1; c <= AirframeModel::kOutputs; ++c) ShowTrim(c);
    update();
  }
  QDialog::changeEvent(event);
}

int AirframeDialog::LayoutIndex() const {
  const std::optional<AirframeLayout> layout = model_.Layout();
  // An empty optional, as for a helicopter, gives -1, which matches no radio index.
  return layout ? static_cast<int>(*layout) : -1;
}

void AirframeDialog::OnInitDialog() {
  connect(form_.Bind<QPushButton>(kIdAirframeExit), &QPushButton::clicked, this,
          &AirframeDialog::accept);
  // The radio group shows the layout; none is checked for a helicopter.
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    layouts_[i] = form_.Bind<QRadioButton>(kLayouts[i].radioId);
    layouts_[i]->setChecked(static_cast<int>(i) == LayoutIndex());
    connect(layouts_[i], &QRadioButton::clicked, this,
            [this, i] { model_.ChooseLayout(static_cast<AirframeLayout>(i)); });
  }
  context_.skin().SkinWindow(this, kSkinDialog);
  for (std::size_t i = 0; i < directions_.size(); ++i) {
    directions_[i] = form_.Bind<QPushButton>(kDirections[i].id);
    ShowDirection(i);
    connect(directions_[i], &QPushButton::clicked, this, [this, i] {
      // The caption is read back from the model after Flip rather than toggled here, so the button
      // shows whatever direction the model holds.
      model_.Directions().Flip(i);
      ShowDirection(i);
    });
  }
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    bars_[i] = form_.Bind<ChannelBar>(kBars[i]);
    bars_[i]->SetRange(-125, 125);
    values_[i] = form_.Bind<QLabel>(kValues[i]);
    ShowTrim(static_cast<int>(i) + 1);
  }
  for (int c = 1; c <= AirframeModel::kOutputs; ++c) {
    const QString tip = QStringLiteral("CH%1").arg(c);
    // Each output gets an up button that steps +1 and a down button that steps -1; each tuple
    // carries the button id, its icon number and its step.
    for (const auto& [id, icon, up] : {std::tuple{kUp[c - 1], 206, +1},
                                       std::tuple{kDown[c - 1], 205, -1}}) {
      auto* b = form_.Bind<ColorButton>(id);
      b->AttachTheme(&theme_);
      b->SetButtonIcon(icon);
      b->ShiftStateColor(0, 30, true);
      b->SetTipText(tip, true);
      connect(b, &QPushButton::clicked, this, [this, c, step = up] {
        // After StepTrim, the bar and label are redrawn from model_.Trim, so they show the value
        // the model holds after the step.
        model_.StepTrim(c, step);
        ShowTrim(c);
      });
    }
  }
}

void AirframeDialog::OnSettings(const SettingsChange&) {
  ShowAll();
}

void AirframeDialog::ShowAll() {
  for (std::size_t i = 0; i < layouts_.size(); ++i) {
    const bool chosen = static_cast<int>(i) == LayoutIndex();
    // Only a button whose state differs is touched. With exclusivity off, the newly chosen button
    // and the old one are each set by their own pass of the loop.
    if (layouts_[i]->isChecked() != chosen) {
      // None is checked for a helicopter: the group lets go of exclusivity
      // for the moment it takes to clear them.
      layouts_[i]->setAutoExclusive(false);
      layouts_[i]->setChecked(chosen);
      layouts_[i]->setAutoExclusive(true);
    }
  }
  for (std::size_t i = 0; i < directions_.size(); ++i) ShowDirection(i);
  for (int c = 1; c <= AirframeModel::kOutputs; ++c) ShowTrim(c);
}

void AirframeDialog::ShowTrim(int channel) {
  const int trim = model_.Trim(channel);
  Bar(channel)->SetPos(trim);
  // A screen reader hears the output and its trim.
  QLabel* value = Value(channel);
  const QString text = QString::number(trim);
  // The text and the accessible name are set only when they differ, so ShowAll running on every
  // settings change leaves unchanged labels alone.
  if (value->text() != text) value->setText(text);
  // For a trim of -3, the name is the label's template name, a space, then -3.
  const QString name =
      form_.TemplateName(kValues[static_cast<std::size_t>(channel - 1)]) + QLatin1Char(' ') + text;
  if (value->accessibleName() != name) value->setAccessibleName(name);
}

void AirframeDialog::ShowDirection(std::size_t i) {
  const DirectionButton& d = kDirections[i];
  // The caption comes from the model's Normal(i) on every call, which is why changeEvent and
  // ShowAll can simply call this again.
  directions_[i]->setText(TemplateText(model_.Directions().Normal(i) ? d.normal : d.reversed));
}

void AirframeDialog::accept() {
  // closing_ lets only the first of accept or reject end the check and close; any later call
  // returns at once.
  if (closing_) return;
  closing_ = true;
  model_.EndCheck();
  QDialog::accept();
}

void AirframeDialog::reject() {
  if (closing_) return;
  closing_ = true;
  model_.EndCheck();
  QDialog::reject();
}

void AirframeDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (scrolled_) return;  // the scrolled page draws them beneath the controls
  QPainter painter(this);
  PaintPictures(painter);
}

void AirframeDialog::PaintPictures(QPainter& painter) const {
  for (std::size_t i = 0; i < 4; ++i) {
    // A picture that failed to load is null and is skipped.
    if (!pictures_[i].isNull()) painter.drawImage(kLayouts[i].at, pictures_[i]);
  }
}

}  // namespace velm
