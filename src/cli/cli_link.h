// The link to the unit without a window: the port's notifications are queued
// by the reader thread and worked through on the caller's thread while it
// waits for what it needs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "link/comm_messages.h"
#include "link/link_connection.h"
#include "link/unit.h"

namespace velm::cli {

// Set by SIGINT and SIGTERM; every wait ends soon after.
extern std::atomic<bool> g_interrupted;
void CatchInterrupts();

class CliLink : public CommNotifySink, public LinkObserver {
 public:
  CliLink();
  ~CliLink() override;
  CliLink(const CliLink&) = delete;
  CliLink& operator=(const CliLink&) = delete;

  Unit& unit() { return unit_; }
  LinkConnection& connection() { return connection_; }

  // Opens the port and asks the unit for its settings; Connected() once it
  // has answered settings and status.
  PortOpenResult Connect(const std::string& device);
  // Opens the port without asking anything (the firmware upgrade); received
  // bytes then go to `bytes` instead of the frame assembler.
  PortOpenResult OpenRaw(const std::string& device,
                         std::function<void(std::span<const std::uint8_t>)> bytes);
  void Close();

  // Works through the port's notifications until `done` holds, `timeoutMs`
  // has passed, the device is lost or an interrupt came. Returns `done()`.
  bool WaitUntil(const std::function<bool()>& done, int timeoutMs);
  // Works through the notifications for `ms` milliseconds.
  void Pump(int ms) { WaitUntil([] { return false; }, ms); }

  bool Lost() const { return lost_; }
  int SettingsFramesReceived() const { return settingsFrames_; }
  // Every frame the unit sends, once the link has acted on it.
  std::function<void(const ReceivedFrame&)> onFrame;

  // CommNotifySink (the reader thread).
  void Post(NotifyWindow window, unsigned message, unsigned wparam, long lparam) override;
  // LinkObserver.
  void OnSettingsReceived() override { ++settingsFrames_; }
  void OnFirmwareVersion(const std::string&) override {}
  void OnConnected() override {}
  void OnDisconnected() override { lost_ = true; }

 private:
  void Handle(unsigned message, unsigned portNumber);

  Unit unit_;
  LinkConnection connection_;
  std::function<void(std::span<const std::uint8_t>)> raw_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<std::pair<unsigned, unsigned>> posted_;  // message, port number
  bool lost_ = false;
  int settingsFrames_ = 0;
};

}  // namespace velm::cli
