#include "support/indicator_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace velm::test {

int IndicatorInkPixels(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const bool box = qobject_cast<QCheckBox*>(&button) != nullptr;
  const QRect indicator = button.style()->subElementRect(
      box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, &button);
  // Without its text, which would otherwise stand where a missing
  // indicator should be.
  const QString text = button.text();
  button.setText(QString());
  // From its window, so that what lies behind the button is in the picture.
  QWidget* window = button.window();
  const QImage image =
      window->grab(QRect(button.mapTo(window, QPoint(0, 0)), button.size())).toImage();
  button.setText(text);
  const qreal ratio = image.devicePixelRatio();
  const QRect pixels(QPointF(indicator.topLeft() * ratio).toPoint(),
                     QSizeF(indicator.size() * ratio).toSize());
  int ink = 0;
  for (int y = pixels.top(); y <= pixels.bottom() && y < image.height(); ++y) {
    for (int x = pixels.left(); x <= pixels.right() && x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 150) ++ink;
    }
  }
  return ink;
}

}  // namespace velm::test
