/*
 * Implements the link-test helpers: a pseudo-terminal whose master end the test reads and writes
 * while the tool opens the slave by path, two wakers that a unit's reader calls from its own
 * thread, and an event-log filter. RecordingWaker and UnitDriver guard their state with a mutex
 * and notify a condition variable after releasing it. UnitDriver registers itself with the unit on
 * construction and clears that on destruction, so the unit must outlive it.
 */
#include "support/pty_pair.h"

#include "link/unit.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace velm::test {

PtyPair::PtyPair() {
  char name[128] = {};
  // On failure both descriptors become -1 and path_ stays empty, so ok() reports false.
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    master_ = slave_ = -1;
    return;
  }
  termios tio{};
  tcgetattr(slave_, &tio);
  // Raw mode is set while the slave is still open, so bytes pass through without line editing or
  // translation.
  cfmakeraw(&tio);
  tcsetattr(slave_, TCSANOW, &tio);
  // The tool opens the far end itself; ours is closed so a hang-up is seen.
  ::close(slave_);
  slave_ = -1;
  path_ = name;
}

PtyPair::~PtyPair() { HangUp(); }

void PtyPair::Write(const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Partial writes are continued; an error or a zero-byte write ends the loop and leaves the
    // rest unsent.
    ssize_t w = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
}

std::vector<std::uint8_t> PtyPair::Read(std::size_t n, int timeoutMs) {
  std::vector<std::uint8_t> out;
  // One deadline covers the whole read, and each poll waits only for the time left.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (out.size() < n) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
    std::uint8_t buffer[512];
    // Takes at most the buffer or the bytes still wanted: n = 600 reads 512, then 88. A timeout,
    // poll error or end of file returns whatever came so far.
    ssize_t k = ::read(master_, buffer, std::min(sizeof buffer, n - out.size()));
    if (k <= 0) break;
    out.insert(out.end(), buffer, buffer + k);
  }
  return out;
}

void PtyPair::HangUp() {
  // Setting -1 makes a second call harmless, as when the destructor follows a test's own hang-up.
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

void RecordingWaker::Wake() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    wakes_.push_back(std::chrono::steady_clock::now());
  }
  signal_.notify_all();
}

// Counts wakes since construction, not since this call; the predicate also absorbs spurious
// wakeups.
bool RecordingWaker::WaitForWakes(std::size_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(lock_);
  return signal_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [&] { return wakes_.size() >= count; });
}

std::size_t RecordingWaker::Wakes() {
  std::lock_guard<std::mutex> guard(lock_);
  return wakes_.size();
}

std::vector<std::chrono::steady_clock::time_point> RecordingWaker::Times() {
  std::lock_guard<std::mutex> guard(lock_);
  return wakes_;
}

UnitDriver::UnitDriver(Unit& unit) : unit_(unit) { unit_.SetWaker(this); }

UnitDriver::~UnitDriver() { unit_.SetWaker(nullptr); }

void UnitDriver::Wake() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    woken_ = true;
    ++wakes_;
  }
  signal_.notify_all();
}

std::size_t UnitDriver::Wakes() {
  std::lock_guard<std::mutex> guard(lock_);
  return wakes_;
}

bool UnitDriver::PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Pumping before the first wait takes bytes that arrived before any wake.
    unit_.Pump();
    if (done()) return true;
    if (Clock::now() >= end) return false;
    std::unique_lock<std::mutex> hold(lock_);
    // A wake can be missed only by a reader that is not running; a short
    // slice keeps the condition looked at anyway.
    signal_.wait_until(hold, std::min(end, Clock::now() + std::chrono::milliseconds(20)),
                       [this] { return woken_; });
    // A wake during Pump leaves woken_ set, so the next wait returns at once instead of losing it.
    woken_ = false;
  }
}

void UnitDriver::PumpFor(int ms) {
  // done never holds, so this always runs the full time.
  PumpUntil([] { return false; }, ms);
}

std::vector<SettingsChange> EventLog::SettingsOf(SettingsChange::Cause cause) const {
  std::vector<SettingsChange> of;
  for (const SettingsChange& c : settings) {
    if (c.cause == cause) of.push_back(c);
  }
  return of;
}

}  // namespace velm::test
