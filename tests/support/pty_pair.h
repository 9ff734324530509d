// Test helpers: a pseudo-terminal pair, a waker that records when the port's
// reader thread wakes its owner, and a driver that takes a unit's bytes on
// the test's thread as the window's event loop does.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <functional>

#include "link/port_waker.h"

namespace velm::test {

// The tool's side opens `path`; the test plays the far end on `master`.
class PtyPair {
 public:
  PtyPair();
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  const std::string& path() const { return path_; }
  int master() const { return master_; }
  bool ok() const { return master_ >= 0; }

  void Write(const std::vector<std::uint8_t>& bytes);
  // Reads what the tool wrote until `n` bytes came or the wait ran out.
  std::vector<std::uint8_t> Read(std::size_t n, int timeoutMs = 2000);
  // Closes the far end, as an unplugged cable would.
  void HangUp();

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

// How long a test waits for something that takes milliseconds on an idle
// machine: long enough for one ten times slower and busy.
inline constexpr int kWaitMs = 20000;

// Records every wake of the port's reader.
class RecordingWaker : public PortWaker {
 public:
  void Wake() override;
  // Waits until the reader has woken its owner `count` times in all.
  bool WaitForWakes(std::size_t count, int timeoutMs = kWaitMs);
  std::size_t Wakes();
  std::vector<std::chrono::steady_clock::time_point> Times();

 private:
  std::mutex lock_;
  std::condition_variable signal_;
  std::vector<std::chrono::steady_clock::time_point> wakes_;
};

}  // namespace velm::test

namespace velm {
class Unit;
}

namespace velm::test {

// Takes a unit's bytes on the test's thread whenever its reader wakes, as
// the window's event loop does.
class UnitDriver : public PortWaker {
 public:
  explicit UnitDriver(Unit& unit);
  ~UnitDriver() override;
  UnitDriver(const UnitDriver&) = delete;
  UnitDriver& operator=(const UnitDriver&) = delete;

  void Wake() override;
  // Takes the unit's bytes until `done` holds or the time is up; returns
  // whether it holds.
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);
  // Takes the unit's bytes for `ms` milliseconds.
  void PumpFor(int ms);
  std::size_t Wakes();

 private:
  Unit& unit_;
  std::mutex lock_;
  std::condition_variable signal_;
  bool woken_ = false;
  std::size_t wakes_ = 0;
};

}  // namespace velm::test
