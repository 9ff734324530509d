// The main window's side of the link: connecting to the unit, acting on the
// unit's frames while the main window holds the link, and the three stages
// from "asked for settings" to "connected". No window code: the window is
// told what changed through LinkObserver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "link/frame_receiver.h"
#include "link/unit.h"

namespace velm {

class LinkObserver {
 public:
  virtual ~LinkObserver() = default;
  // A settings frame has been copied into the image.
  virtual void OnSettingsReceived() = 0;
  // A status frame brought the firmware version, formatted "V%3.2f".
  virtual void OnFirmwareVersion(const std::string& text) = 0;
  // The unit answered settings and status: the link is up.
  virtual void OnConnected() = 0;
  // The device went away; the port has been closed.
  virtual void OnDisconnected() = 0;
};

enum class LinkStage { kWaitingForSettings = 0, kWaitingForStatus = 1, kConnected = 2 };

// How opening the port went, for the window to word: the step that failed
// and the error it met.
enum class PortStep {
  kOpened,  // the port is open and its reader runs
  kNoPort,  // no port chosen (the list is empty)
  kOpen,    // the device could not be opened (or not for this process alone)
  kLine,    // the line could not be set to 9600 8N1
  kSetup,   // the device's buffers could not be set up
  kReader,  // the reader thread could not be started
};

struct PortOpenResult {
  PortStep step = PortStep::kNoPort;
  int error = 0;       // errno (the system's code on Windows); 0 when none
  std::string device;  // the path or name that was tried
  bool ok() const { return step == PortStep::kOpened; }
};

class LinkConnection {
 public:
  LinkConnection(Unit& unit, LinkObserver& observer);

  // Connect: the port is closed if open, the assembler and counter reset,
  // the port opened on `device` (when portNumber is 1-1024) and the unit
  // asked for its settings. Says how opening the port went.
  PortOpenResult Connect(int portNumber, const std::string& device);
  // Opens the port as connecting does, without asking the unit anything
  // (the firmware upgrade). The receiver starts empty, so nothing of an
  // earlier session feeds this one.
  PortOpenResult OpenPort(int portNumber, const std::string& device);

  // A receive notification with the given port number: every frame the
  // port holds is acted on.
  void OnReceive(unsigned portNumber);
  // The port reported the device gone (whichever window held the
  // notifications then).
  void OnDeviceLost(unsigned portNumber);

  // Bytes already taken from the port, through the unit's receiver.
  void Assemble(std::span<const std::uint8_t> bytes);
  // A frame the receiver has checked and decoded (the image has taken it).
  void OnFrame(const ReceivedFrame& received);

  LinkStage Stage() const { return stage_; }
  bool Connected() const { return stage_ == LinkStage::kConnected; }
  int PortNumber() const { return portNumber_; }

  static std::string FormatVersion(std::uint16_t hundredths);

 private:
  Unit& unit_;
  LinkObserver& observer_;
  LinkStage stage_ = LinkStage::kWaitingForSettings;
  int portNumber_ = 0;
};

}  // namespace velm
