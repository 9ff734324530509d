// The link to the unit without a window: the reader thread wakes the caller,
// which takes the unit's bytes on its own thread while it waits for what it
// needs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "link/unit.h"

namespace velm::cli {

// Set by SIGINT and SIGTERM; every wait ends soon after.
extern std::atomic<bool> g_interrupted;
void CatchInterrupts();

class CliLink : public PortWaker, public LinkSubscriber {
 public:
  CliLink();
  ~CliLink() override;
  CliLink(const CliLink&) = delete;
  CliLink& operator=(const CliLink&) = delete;

  Unit& unit() { return unit_; }

  // Opens the port and asks the unit for its settings; unit().Connected()
  // once it has answered settings and status.
  PortOpenResult Connect(const std::string& device);
  // Opens the port for a firmware loader: nothing is asked.
  PortOpenResult OpenForLoader(const std::string& device);
  // The loader takes the line: whatever waits on it is thrown away, and
  // received bytes then go to `bytes`.
  void TakeLineForLoader(std::function<void(std::span<const std::uint8_t>)> bytes);
  void Close();

  // Takes the unit's bytes until `done` holds, `timeoutMs` has passed, the
  // device is lost or an interrupt came. Returns `done()`.
  bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
  // Takes the unit's bytes for `ms` milliseconds.
  void Pump(int ms) { WaitUntil([] { return false; }, ms); }

  bool Lost() const { return lost_; }
  int SettingsFramesReceived() const { return settingsFrames_; }
  // Every status frame with the six channels.
  std::function<void(const LiveChannels&)> onLive;

  // PortWaker (the reader thread).
  void Wake() override;
  // LinkSubscriber.
  void OnFrame(const ReceivedFrame& received) override;
  void OnLiveChannels(const LiveChannels& live) override;
  void OnLinkState(LinkState state) override;
  void OnLoaderBytes(std::span<const std::uint8_t> bytes) override;

 private:
  Unit unit_;
  Unit::Subscription subscription_;
  std::function<void(std::span<const std::uint8_t>)> loader_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool woken_ = false;
  bool lost_ = false;
  int settingsFrames_ = 0;
};

}  // namespace velm::cli
