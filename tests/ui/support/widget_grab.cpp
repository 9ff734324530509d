/*
 * Writes a widget's picture as a PNG named after `name` into the folder VELM_UI_GRABS names,
 * creating that folder first.
 */
#include "support/widget_grab.h"

#include <QDir>

namespace velm::test {

void SaveGrab(const QPixmap& picture, const QString& name) {
  const QString dir = qEnvironmentVariable("VELM_UI_GRABS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  picture.save(QDir(dir).filePath(name + ".png"), "PNG");
}

}  // namespace velm::test
