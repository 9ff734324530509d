// The main form's settings-file commands: open, save and upload.
#include <QProgressBar>

#include "controls/app_context.h"
#include "controls/main_frame.h"
#include "panel/dorvan_view.h"
#include "settings_file/settings_file.h"
#include "settings_file/settings_path.h"

namespace velm {
namespace {

constexpr const char* kFilter = "配置文件 (*.ini)|*.ini||";

}  // namespace

QString CDorvanView::ChooseSettingsFile(bool save) {
  MessageService& messages = context_.messages();
  const QString filter = QString::fromUtf8(kFilter);
  const QString path = save ? messages.SaveFile(this, filter, QStringLiteral("保存配置文件"))
                            : messages.OpenFile(this, filter, QStringLiteral("选择配置文件"));
  if (path.isEmpty()) return {};
  if (IsSettingsPathTooShort(path.toLocal8Bit().toStdString())) {
    messages.Message(this, QStringLiteral("文件名太短，请重新选择"));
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
  // Nothing goes to the unit: the record and the panel take the file's
  // values, and only the governor and aggressiveness bytes of the image.
  ReadSettingsFile(path.toLocal8Bit().toStdString(), unit.record, unit.image, values);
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
  if (!WriteSettingsFile(path, context_.unit().record, context_.unit().image, values)) {
    // The file on disk is as it was; the pilot has to know the settings are
    // not in it.
    context_.messages().Message(
        this, QStringLiteral("配置文件保存失败：%1").arg(QString::fromLocal8Bit(path.c_str())));
  }
}

void CDorvanView::UploadSettingsFile() {
  Unit& unit = context_.unit();
  frame_->SetProgressPosition(0);
  CopyRecordToImage(unit.record, unit.image);
  frame_->SetProgressPosition(100);
  unit.SendFrame(30, kCmdSettings);
  context_.messages().Message(this, QStringLiteral("配置文件上传完成！"));
  frame_->SetProgressPosition(0);
}

}  // namespace velm
