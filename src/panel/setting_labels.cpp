/*
 * Turns a setting byte into its label: the translated label, prefixed by its group and followed by
 * its channel when these are set, or the byte's raw name when it has no record.
 */
#include "panel/setting_labels.h"

#include "controls/framework/dialog_form.h"
#include "settings_file/setting_names.h"
#include "settings_file/settings_diff.h"

namespace velm {

QString SettingLabel(ImageByte byte) {
  const SettingName* name = FindSettingName(byte);
  if (!name) return QString::fromLatin1(ImageByteName(byte));
  QString text = TemplateText(name->label);
  if (name->group) text = TemplateText(name->group) + QLatin1Char(' ') + text;
  if (name->channel) text += QLatin1Char(' ') + QLatin1String(name->channel);
  return text;
}

}  // namespace velm
