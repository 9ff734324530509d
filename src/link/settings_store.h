// The unit's settings as the tool knows them: one entry per image byte with
// the value the unit last reported and, where the pilot asked for another,
// that value until the unit's next report confirms or refuses it. Windows
// and models read and change settings only here; the link layer alone turns
// them into frames. Settings files and backups are built from it when they
// are written, and read into it as values asked for.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "link/settings_image.h"

namespace velm {

// Where a byte the pilot asked for stands.
enum class AskState : std::uint8_t {
  kNone,    // nothing asked: the value is what the unit reported
  kUnsent,  // asked, not yet sent (a file opened, or no link to send it on)
  kSent,    // sent, the unit's report still to come
};

// A byte the unit was sent and did not take: the value it kept instead.
struct Refusal {
  ImageByte byte;
  std::int8_t asked;
  std::int8_t kept;
};

// What changed in the store, for those who show it.
struct SettingsChange {
  enum class Cause {
    kReported,  // the unit reported its settings (or its condition)
    kAsked,     // the pilot asked for values
    kSent,      // asked values went out
    kDropped,   // asked values were given up (a new connection, a loss)
  };
  Cause cause = Cause::kAsked;
  std::bitset<kImageSize> bytes;  // whose value or state changed
  std::vector<Refusal> refused;   // on a report that settled sent values
  // On a report: it answered the last frame sent, so every value sent
  // before it is settled.
  bool settled = false;
  // On a report: a settings frame, which reports every byte (a status frame
  // reports the condition alone).
  bool whole = false;
};

class SettingsStore {
 public:
  using Listener = std::function<void(const SettingsChange&)>;

  SettingsStore();

  // Whether the unit has reported its settings since the store was made.
  bool HasReport() const { return hasReport_; }
  // What the unit reported last; the start values before any report.
  const SettingsImage& Reported() const { return reported_; }
  std::int8_t ReportedValue(std::size_t byte) const { return reported_[byte]; }

  // The value windows show and a settings frame carries: the one asked
  // for, else the one reported.
  std::int8_t Value(std::size_t byte) const;
  SettingsImage Values() const;
  AskState State(std::size_t byte) const { return state_[byte]; }
  bool Asked(std::size_t byte) const { return state_[byte] != AskState::kNone; }
  // Values asked for that have not gone to the unit at all.
  bool AnyUnsent() const;
  bool AnySent() const;

  // The pilot's changes. Asking for what the unit reported, with nothing
  // else on its way for that byte, asks for nothing.
  void Ask(std::size_t byte, std::int8_t value);
  // Several at once (one change told); the condition is left out unless
  // `withCondition`, as a settings frame does not carry it.
  void AskAll(const SettingsImage& values, bool withCondition = false);
  // Gives up every value not yet confirmed; the values shown are the
  // unit's again. Returns whether any was given up.
  bool DropAsked();

  // The link's side. Every unsent value went out in one frame; the
  // condition only with a frame that carries it.
  void MarkSent(bool withCondition);
  // Values that were sent but whose frame the unit may never have taken
  // (the link was lost): unsent again.
  void MarkUnsent();
  // The unit's settings. `answersLatest`: the frame answers the last frame
  // sent, so every value sent before is settled: confirmed where the unit
  // holds it, refused where it kept its own.
  void Report(const SettingsImage& image, bool answersLatest);
  // The condition a status frame carries.
  void ReportCondition(std::int8_t condition, bool answersLatest);
  // Forgets every report and ask: the start values are shown again.
  void Reset();

  // One listener: the unit, which tells its subscribers.
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void Tell(SettingsChange& change);
  // A sent value the report settles.
  void Settle(std::size_t byte, SettingsChange& change);

  SettingsImage reported_;
  SettingsImage asked_;
  std::array<AskState, kImageSize> state_{};
  bool hasReport_ = false;
  Listener listener_;
};

}  // namespace velm
