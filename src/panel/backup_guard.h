// The backup made before an action that replaces many of the unit's
// settings at once, and the question when it cannot be made.
#pragma once

#include <QCoreApplication>
#include <string>

#include "settings_file/backup_store.h"

class QWidget;

namespace velm {

class AppContext;

// What happened before the action.
struct BackupOutcome {
  bool goOn = true;  // false: the pilot chose not to go on without a backup
  std::string path;  // the backup written; empty when none was
};

class BackupGuard {
  Q_DECLARE_TR_FUNCTIONS(BackupGuard)

 public:
  // Saves what the unit holds before `action`, when the tool has had the
  // unit's settings and backups are kept; for every action but the
  // firmware upgrade, only while the port is open (nothing else reaches the
  // unit). When the backup cannot be written the pilot is asked whether to
  // go on without one.
  static BackupOutcome Before(AppContext& context, QWidget* parent, BackupAction action);
  // Whether Before would save a backup for `action` now.
  static bool WouldSave(AppContext& context, BackupAction action);
};

}  // namespace velm
