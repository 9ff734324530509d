// What the link tells those who listen to it, on the thread that takes the
// unit's bytes (the user-interface thread in the window): the settings as
// the store now holds them, the live channels, the link's state, the
// firmware version and, while a firmware loader has the line, its bytes.
// Every frame is told the moment its trailer is read, in order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "link/frame_codec.h"
#include "link/settings_store.h"

namespace velm {

// Where the link stands.
enum class LinkState {
  kClosed,              // no port open (never connected, or let go)
  kWaitingForSettings,  // the port is open and the unit asked for its settings
  kWaitingForStatus,    // its settings came; a status frame is asked for
  kConnected,           // settings and status came: the link is up
  kLost,                // the device went away; the port is closed
  kLoader,              // a firmware loader has the line
};

// One status frame: the six live channel words and the condition.
struct LiveChannels {
  std::array<std::int16_t, kStatusChannels> raw{};
  std::int8_t condition = 0;
};

// One frame from the unit, checked and decoded.
struct ReceivedFrame {
  UnitFrame frame;
  std::span<const std::uint8_t> body;
};

class LinkSubscriber {
 public:
  virtual ~LinkSubscriber() = default;
  // The store changed: what the unit reported, what the pilot asked for.
  virtual void OnSettings(const SettingsChange& change) { (void)change; }
  // A status frame with all six channels.
  virtual void OnLiveChannels(const LiveChannels& live) { (void)live; }
  virtual void OnLinkState(LinkState state) { (void)state; }
  // A status frame brought a version other than the one known.
  virtual void OnFirmwareVersion(std::uint16_t hundredths) { (void)hundredths; }
  // Every checked frame, after the store has taken what it carries.
  virtual void OnFrame(const ReceivedFrame& received) { (void)received; }
  // The loader's bytes, while it has the line.
  virtual void OnLoaderBytes(std::span<const std::uint8_t> bytes) { (void)bytes; }
};

}  // namespace velm
