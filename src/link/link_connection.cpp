#include "link/link_connection.h"

#include <cstdio>
#include <vector>

namespace velm {

LinkConnection::LinkConnection(Unit& unit, LinkObserver& observer)
    : unit_(unit), observer_(observer) {}

bool LinkConnection::Connect(int portNumber, const std::string& device) {
  stage_ = LinkStage::kWaitingForSettings;
  CCommPort& port = unit_.port;
  if (port.IsOpen()) {
    queue_.Clear();
    port.Close(500);
  }
  assembler_.Reset();
  unit_.link.TxCounter = 0;
  OpenPort(portNumber, device);
  unit_.link.LinkMode = kModeSettings;
  unit_.SendFrame(0, kCmdQuery);
  return port.IsOpen();
}

bool LinkConnection::OpenPort(int portNumber, const std::string& device) {
  CCommPort& port = unit_.port;
  portNumber_ = portNumber;
  if (portNumber >= 1 && portNumber <= 1024 && !device.empty()) {
    port.SetDevice(portNumber, device);
    if (port.Open()) {
      // 9600 baud, no parity, 8 data bits, one stop bit.
      if (!port.SetLine(9600, 0, 8, 0) || !port.Setup() || !port.StartThreads(0)) {
        port.Close(500);
      }
    }
  }
  return port.IsOpen();
}

void LinkConnection::DrainPort() {
  CCommPort& port = unit_.port;
  std::uint8_t buffer[1023];
  do {
    const std::size_t k = port.ReadBuffered(buffer, sizeof buffer);
    queue_.Append(buffer, k);
  } while ((port.Options() & CCommPort::kReceiveQueue) && port.ReceiveQueue().Count() != 0);
}

void LinkConnection::OnReceive(unsigned portNumber) {
  if (static_cast<int>(portNumber) != portNumber_) return;
  DrainPort();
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
  if (!BodyPasses(body, length) || (body[0] != 10 && body[0] != 30)) return;
  switch (body[1]) {
    case kCmdSettings:
      // A settings body too short to hold the image is not taken.
      if (length < 3 + kImageSize + 2) return;
      for (std::size_t i = 0; i < kImageSize; ++i) {
        unit_.image[i] = static_cast<std::int8_t>(body[3 + i]);
      }
      observer_.OnSettingsReceived();
      if (stage_ == LinkStage::kWaitingForSettings) {
        stage_ = LinkStage::kWaitingForStatus;
        unit_.link.LinkMode = kModeQuiet;
        unit_.SendFrame(0, kCmdQuery);
        unit_.link.LinkMode = kModeStatus;
        unit_.SendFrame(0, kCmdQuery);
      }
      break;
    case kCmdStatus:
      if (length < 16) return;
      unit_.image[Condition] = static_cast<std::int8_t>(body[13]);
      observer_.OnFirmwareVersion(FormatVersion(StatusFirmwareVersion(body, length)));
      if (stage_ == LinkStage::kWaitingForStatus) {
        unit_.link.LinkMode = kModeQuiet;
        unit_.SendFrame(0, kCmdQuery);
        stage_ = LinkStage::kConnected;
        observer_.OnConnected();
      }
      break;
    default:
      break;  // acknowledgements and anything else
  }
}

std::string LinkConnection::FormatVersion(std::uint16_t hundredths) {
  char text[32];
  std::snprintf(text, sizeof text, "V%3.2f", hundredths * 0.01);
  return text;
}

}  // namespace velm
