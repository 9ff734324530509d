// The main form's settings-file commands: open, save and upload.
#include <QCoreApplication>
#include <QProgressBar>

#include "controls/app_context.h"
#include "controls/main_frame.h"
#include "panel/dorvan_view.h"
#include "panel/error_texts.h"
#include "settings_file/settings_file.h"
#include "settings_file/settings_path.h"

namespace velm {
QString CDorvanView::ChooseSettingsFile(bool save) {
  MessageService& messages = context_.messages();
  const QString filter = QCoreApplication::translate("CDorvanView", "配置文件 (*.ini)|*.ini||");
  const QString path =
      save ? messages.SaveFile(this, filter,
                               QCoreApplication::translate("CDorvanView", "保存配置文件"))
           : messages.OpenFile(this, filter,
                               QCoreApplication::translate("CDorvanView", "选择配置文件"));
  if (path.isEmpty()) return {};
  if (IsSettingsPathTooShort(path.toLocal8Bit().toStdString())) {
    messages.Message(this, QCoreApplication::translate("CDorvanView", "文件名太短，请重新选择"));
    return {};
  }
  return path;
}

void CDorvanView::OpenSettingsFile() {
  const QString path = ChooseSettingsFile(false);
  if (path.isEmpty()) return;
  std::array<int, kPanelValueCount> values{};
  for (std::size_t i = 0; i < kPanelValueCount; ++i) values[i] = panel_.Value(i);
  Unit& unit = context_.unit();
  // Read into copies: a file that cannot be read, or is none of ours,
  // changes nothing at all.
  SettingsRecord record = unit.record;
  SettingsImage image = unit.image;
  const SettingsFileResult r =
      ReadSettingsFile(path.toLocal8Bit().toStdString(), record, image, values);
  if (!r.ok()) {
    context_.messages().Message(this, SettingsReadText(r, path));
    return;
  }
  // Nothing goes to the unit: the record and the panel take the file's
  // values, and only the governor and aggressiveness bytes of the image.
  unit.record = record;
  unit.image = image;
  CancelSliderSends();
  for (std::size_t i = 0; i < kPanelValueCount; ++i) panel_.SetValue(i, values[i]);
  ShowSliders();
  ShowEdits();
}

void CDorvanView::SaveSettingsFile() {
  const QString chosen = ChooseSettingsFile(true);
  if (chosen.isEmpty()) return;
  const std::string path = SettingsSavePath(chosen.toLocal8Bit().toStdString());
  std::array<int, kPanelValueCount> values{};
  for (std::size_t i = 0; i < kPanelValueCount; ++i) values[i] = panel_.Value(i);
  const SettingsFileResult r =
      WriteSettingsFile(path, context_.unit().record, context_.unit().image, values);
  if (!r.ok()) {
    // The file on disk is as it was; the pilot has to know the settings are
    // not in it.
    context_.messages().Message(this, SettingsSaveText(r, QString::fromLocal8Bit(path.c_str())));
  }
}

void CDorvanView::UploadSettingsFile() {
  Unit& unit = context_.unit();
  // Without an open port nothing would reach the unit: say so rather than
  // report an upload that did not happen.
  if (!unit.port.IsOpen()) {
    context_.messages().Message(
        this, QCoreApplication::translate("CDorvanView",
                                          "VELM尚未连接，配置文件没有上传：没有发送任何数据。"
                                          "请先连接VELM。"));
    return;
  }
  frame_->SetProgressPosition(0);
  CopyRecordToImage(unit.record, unit.image);
  frame_->SetProgressPosition(100);
  const bool sent = unit.SendSettings();
  context_.messages().Message(
      this, sent ? QCoreApplication::translate("CDorvanView", "配置文件上传完成！")
                 : QCoreApplication::translate(
                       "CDorvanView", "配置文件上传失败：数据没有写入端口。请重新连接后再试。"));
  frame_->SetProgressPosition(0);
}

}  // namespace velm
