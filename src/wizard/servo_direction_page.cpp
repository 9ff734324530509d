/*
 * Sets up three servo direction toggles over the servo direction model, with a swash picture and
 * caption chosen from the swash plate type in the unit's settings. Five swash pictures share one
 * spot, and only the one matching the type is drawn. Three copies of picture 203 sit beside them
 * and are always drawn. The caption is refreshed on each paint and on each language change.
 */
#include "wizard/servo_direction_page.h"

#include <QLabel>

#include "controls/framework/app_context.h"
#include "wizard/swash_layout.h"
#include "wizard/wizard_templates.h"

namespace velm {

ServoDirectionPage::ServoDirectionPage(AppContext& context, QWidget* parent)
    : DirectionPage(context, 197, parent, ServoDirectionModel(context.unit()),
                    {
                        {kIdServoDirCh1, QT_TRANSLATE_NOOP("DialogTemplate", "CH1(正向)"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "CH1(反向)")},
                        {kIdServoDirCh2, QT_TRANSLATE_NOOP("DialogTemplate", "CH2(正向)"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "CH2(反向)")},
                        {kIdServoDirCh3, QT_TRANSLATE_NOOP("DialogTemplate", "CH3(正向)"),
                         QT_TRANSLATE_NOOP("DialogTemplate", "CH3(反向)")},
                    }) {
  for (unsigned id : {198u, 200u, 201u, 202u, 199u}) AddPicture(id, {370, 170});
  // The servo, three times.
  AddPicture(203, {135, 90});
  AddPicture(203, {670, 90});
  AddPicture(203, {135, 300});
}

void ServoDirectionPage::OnInitDialog() {
  caption_ = form_.Bind<QLabel>(kIdSwashCaption);
  ShowSwashCaption();
  DirectionPage::OnInitDialog();
}

unsigned ServoDirectionPage::SwashPicture() const {
  return SwashLayoutOf(context_.unit().Settings().Value(SwashPlateType)).picture;
}

bool ServoDirectionPage::DrawsPicture(unsigned id) const {
  return id == 203 || id == SwashPicture();
}

void ServoDirectionPage::ShowSwashCaption() {
  // Returns without change when called before OnInitDialog has bound the caption, as a paint or a
  // language change can do.
  if (!caption_) return;
  const QString text =
      TemplateText(SwashLayoutOf(context_.unit().Settings().Value(SwashPlateType)).caption);
  // The text is set only when it differs, so repeated paints leave an unchanged label alone.
  if (caption_->text() != text) caption_->setText(text);
}

void ServoDirectionPage::paintEvent(QPaintEvent* event) {
  // The picture and caption follow the swash type whenever the page is
  // painted.
  ShowSwashCaption();
  DirectionPage::paintEvent(event);
}

void ServoDirectionPage::OnLanguageChange() {
  ShowSwashCaption();  // hidden pages are not painted
  DirectionPage::OnLanguageChange();
}

}  // namespace velm
