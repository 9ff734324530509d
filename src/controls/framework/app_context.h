// The process-wide objects, made once by the application and handed to every
// window: the unit with its settings and the one serial port, the pump that
// brings its bytes to the user-interface thread, the message service, the
// skin and the backups.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

#include "controls/framework/app_settings.h"
#include "controls/framework/link_pump.h"
#include "controls/framework/message_service.h"
#include "controls/framework/skin_engine.h"
#include "link/unit.h"
#include "link/unit_identity.h"
#include "settings_file/backup_store.h"
#include "settings_file/unit_names.h"

namespace velm {

class AppContext {
 public:
  explicit AppContext(std::unique_ptr<MessageService> messages)
      : messages_(std::move(messages)), pump_(unit_) {
    messages_->SetFolders(&settings_);
  }

  Unit& unit() { return unit_; }
  MessageService& messages() { return *messages_; }
  LinkPump& pump() { return pump_; }
  SkinEngine& skin() { return skin_; }
  AppSettings& settings() { return settings_; }
  // Where backups of the unit's settings go; none unless the application
  // names a folder (tests and benchmarks make none).
  const BackupStore& backups() const { return backups_; }
  void setBackups(BackupStore store) { backups_ = std::move(store); }

  // The pilot's names for his units; for the run only unless the
  // application names the file (tests and benchmarks keep none).
  UnitNames& unitNames() { return unitNames_; }
  void setUnitNames(UnitNames names) { unitNames_ = std::move(names); }

  // The identity of the unit on `path` (see link/unit_identity.h), "demo"
  // for the demo unit; empty when its port has none.
  std::string unitIdentity(const std::string& path) const {
    if (!demoPort_.empty() && path == demoPort_) return "demo";
    return PortIdentity(path);
  }
  // The pilot's name for the unit with `identity`; the demo unit has its own.
  QString unitName(const std::string& identity) const {
    if (identity == "demo") return QCoreApplication::translate("MainForm", "演示单元");
    return QString::fromStdString(unitNames_.Name(identity));
  }

  // The demo unit's line, listed first among the ports; empty without one.
  const std::string& demoPort() const { return demoPort_; }
  void setDemoPort(const std::string& path) { demoPort_ = path; }

  // The port named on the command line: listed even when the system does
  // not list it, and chosen at start; empty without one.
  const std::string& startPort() const { return startPort_; }
  void setStartPort(const std::string& path) { startPort_ = path; }

 private:
  Unit unit_;
  AppSettings settings_;
  std::unique_ptr<MessageService> messages_;
  LinkPump pump_;
  SkinEngine skin_;
  BackupStore backups_;
  UnitNames unitNames_;
  std::string demoPort_;
  std::string startPort_;
};

}  // namespace velm
