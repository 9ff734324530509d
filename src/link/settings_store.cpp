/*
 * Keeps, for each image byte, the unit's last reported value, a value the pilot asked for and an
 * AskState, and tells each transition to a single listener as a SettingsChange. A byte goes from
 * kNone to kUnsent through Ask or AskAll, to kSent through MarkSent, and back to kUnsent through
 * MarkUnsent. It returns to kNone when a report answering the latest frame settles it, or when
 * DropAsked or Reset gives it up. Value shows the asked value for any byte not in kNone.
 */
#include "link/settings_store.h"

#include <algorithm>

namespace velm {

// Starts from the range-held start image, so windows show usable values before the unit reports;
// hasReport_ stays false until the first Report.
SettingsStore::SettingsStore() : reported_(StartImage()) {}

std::int8_t SettingsStore::Value(std::size_t byte) const {
  // asked_ may still hold an old value for a byte in kNone; it is ignored here, so it never needs
  // clearing.
  return state_[byte] == AskState::kNone ? reported_[byte] : asked_[byte];
}

SettingsImage SettingsStore::Values() const {
  SettingsImage values;
  for (std::size_t i = 0; i < kImageSize; ++i) values[i] = Value(i);
  return values;
}

bool SettingsStore::AnyUnsent() const {
  return std::find(state_.begin(), state_.end(), AskState::kUnsent) != state_.end();
}

bool SettingsStore::AnySent() const {
  return std::find(state_.begin(), state_.end(), AskState::kSent) != state_.end();
}

void SettingsStore::Ask(std::size_t byte, std::int8_t value) {
  if (byte >= kImageSize) return;
  SettingsChange change;
  change.cause = SettingsChange::Cause::kAsked;
  // A value the unit holds, with nothing of the pilot's on its way, needs
  // no frame: it is simply no longer asked for. One that was sent stays
  // asked, so that the report answering its frame settles it.
  if (value == reported_[byte] && state_[byte] != AskState::kSent) {
    // Example: with 40 reported and nothing asked, asking 40 tells nothing; with 50 unsent, asking
    // 40 returns the byte to kNone and tells the change. A byte in kSent skips this branch and
    // becomes unsent again, even for the reported value.
    if (state_[byte] == AskState::kNone) return;
    state_[byte] = AskState::kNone;
  } else {
    if (state_[byte] == AskState::kUnsent && asked_[byte] == value) return;
    asked_[byte] = value;
    state_[byte] = AskState::kUnsent;
  }
  change.bytes.set(byte);
  Tell(change);
}

void SettingsStore::AskAll(const SettingsImage& values, bool withCondition) {
  SettingsChange change;
  change.cause = SettingsChange::Cause::kAsked;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (i == Condition && !withCondition) continue;
    // The comparison is with the shown value, not the report, so an unsent byte already asking for
    // values[i] is left alone. A sent byte is always asked again.
    if (Value(i) == values[i] && state_[i] != AskState::kSent) continue;
    asked_[i] = values[i];
    state_[i] = AskState::kUnsent;
    change.bytes.set(i);
  }
  if (change.bytes.any()) Tell(change);
}

bool SettingsStore::DropAsked() {
  SettingsChange change;
  change.cause = SettingsChange::Cause::kDropped;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (state_[i] == AskState::kNone) continue;
    state_[i] = AskState::kNone;
    change.bytes.set(i);
  }
  if (change.bytes.none()) return false;
  Tell(change);
  return true;
}

void SettingsStore::MarkSent(bool withCondition) {
  SettingsChange change;
  change.cause = SettingsChange::Cause::kSent;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (state_[i] != AskState::kUnsent || (i == Condition && !withCondition)) continue;
    state_[i] = AskState::kSent;
    change.bytes.set(i);
  }
  if (change.bytes.any()) Tell(change);
}

void SettingsStore::MarkUnsent() {
  SettingsChange change;
  change.cause = SettingsChange::Cause::kDropped;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (state_[i] != AskState::kSent) continue;
    state_[i] = AskState::kUnsent;
    change.bytes.set(i);
  }
  if (change.bytes.any()) Tell(change);
}

void SettingsStore::Settle(std::size_t byte, SettingsChange& change) {
  if (state_[byte] != AskState::kSent) return;
  state_[byte] = AskState::kNone;
  change.bytes.set(byte);
  if (asked_[byte] != reported_[byte]) {
    change.refused.push_back({static_cast<ImageByte>(byte), asked_[byte], reported_[byte]});
  }
}

void SettingsStore::Report(const SettingsImage& image, bool answersLatest) {
  SettingsChange change;
  change.cause = SettingsChange::Cause::kReported;
  change.settled = answersLatest;
  change.whole = true;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // Before the first report, every byte counts as changed. reported_ is updated even beneath an
    // asked value, but only unasked bytes are flagged, since the shown value of the others does
    // not move.
    if (reported_[i] != image[i] || !hasReport_) {
      // Shown anew only where nothing asked for stands in front of it.
      if (state_[i] == AskState::kNone) change.bytes.set(i);
      reported_[i] = image[i];
    }
  }
  hasReport_ = true;
  if (answersLatest) {
    // Settling comes after reported_ is updated, so refusals compare the asked value with this
    // report's value. A whole report is told even when nothing changed.
    for (std::size_t i = 0; i < kImageSize; ++i) Settle(i, change);
  }
  Tell(change);
}

void SettingsStore::ReportCondition(std::int8_t condition, bool answersLatest) {
  SettingsChange change;
  change.cause = SettingsChange::Cause::kReported;
  change.settled = answersLatest;
  if (reported_[Condition] != condition) {
    reported_[Condition] = condition;
    if (state_[Condition] == AskState::kNone) change.bytes.set(Condition);
  }
  // Settle can set the condition's bit, so a settling status frame is told even when the value is
  // the same. hasReport_ is not touched here.
  if (answersLatest) Settle(Condition, change);
  // A stream of status frames that change nothing is told nothing.
  if (change.bytes.any()) Tell(change);
}

void SettingsStore::Reset() {
  SettingsChange change;
  change.cause = SettingsChange::Cause::kDropped;
  const SettingsImage start = StartImage();
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // The flags are computed before the reset, comparing each shown value and state with what
    // follows, so the listener learns exactly which bytes move.
    if (Value(i) != start[i] || state_[i] != AskState::kNone) change.bytes.set(i);
  }
  reported_ = start;
  state_.fill(AskState::kNone);
  hasReport_ = false;
  if (change.bytes.any()) Tell(change);
}

void SettingsStore::Tell(SettingsChange& change) {
  // Without a listener, the change is dropped.
  if (listener_) listener_(change);
}

}  // namespace velm
