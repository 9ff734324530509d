// Pictures of widgets for looking at: saved only when the environment
// variable VELM_UI_GRABS names a folder.
#pragma once

#include <QPixmap>
#include <QString>

namespace velm::test {

void SaveGrab(const QPixmap& picture, const QString& name);

}  // namespace velm::test
