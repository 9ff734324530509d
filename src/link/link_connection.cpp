/*
 * Connects the main window to the unit and walks the link through its three stages. Connect closes
 * any open port, zeroes the counter, opens the port step by step through OpenPort and asks for
 * settings. Frames then arrive through OnReceive or Assemble and land in OnFrame. A settings frame
 * moves the link from waiting for settings to waiting for status and asks for status; a status
 * frame then makes it connected. OnDeviceLost closes the port and falls back to the first stage,
 * and notifications for any port number but the last one requested are ignored.
 */
#include "link/link_connection.h"

#include <cstdio>

namespace velm {

LinkConnection::LinkConnection(Unit& unit, LinkObserver& observer)
    : unit_(unit), observer_(observer) {}

PortOpenResult LinkConnection::Connect(int portNumber, const std::string& device) {
  // The stage is reset first, so even a failed open leaves the link waiting for settings.
  stage_ = LinkStage::kWaitingForSettings;
  CCommPort& port = unit_.port;
  if (port.IsOpen()) port.Close(500);
  unit_.link.TxCounter = 0;
  PortOpenResult result = OpenPort(portNumber, device);
  // The request is built whether or not the port opened; the returned result tells the window
  // which it was.
  unit_.AskForSettings();
  return result;
}

PortOpenResult LinkConnection::OpenPort(int portNumber, const std::string& device) {
  CCommPort& port = unit_.port;
  // Recorded before the range check, so later notifications are compared with the number asked for
  // even when opening fails.
  portNumber_ = portNumber;
  unit_.receiver.Reset();
  PortOpenResult result;
  result.device = device;
  // Out of range or no device: the result stays kNoPort with no error.
  if (portNumber < 1 || portNumber > 1024 || device.empty()) return result;
  port.SetDevice(portNumber, device);
  // step names the step being tried and moves on only when it succeeds, so a failure leaves it at
  // the step that failed.
  result.step = PortStep::kOpen;
  if (port.Open()) {
    // 9600 baud, no parity, 8 data bits, one stop bit.
    result.step = PortStep::kLine;
    if (port.SetLine(kUnitLine)) {
      result.step = PortStep::kSetup;
      if (port.Setup()) {
        result.step = PortStep::kReader;
        if (port.StartThreads(0)) result.step = PortStep::kOpened;
      }
    }
  }
  // The error is read before the port is closed.
  if (!result.ok()) {
    result.error = port.LastError();
    port.Close(500);
  }
  return result;
}

void LinkConnection::OnReceive(unsigned portNumber) {
  if (static_cast<int>(portNumber) != portNumber_) return;
  unit_.receiver.OnReceive(portNumber,
                           [this](const ReceivedFrame& received) { OnFrame(received); });
}

void LinkConnection::OnDeviceLost(unsigned portNumber) {
  if (static_cast<int>(portNumber) != portNumber_) return;
  unit_.port.Close(500);
  unit_.receiver.Reset();
  // Back to the first stage, so a reconnect goes through settings and status again.
  stage_ = LinkStage::kWaitingForSettings;
  observer_.OnDisconnected();
}

void LinkConnection::Assemble(std::span<const std::uint8_t> bytes) {
  unit_.receiver.Feed(bytes, [this](const ReceivedFrame& received) { OnFrame(received); });
}

void LinkConnection::OnFrame(const ReceivedFrame& received) {
  switch (received.frame.kind) {
    case UnitFrame::Kind::kSettings:
      observer_.OnSettingsReceived();
      if (stage_ == LinkStage::kWaitingForSettings) {
        stage_ = LinkStage::kWaitingForStatus;
        // The first settings frame switches the unit to streaming status; later settings frames
        // only notify the observer.
        unit_.Quiet();
        unit_.StreamStatus();  // one status frame brings the version
      }
      break;
    case UnitFrame::Kind::kStatus:
      observer_.OnFirmwareVersion(FormatVersion(StatusFirmwareVersion(received.body)));
      if (stage_ == LinkStage::kWaitingForStatus) {
        // Every status frame reports the version, but only the first one after settings stops the
        // stream and completes the connection.
        unit_.Quiet();
        stage_ = LinkStage::kConnected;
        observer_.OnConnected();
      }
      break;
    case UnitFrame::Kind::kRejected:
    case UnitFrame::Kind::kOther:
      break;  // acknowledgements and the rest
  }
}

std::string LinkConnection::FormatVersion(std::uint16_t hundredths) {
  // "V%3.2f" of hundredths / 100, in integers: printf's decimal point
  // follows LC_NUMERIC, which the application takes from the desktop, and a
  // version must read "V4.00" under every locale.
  char text[32];
  // Example: 400 gives "V4.00", 1234 gives "V12.34".
  std::snprintf(text, sizeof text, "V%u.%02u", unsigned{hundredths} / 100u,
                unsigned{hundredths} % 100u);
  return text;
}

}  // namespace velm
