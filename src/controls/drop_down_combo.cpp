/*
 * Paints the closed box with ShownText: the current item's short text when it has one, else its
 * full text, elided in the middle to the width of the style's edit field.
 */
#include "controls/drop_down_combo.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace velm {

QString DropDownComboBox::ShownText() const {
  const QVariant shortText = currentData(kShortTextRole);
  const QString text = shortText.isValid() ? shortText.toString() : currentText();
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  return fontMetrics().elidedText(text, Qt::ElideMiddle, field.width());
}

void DropDownComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Only the closed label is replaced; the open list draws its items itself.
  option.currentText = ShownText();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace velm
