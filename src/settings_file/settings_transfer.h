// A whole set of settings sent to the unit and read back: the upload of a
// settings file, restoring a backup, the factory reset, a preset, undoing
// one of them. One workflow for the window and the command line: a backup of
// what the unit holds first, then the settings frame, then the unit asked
// for its settings, then the comparison. Success is only what the unit
// reported back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "link/unit.h"
#include "settings_file/backup_store.h"
#include "settings_file/settings_diff.h"

namespace velm {

enum class TransferVerdict {
  kRunning,
  kTaken,     // the unit reported every setting as it was sent
  kNotTaken,  // the unit kept some of its own: NotTaken() lists them
  kNoAnswer,  // the unit did not report its settings in time
  kLost,      // the link went away before the unit answered
  kNotSent,   // not connected, or a firmware loader has the line: nothing went out
  kDeclined,  // no backup, and the pilot chose not to go on: nothing went out
  kSame,      // the unit already holds every setting: nothing went out
};

// The backup before the send, made by the caller's own means (the window
// asks the pilot when it cannot be written; the command line refuses).
struct TransferBackup {
  bool goOn = true;  // false: stop, nothing is sent
  std::string path;  // the backup written; empty when none was
};
using BackupStep = std::function<TransferBackup(BackupAction action, const SettingsImage& held)>;

struct TransferLimits {
  // How long the unit may take to report its settings after the query.
  int answerLimitMs = 3000;
};

class SettingsTransfer : public LinkSubscriber {
 public:
  explicit SettingsTransfer(Unit& unit, TransferLimits limits = {});
  ~SettingsTransfer() override;
  SettingsTransfer(const SettingsTransfer&) = delete;
  SettingsTransfer& operator=(const SettingsTransfer&) = delete;

  // Backs up what the unit holds for `action`, then sends `target` (its
  // condition byte is not sent) and asks the unit for its settings. Ends at
  // once, with its verdict told, unless the answer is awaited.
  TransferVerdict Start(const SettingsImage& target, BackupAction action, const BackupStep& backup,
                        double nowMs);
  // Time passing: the answer's time limit.
  TransferVerdict OnTick(double nowMs);

  TransferVerdict Verdict() const { return verdict_; }
  bool Running() const { return verdict_ == TransferVerdict::kRunning; }
  // The settings the unit did not take: `unitValue` what it kept, `newValue`
  // what it was sent.
  const std::vector<SettingChange>& NotTaken() const { return notTaken_; }
  // What would change, worked out when it started: the settings sent.
  const std::vector<SettingChange>& Changes() const { return changes_; }
  // The backup made before it; empty when none was.
  const std::string& BackupPath() const { return backupPath_; }
  // Told once, when the verdict is in.
  void SetOnVerdict(std::function<void(TransferVerdict)> onVerdict) {
    onVerdict_ = std::move(onVerdict);
  }

  // LinkSubscriber
  void OnSettings(const SettingsChange& change) override;
  void OnLinkState(LinkState state) override;

 private:
  TransferVerdict Finish(TransferVerdict verdict);

  Unit& unit_;
  TransferLimits limits_;
  Unit::Subscription subscription_;
  SettingsImage target_;
  double startedMs_ = 0;
  bool sent_ = false;   // the target was asked for and sent
  bool asked_ = false;  // the query has gone out: its answer settles
  TransferVerdict verdict_ = TransferVerdict::kNotSent;
  std::vector<SettingChange> notTaken_;
  std::vector<SettingChange> changes_;
  std::string backupPath_;
  std::function<void(TransferVerdict)> onVerdict_;
};

}  // namespace velm
