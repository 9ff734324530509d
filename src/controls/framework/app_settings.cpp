#include "controls/framework/app_settings.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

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

QString ConfigFileProblem(const QString& path) {
  // A few hundred bytes is what the tool writes; a megabyte is no longer
  // its file.
  constexpr qint64 kLargest = 1 << 20;
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
    return errno == ENOENT ? QString() : QString::fromLocal8Bit(std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return QStringLiteral("not a regular file");
  if (st.st_size > kLargest) {
    return QStringLiteral("%1 bytes, far more than a configuration").arg(st.st_size);
  }
  return {};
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
  // A device path, as the port list holds them; anything else is ignored.
  const QString port = Value(QStringLiteral("link/port")).toString();
  if (!port.startsWith(QLatin1Char('/')) || port.size() > 4096) return {};
  for (const QChar c : port) {
    if (c.unicode() < 0x20) return {};
  }
  return port;
}

void AppSettings::SetLastPort(const QString& device) {
  SetValue(QStringLiteral("link/port"), device);
}

bool AppSettings::AutoConnect() const {
  const QVariant on = Value(QStringLiteral("link/autoConnect"));
  return !on.isValid() || on.toBool();
}

void AppSettings::SetAutoConnect(bool on) {
  SetValue(QStringLiteral("link/autoConnect"), on);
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
  // A damaged file can say anything: only a place a screen can have counts,
  // so no arithmetic on it can overflow.
  const QPoint pos = v.toPoint();
  auto far = [](int c) { return c < -kFarthestWindowPos || c > kFarthestWindowPos; };
  if (far(pos.x()) || far(pos.y())) return std::nullopt;
  return pos;
}

void AppSettings::SetWindowPos(const QPoint& pos) {
  SetValue(QStringLiteral("window/pos"), pos);
}

QString AppSettings::Language() const {
  auto valid = [](const QString& code) {
    return code == QLatin1String("en") || code == QLatin1String("zh");
  };
  const QString chosen = Value(QStringLiteral("window/chosenLanguage")).toString();
  if (valid(chosen)) return chosen;
  // Earlier versions kept the language of every run, chosen or not, under
  // another key; Chinese was simply their default, but English there was
  // asked for (by the option or the environment).
  if (Value(QStringLiteral("window/language")).toString() == QLatin1String("en")) {
    return QStringLiteral("en");
  }
  return {};
}

void AppSettings::SetLanguage(const QString& code) {
  SetValue(QStringLiteral("window/chosenLanguage"), code);
  if (store_) store_->remove(QStringLiteral("window/language"));
}

QString AppSettings::PendingRestore() const {
  // Only an absolute path to a file: anything else counts as none.
  const QString path = Value(QStringLiteral("backups/pendingRestore")).toString();
  return QDir::isAbsolutePath(path) && path.size() < 4096 ? path : QString();
}

void AppSettings::SetPendingRestore(const QString& backupPath) {
  SetValue(QStringLiteral("backups/pendingRestore"), backupPath);
}

}  // namespace velm
