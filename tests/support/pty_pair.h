// Test helpers: a pseudo-terminal pair, a waker that records when the port's
// reader thread wakes its owner, a driver that takes a unit's bytes on the
// test's thread as the window's event loop does, and a subscriber that
// records everything the link tells.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "link/link_events.h"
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

// Everything the link tells its subscribers, in order. The unit's bytes are
// taken on the test's thread, so the log needs no lock.
class EventLog : public LinkSubscriber {
 public:
  struct Frame {
    velm::UnitFrame frame;
    std::vector<std::uint8_t> body;
  };

  void OnSettings(const SettingsChange& change) override { settings.push_back(change); }
  void OnLiveChannels(const LiveChannels& channels) override { live.push_back(channels); }
  void OnLinkState(LinkState state) override { states.push_back(state); }
  void OnFirmwareVersion(std::uint16_t hundredths) override { versions.push_back(hundredths); }
  void OnFrame(const ReceivedFrame& received) override {
    frames.push_back({received.frame, {received.body.begin(), received.body.end()}});
  }
  void OnLoaderBytes(std::span<const std::uint8_t> bytes) override {
    loaderBytes.insert(loaderBytes.end(), bytes.begin(), bytes.end());
  }

  // The changes told for `cause`, in order.
  std::vector<SettingsChange> SettingsOf(SettingsChange::Cause cause) const;

  std::vector<SettingsChange> settings;
  std::vector<LiveChannels> live;
  std::vector<LinkState> states;
  std::vector<std::uint16_t> versions;
  std::vector<Frame> frames;
  std::vector<std::uint8_t> loaderBytes;
};

}  // namespace velm::test
