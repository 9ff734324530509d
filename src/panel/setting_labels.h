// Each byte of the settings as the windows name it, in the window's
// language: "滚转感度P" as the advanced dialog labels it, "俯仰 感度" as the
// main window's pitch group shows its gain. Bytes no window shows go by the
// unit's own name for them.
#pragma once

#include <QString>

#include "link/settings_image.h"

namespace velm {

QString SettingLabel(ImageByte byte);

}  // namespace velm
