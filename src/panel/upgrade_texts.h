// What the main window says about a firmware upgrade: the question before
// it starts, the question when the window is closed while it runs, and how
// it ended with what to do next.
#pragma once

#include <QString>
#include <cstddef>

#include "link/firmware_upgrade.h"

namespace velm {

// Whether the unit's settings are saved before the upgrade starts.
enum class UpgradeBackup {
  kMade,        // a backup is made first
  kNoSettings,  // the tool has not had the unit's settings: none can be made
  kNoBackups,   // backups are not kept
};

// "约1分12秒": a duration in whole seconds, rounded up.
QString DurationText(double ms);

// The one question before the first byte: the file's name and size, its
// packets, the time it takes at 9600 baud and whether a backup is made.
QString UpgradeQuestion(const QString& fileName, std::size_t bytes, UpgradeBackup backup);

// The question when the window is closed while an upgrade runs.
QString UpgradeQuitQuestion(bool handshakeDone, int packetsSent, int packets);

// How an upgrade ended and what the pilot does next; empty while it runs.
QString UpgradeText(const UpgradeEnding& ending);

// Whether the ending is the upgrade done (said with the information icon).
inline bool UpgradeSucceeded(const UpgradeEnding& ending) {
  return ending.result == UpgradeResult::kComplete;
}

}  // namespace velm
