#include "panel/settings_file_commands.h"

#include <QCoreApplication>

#include "controls/framework/app_context.h"
#include "controls/framework/main_frame.h"
#include "panel/error_texts.h"
#include "panel/panel_controls.h"
#include "settings_file/settings_file.h"
#include "settings_file/settings_path.h"

namespace velm {

SettingsFileCommands::SettingsFileCommands(AppContext& context, CMainFrame* frame,
                                           PanelControls& panel, QWidget* form)
    : context_(context), frame_(frame), panel_(panel), form_(form) {}

QString SettingsFileCommands::Choose(bool save) {
  MessageService& messages = context_.messages();
  const QString filter = QCoreApplication::translate("CDorvanView", "配置文件 (*.ini)|*.ini||");
  const QString path =
      save ? messages.SaveFile(form_, filter,
                               QCoreApplication::translate("CDorvanView", "保存配置文件"))
           : messages.OpenFile(form_, filter,
                               QCoreApplication::translate("CDorvanView", "选择配置文件"));
  if (path.isEmpty()) return {};
  if (IsSettingsPathTooShort(path.toLocal8Bit().toStdString())) {
    messages.Message(form_, QCoreApplication::translate("CDorvanView", "文件名太短，请重新选择"));
    return {};
  }
  return path;
}

void SettingsFileCommands::Open() {
  const QString path = Choose(false);
  if (path.isEmpty()) return;
  std::array<int, kPanelValueCount> values = panel_.Values();
  Unit& unit = context_.unit();
  // Read into copies: a file that cannot be read, or is none of ours,
  // changes nothing at all.
  SettingsRecord record = unit.record;
  SettingsImage image = unit.image;
  const SettingsFileResult r =
      ReadSettingsFile(path.toLocal8Bit().toStdString(), record, image, values);
  if (!r.ok()) {
    context_.messages().Message(form_, SettingsReadText(r, path));
    return;
  }
  // Nothing goes to the unit: the record and the panel take the file's
  // values, and only the governor and aggressiveness bytes of the image.
  unit.record = record;
  unit.image = image;
  panel_.SetValues(values);
}

void SettingsFileCommands::Save() {
  const QString chosen = Choose(true);
  if (chosen.isEmpty()) return;
  const std::string path = SettingsSavePath(chosen.toLocal8Bit().toStdString());
  const std::array<int, kPanelValueCount> values = panel_.Values();
  const SettingsFileResult r =
      WriteSettingsFile(path, context_.unit().record, context_.unit().image, values);
  if (!r.ok()) {
    // The file on disk is as it was; the pilot has to know the settings are
    // not in it.
    context_.messages().Message(form_, SettingsSaveText(r, QString::fromLocal8Bit(path.c_str())));
  }
}

void SettingsFileCommands::Upload() {
  Unit& unit = context_.unit();
  // Without an open port nothing would reach the unit: say so rather than
  // report an upload that did not happen.
  if (!unit.port.IsOpen()) {
    context_.messages().Message(
        form_, QCoreApplication::translate("CDorvanView",
                                           "VELM尚未连接，配置文件没有上传：没有发送任何数据。"
                                           "请先连接VELM。"));
    return;
  }
  frame_->SetProgressPosition(0);
  CopyRecordToImage(unit.record, unit.image);
  frame_->SetProgressPosition(100);
  const bool sent = unit.SendSettings();
  context_.messages().Message(
      form_, sent ? QCoreApplication::translate("CDorvanView", "配置文件上传完成！")
                  : QCoreApplication::translate(
                        "CDorvanView", "配置文件上传失败：数据没有写入端口。请重新连接后再试。"));
  frame_->SetProgressPosition(0);
}

}  // namespace velm
