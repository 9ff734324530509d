// What the tool keeps between runs: the port last chosen, whether a unit
// plugged in is connected by itself, the folders last
// used for settings files and for firmware, the window's place on screen,
// the language the pilot chose for the window, and the backup made before a
// firmware upgrade whose restore is still to be offered. Nothing else is kept.
//
// Without a store (tests, and before start-up gives one) the values live for
// the run only, so nothing a test does reaches the user's configuration.
#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QSettings;

namespace velm {

// The kinds of files the tool asks for, each with its own folder.
enum class FileKind { kOther, kSettings, kFirmware };

// The kind of file a dialog's "text|pattern|..." filter asks for.
FileKind FileKindOf(const QString& filter);

// No screen reaches farther from the origin than this; a remembered window
// position beyond it is treated as none.
inline constexpr int kFarthestWindowPos = 16384;

// Why the configuration file at `path` must be left alone: it is there but
// no regular file (a FIFO would block start-up, a device or folder is no
// configuration), or far larger than any configuration the tool writes.
// Empty when it is a regular file of a sane size, or absent.
QString ConfigFileProblem(const QString& path);

class AppSettings {
 public:
  AppSettings();
  ~AppSettings();

  // From now on values are read from and written to `store`.
  void UseStore(std::unique_ptr<QSettings> store);

  QString LastPort() const;
  void SetLastPort(const QString& device);

  // A unit plugged in while nothing is connected is connected by itself,
  // and one whose cable was pulled comes back with it. On unless turned off.
  bool AutoConnect() const;
  void SetAutoConnect(bool on);

  // The folder a file dialog for `kind` opens in; empty: none remembered.
  QString Folder(FileKind kind) const;
  // Remembers the folder of a file the user chose.
  void RememberFile(FileKind kind, const QString& path);

  std::optional<QPoint> WindowPos() const;
  void SetWindowPos(const QPoint& pos);

  // The language the pilot chose (the menu, the option): "zh", "en", or
  // empty when he never chose one and the window follows the desktop.
  QString Language() const;
  void SetLanguage(const QString& code);

  // The backup made before a firmware upgrade, whose restore is offered at
  // the next connection; empty when none is pending.
  QString PendingRestore() const;
  void SetPendingRestore(const QString& backupPath);

 private:
  QVariant Value(const QString& key) const;
  void SetValue(const QString& key, const QVariant& value);

  std::unique_ptr<QSettings> store_;
  QHash<QString, QVariant> run_;  // without a store
};

}  // namespace velm
