// The unit as the tool knows it: its settings (one store), the one serial
// port, the link that brings the connection up and acts on every frame, and
// the requests by intent. The application makes one and hands it to every
// window; the command-line tool and the tests make their own.
//
// Windows ask the unit by intent; only the requests below set the link
// mode, the control bytes and the kind of frame. Everything the unit sends
// is taken on the owner's thread by Pump() and told to the subscribers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "link/comm_port.h"
#include "link/frame_codec.h"
#include "link/frame_receiver.h"
#include "link/link_events.h"
#include "link/port_open.h"
#include "link/settings_store.h"

namespace velm {

class Unit {
 public:
  Unit();
  ~Unit();
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  SettingsStore& Settings() { return store_; }
  const SettingsStore& Settings() const { return store_; }

  // ---- The port
  // The reader wakes `waker` when bytes or the loss of the device wait for
  // Pump(); none: nullptr.
  void SetWaker(PortWaker* waker) { port_.SetWaker(waker); }
  void AddPortOptions(unsigned options) { port_.AddOptions(options); }
  void SetTrafficTap(TrafficTap* tap) { port_.SetTrafficTap(tap); }
  bool PortOpen() const { return port_.IsOpen(); }
  // The port is open and its device still there.
  bool LinkAlive() const { return port_.IsOpen() && !port_.DeviceLost(); }
  const std::string& Device() const { return port_.DeviceName(); }
  // For tests and benchmarks that look at the line itself.
  CommPort& Port() { return port_; }

  // ---- Connecting
  // The port is closed if open, the receiver and the counter reset, the port
  // opened on `device` (when portNumber is 1-1024) and the unit asked for its
  // settings. Says how opening the port went.
  PortOpenResult Connect(int portNumber, const std::string& device);
  // A new connection on the port as it is: the state goes back to waiting
  // for the settings, and the unit is asked for them. Connect's last step;
  // tests and fuzzing that feed the bytes themselves start with it.
  void StartSession();
  // Opens the port as connecting does, without asking the unit anything
  // (a firmware upgrade on a port that was not open).
  PortOpenResult OpenPort(int portNumber, const std::string& device);
  // Closes the port (nothing is said to the unit); the state is closed.
  void Close();
  // Lets the unit go: it is told to send nothing further, that frame goes
  // out on the line, and the port is closed and free for other programs;
  // the state is closed. Nothing is sent after the quieting. While a
  // firmware loader has the line, or with the device gone, it only closes.
  void Disconnect();
  LinkState State() const { return state_; }
  bool Connected() const { return state_ == LinkState::kConnected; }
  // The unit's firmware version in hundredths, once a status frame said it.
  std::optional<std::uint16_t> FirmwareVersion() const { return firmwareVersion_; }
  // "V%3.2f" of the hundredths, the same under every locale.
  static std::string FormatVersion(std::uint16_t hundredths);

  // ---- Taking what the unit sends, on the owner's thread
  // Everything the port holds is read and acted on, frame by frame, and the
  // loss of the device is acted on. Called again from inside a subscriber
  // (a dialog's event loop), it returns at once: the outer call goes on.
  void Pump();
  // Bytes taken some other way (tests, fuzzing), acted on as Pump() does.
  void Feed(std::span<const std::uint8_t> bytes);

  // ---- Listening
  // Every event from now until the subscription ends (it ends when the
  // returned object goes, or with Unsubscribe).
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Unit* unit, LinkSubscriber* subscriber) : unit_(unit), subscriber_(subscriber) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }
    void Reset();

   private:
    Unit* unit_ = nullptr;
    LinkSubscriber* subscriber_ = nullptr;
  };
  [[nodiscard]] Subscription Subscribe(LinkSubscriber& subscriber);
  void Unsubscribe(LinkSubscriber& subscriber);

  // ---- Requests
  // Each builds its frame from the store and the link variables and writes
  // it when the port is open; it returns whether every frame it sent went
  // to an open port. With the port closed nothing is sent and nothing else
  // changes but the counter and the mode. While a firmware loader has the
  // line nothing is sent at all.

  // The settings as the store holds them. Nothing goes out before the unit
  // has reported its own: a frame built from guesses would overwrite them.
  // Unless the unit streams its channels, the frame asks it to answer with
  // the settings it then holds, which settles what was sent.
  bool SendSettings();
  // Mode 30: the unit answers with its settings.
  bool AskForSettings();
  // Mode 40: the unit streams status frames (the live channels) until told
  // otherwise.
  bool StreamStatus();
  // Mode 0: the unit sends nothing further.
  bool Quiet();
  // The unit stores the sticks' current throttle and collective as its
  // failsafe.
  bool StoreFailsafe();
  // The unit measures the collective-compensation zero again, then is asked
  // for its settings, which carry the new zero (two frames).
  bool ZeroCollectiveCompensation();
  // The unit tilts the swash to show the pirouette optimisation's direction
  // until the check is stopped; every control frame meanwhile says so.
  bool StartPirouetteCheck();
  bool StopPirouetteCheck();
  // Condition 1 or 2 goes into the store and to the unit.
  bool ChooseCondition(std::int8_t condition);

  // Whether the unit was last told to send nothing further.
  bool IsQuiet() const { return link_.LinkMode == kModeQuiet; }
  // Whether the unit has yet to answer the last frame sent.
  bool ReplyPending() const { return link_.ReplyPending; }
  // The link variables as they stand (tests, the log).
  const LinkVariables& Link() const { return link_; }

  // ---- The firmware loader
  // While it has the line, the port's bytes go to the subscribers as they
  // come (OnLoaderBytes) and no request sends anything.
  void BeginLoader();
  void EndLoader();
  bool LoaderBusy() const { return loaderBusy_; }
  // Bytes for the loader; the number the port took.
  std::size_t WriteRaw(std::span<const std::uint8_t> bytes);
  // Forgets whatever the port has received (stale bytes before a handshake).
  void DiscardReceived();

 private:
  bool SendQuery(LinkModeValue mode);
  bool SendControl();
  // The link mode for a frame that changes something: the unit answers it
  // with its settings, unless it streams its channels.
  void AskForAnswer();
  void OnFrame(const ReceivedFrame& received);
  void OnDeviceLost();
  void SetState(LinkState state);
  void OnStoreChange(const SettingsChange& change);
  template <typename Event>
  void Publish(const Event& tell);

  CommPort port_;
  SettingsStore store_;
  LinkVariables link_;
  SettingsImage image_;  // the frame being built
  FrameReceiver receiver_;
  LinkState state_ = LinkState::kClosed;
  int portNumber_ = 0;
  std::optional<std::uint16_t> firmwareVersion_;
  bool loaderBusy_ = false;
  bool pumping_ = false;
  bool repump_ = false;  // a Pump() came in while one was under way
  // The first settings frame of a connection replaces whatever was asked
  // for before it.
  bool firstReport_ = true;
  std::vector<LinkSubscriber*> subscribers_;
  int publishing_ = 0;  // nested Publish calls; subscribers are compacted after
};

}  // namespace velm
