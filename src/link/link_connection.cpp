#include "link/link_connection.h"

#include <cstdio>
#include <vector>

namespace velm {

LinkConnection::LinkConnection(Unit& unit, LinkObserver& observer)
    : unit_(unit), observer_(observer) {}

PortOpenResult LinkConnection::Connect(int portNumber, const std::string& device) {
  stage_ = LinkStage::kWaitingForSettings;
  CCommPort& port = unit_.port;
  if (port.IsOpen()) port.Close(500);
  unit_.link.TxCounter = 0;
  PortOpenResult result = OpenPort(portNumber, device);
  unit_.link.LinkMode = kModeSettings;
  unit_.SendFrame(0, kCmdQuery);
  return result;
}

PortOpenResult LinkConnection::OpenPort(int portNumber, const std::string& device) {
  CCommPort& port = unit_.port;
  portNumber_ = portNumber;
  queue_.Clear();
  assembler_.Reset();
  PortOpenResult result;
  result.device = device;
  if (portNumber < 1 || portNumber > 1024 || device.empty()) return result;
  port.SetDevice(portNumber, device);
  result.step = PortStep::kOpen;
  if (port.Open()) {
    // 9600 baud, no parity, 8 data bits, one stop bit.
    result.step = PortStep::kLine;
    if (port.SetLine(9600, 0, 8, 0)) {
      result.step = PortStep::kSetup;
      if (port.Setup()) {
        result.step = PortStep::kReader;
        if (port.StartThreads(0)) result.step = PortStep::kOpened;
      }
    }
  }
  if (!result.ok()) {
    result.error = port.LastError();
    port.Close(500);
  }
  return result;
}

void LinkConnection::OnReceive(unsigned portNumber) {
  if (static_cast<int>(portNumber) != portNumber_) return;
  DrainPort(unit_.port, queue_);
  if (queue_.Count() < kGate) return;
  std::vector<std::uint8_t> bytes(queue_.Count());
  queue_.Take(bytes.data(), bytes.size());
  queue_.Clear();
  Assemble(bytes.data(), bytes.size());
}

void LinkConnection::OnDeviceLost(unsigned portNumber) {
  if (static_cast<int>(portNumber) != portNumber_) return;
  unit_.port.Close(500);
  queue_.Clear();
  assembler_.Reset();
  stage_ = LinkStage::kWaitingForSettings;
  observer_.OnDisconnected();
}

void LinkConnection::Assemble(const std::uint8_t* bytes, std::size_t n) {
  assembler_.Feed(bytes, n, [this](const std::uint8_t* body, std::size_t length) {
    Dispatch(body, length);
  });
}

void LinkConnection::Dispatch(const std::uint8_t* body, std::size_t length) {
  // The main window never reads or clears ReplyPending.
  const UnitFrame frame = ReadUnitFrame(body, length);
  ApplyUnitFrame(frame, body, unit_.image);
  switch (frame.kind) {
    case UnitFrame::Kind::kSettings:
      observer_.OnSettingsReceived();
      if (stage_ == LinkStage::kWaitingForSettings) {
        stage_ = LinkStage::kWaitingForStatus;
        unit_.link.LinkMode = kModeQuiet;
        unit_.SendFrame(0, kCmdQuery);
        unit_.link.LinkMode = kModeStatus;
        unit_.SendFrame(0, kCmdQuery);
      }
      break;
    case UnitFrame::Kind::kStatus:
      observer_.OnFirmwareVersion(FormatVersion(StatusFirmwareVersion(body, length)));
      if (stage_ == LinkStage::kWaitingForStatus) {
        unit_.link.LinkMode = kModeQuiet;
        unit_.SendFrame(0, kCmdQuery);
        stage_ = LinkStage::kConnected;
        observer_.OnConnected();
      }
      break;
    case UnitFrame::Kind::kRejected:
    case UnitFrame::Kind::kOther:
      break;  // failed checks, other types, acknowledgements and the rest
  }
}

std::string LinkConnection::FormatVersion(std::uint16_t hundredths) {
  // "V%3.2f" of hundredths / 100, in integers: printf's decimal point
  // follows LC_NUMERIC, which the application takes from the desktop, and a
  // version must read "V4.00" under every locale.
  char text[32];
  std::snprintf(text, sizeof text, "V%u.%02u", unsigned{hundredths} / 100u,
                unsigned{hundredths} % 100u);
  return text;
}

}  // namespace velm
