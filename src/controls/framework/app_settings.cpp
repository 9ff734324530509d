#include "controls/framework/app_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace velm {
namespace {

const char* FolderKey(FileKind kind) {
  switch (kind) {
    case FileKind::kSettings:
      return "folders/settings";
    case FileKind::kFirmware:
      return "folders/firmware";
    case FileKind::kOther:
      break;
  }
  return nullptr;
}

}  // namespace

FileKind FileKindOf(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  // Patterns stand at the odd places of "text|pattern|text|pattern||".
  for (int i = 1; i < parts.size(); i += 2) {
    const QString patterns = parts[i].toLower();
    if (patterns.contains(QLatin1String("*.ini"))) return FileKind::kSettings;
    if (patterns.contains(QLatin1String("*.bin"))) return FileKind::kFirmware;
  }
  return FileKind::kOther;
}

AppSettings::AppSettings() = default;
AppSettings::~AppSettings() = default;

void AppSettings::UseStore(std::unique_ptr<QSettings> store) {
  store_ = std::move(store);
}

QVariant AppSettings::Value(const QString& key) const {
  if (store_) return store_->value(key);
  return run_.value(key);
}

void AppSettings::SetValue(const QString& key, const QVariant& value) {
  if (store_) {
    store_->setValue(key, value);
  } else {
    run_.insert(key, value);
  }
}

QString AppSettings::LastPort() const {
  return Value(QStringLiteral("link/port")).toString();
}

void AppSettings::SetLastPort(const QString& device) {
  SetValue(QStringLiteral("link/port"), device);
}

QString AppSettings::Folder(FileKind kind) const {
  const char* key = FolderKey(kind);
  if (!key) return {};
  const QString folder = Value(QLatin1String(key)).toString();
  // A folder removed since is no place to start.
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void AppSettings::RememberFile(FileKind kind, const QString& path) {
  const char* key = FolderKey(kind);
  if (!key || path.isEmpty()) return;
  SetValue(QLatin1String(key), QFileInfo(path).absolutePath());
}

std::optional<QPoint> AppSettings::WindowPos() const {
  const QVariant v = Value(QStringLiteral("window/pos"));
  if (!v.isValid() || !v.canConvert<QPoint>()) return std::nullopt;
  return v.toPoint();
}

void AppSettings::SetWindowPos(const QPoint& pos) {
  SetValue(QStringLiteral("window/pos"), pos);
}

QString AppSettings::Language() const {
  const QString code = Value(QStringLiteral("window/language")).toString();
  return code == QLatin1String("en") || code == QLatin1String("zh") ? code : QString();
}

void AppSettings::SetLanguage(const QString& code) {
  SetValue(QStringLiteral("window/language"), code);
}

}  // namespace velm
