#include "settings_file/settings_transfer.h"

namespace velm {

SettingsTransfer::SettingsTransfer(Unit& unit, TransferLimits limits)
    : unit_(unit), limits_(limits) {}

SettingsTransfer::~SettingsTransfer() = default;

TransferVerdict SettingsTransfer::Start(const SettingsImage& target, BackupAction action,
                                        const BackupStep& backup, double nowMs) {
  notTaken_.clear();
  backupPath_.clear();
  asked_ = false;
  target_ = target;
  SettingsStore& store = unit_.Settings();
  // Only a unit that is connected and has reported its settings can be
  // compared with, and a firmware loader takes no settings frame.
  sent_ = false;
  if (!unit_.Connected() || !store.HasReport() || unit_.LoaderBusy()) {
    return Finish(TransferVerdict::kNotSent);
  }
  changes_ = CompareImages(store.Reported(), target);
  if (changes_.empty()) return Finish(TransferVerdict::kSame);
  if (backup) {
    const TransferBackup made = backup(action, store.Reported());
    if (!made.goOn) return Finish(TransferVerdict::kDeclined);
    backupPath_ = made.path;
    // The pilot may have taken a while to answer; the link may be gone.
    if (!unit_.Connected()) return Finish(TransferVerdict::kNotSent);
  }
  verdict_ = TransferVerdict::kRunning;
  subscription_ = unit_.Subscribe(*this);
  startedMs_ = nowMs;
  store.AskAll(target);
  sent_ = true;
  const bool sent = unit_.SendSettings();
  // The settings frame already asks for an answer; the query after it makes
  // sure the answer that settles is one the unit gave after taking them.
  asked_ = sent && unit_.AskForSettings();
  if (!asked_) return Finish(TransferVerdict::kNotSent);
  return verdict_;
}

TransferVerdict SettingsTransfer::OnTick(double nowMs) {
  if (verdict_ != TransferVerdict::kRunning) return verdict_;
  if (nowMs - startedMs_ > limits_.answerLimitMs) return Finish(TransferVerdict::kNoAnswer);
  return verdict_;
}

void SettingsTransfer::OnSettings(const SettingsChange& change) {
  if (verdict_ != TransferVerdict::kRunning || !asked_) return;
  // Only the unit's settings, answering the query, decide: a status frame
  // that answers it carries the condition alone.
  if (change.cause != SettingsChange::Cause::kReported || !change.settled || !change.whole) return;
  // The report answers the query: what the unit holds now is the verdict.
  notTaken_ = CompareImages(target_, unit_.Settings().Reported());
  for (SettingChange& c : notTaken_) std::swap(c.unitValue, c.newValue);
  Finish(notTaken_.empty() ? TransferVerdict::kTaken : TransferVerdict::kNotTaken);
}

void SettingsTransfer::OnLinkState(LinkState state) {
  if (verdict_ != TransferVerdict::kRunning) return;
  if (state == LinkState::kLost || state == LinkState::kClosed || state == LinkState::kLoader) {
    Finish(TransferVerdict::kLost);
  }
}

TransferVerdict SettingsTransfer::Finish(TransferVerdict verdict) {
  verdict_ = verdict;
  subscription_.Reset();
  if (sent_ && (verdict == TransferVerdict::kNoAnswer || verdict == TransferVerdict::kLost ||
                verdict == TransferVerdict::kNotSent)) {
    // Nothing confirmed what was sent: the windows show what the unit last
    // reported, not values it may never have taken.
    unit_.Settings().DropAsked();
  }
  if (onVerdict_) onVerdict_(verdict);
  return verdict;
}

}  // namespace velm
