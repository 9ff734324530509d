#include "link/unit.h"

#include <algorithm>
#include <cstdio>

namespace velm {
namespace {

constexpr std::size_t kPumpChunk = 1024;  // bytes taken from the port at a time

}  // namespace

Unit::Unit() {
  // The reader keeps what it reads, and wakes the owner at the end of each
  // of the unit's frames.
  port_.AddOptions(CommPort::kReceiveQueue);
  port_.SetEventByte(kFrameTrailer1);
  store_.SetListener([this](const SettingsChange& change) { OnStoreChange(change); });
}

Unit::~Unit() {
  port_.SetWaker(nullptr);
  if (port_.IsOpen()) port_.Close(500);
}

// ---- Subscriptions

Unit::Subscription& Unit::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    unit_ = other.unit_;
    subscriber_ = other.subscriber_;
    other.unit_ = nullptr;
    other.subscriber_ = nullptr;
  }
  return *this;
}

void Unit::Subscription::Reset() {
  if (unit_ && subscriber_) unit_->Unsubscribe(*subscriber_);
  unit_ = nullptr;
  subscriber_ = nullptr;
}

Unit::Subscription Unit::Subscribe(LinkSubscriber& subscriber) {
  subscribers_.push_back(&subscriber);
  return Subscription(this, &subscriber);
}

void Unit::Unsubscribe(LinkSubscriber& subscriber) {
  // While events are being told the list keeps its length: the place is
  // emptied and the list compacted afterwards.
  for (LinkSubscriber*& s : subscribers_) {
    if (s == &subscriber) s = nullptr;
  }
  if (publishing_ == 0) std::erase(subscribers_, nullptr);
}

template <typename Event>
void Unit::Publish(const Event& tell) {
  ++publishing_;
  // By index: a subscriber may subscribe or unsubscribe others meanwhile.
  for (std::size_t i = 0; i < subscribers_.size(); ++i) {
    if (LinkSubscriber* s = subscribers_[i]) tell(*s);
  }
  if (--publishing_ == 0) std::erase(subscribers_, nullptr);
}

void Unit::OnStoreChange(const SettingsChange& change) {
  Publish([&](LinkSubscriber& s) { s.OnSettings(change); });
}

void Unit::SetState(LinkState state) {
  if (state_ == state) return;
  state_ = state;
  Publish([&](LinkSubscriber& s) { s.OnLinkState(state); });
}

// ---- Connecting

PortOpenResult Unit::Connect(int portNumber, const std::string& device) {
  if (port_.IsOpen()) port_.Close(500);
  link_.TxCounter = 0;
  PortOpenResult result = OpenPort(portNumber, device);
  if (result.ok()) {
    StartSession();
  } else {
    // Nothing can be sent; the counter and the mode move as they would.
    SetState(LinkState::kClosed);
    AskForSettings();
  }
  return result;
}

void Unit::StartSession() {
  firstReport_ = true;
  SetState(LinkState::kWaitingForSettings);
  AskForSettings();
}

PortOpenResult Unit::OpenPort(int portNumber, const std::string& device) {
  portNumber_ = portNumber;
  receiver_.Reset();
  PortOpenResult result;
  result.device = device;
  if (portNumber < 1 || portNumber > 1024 || device.empty()) return result;
  port_.SetDevice(portNumber, device);
  result.step = PortStep::kOpen;
  if (port_.Open()) {
    // 9600 baud, no parity, 8 data bits, one stop bit.
    result.step = PortStep::kLine;
    if (port_.SetLine(kUnitLine)) {
      result.step = PortStep::kSetup;
      if (port_.Setup()) {
        result.step = PortStep::kReader;
        if (port_.StartThreads(0)) result.step = PortStep::kOpened;
      }
    }
  }
  if (!result.ok()) {
    result.error = port_.LastError();
    port_.Close(500);
  }
  return result;
}

void Unit::Close() {
  if (port_.IsOpen()) port_.Close(500);
  receiver_.Reset();
  // Whatever was sent and not yet answered may never have reached the unit.
  store_.MarkUnsent();
  SetState(LinkState::kClosed);
}

void Unit::Disconnect() {
  if (port_.IsOpen() && !port_.DeviceLost() && !loaderBusy_) {
    Quiet();
    port_.CloseAfterSending(500);
  }
  Close();
}

std::string Unit::FormatVersion(std::uint16_t hundredths) {
  // "V%3.2f" of hundredths / 100, in integers: printf's decimal point
  // follows LC_NUMERIC, which the application takes from the desktop, and a
  // version must read "V4.00" under every locale.
  char text[32];
  std::snprintf(text, sizeof text, "V%u.%02u", unsigned{hundredths} / 100u,
                unsigned{hundredths} % 100u);
  return text;
}

// ---- Taking what the unit sends

void Unit::Pump() {
  if (pumping_) {
    // A subscriber runs an event loop of its own (a message box): the outer
    // call takes these bytes once it is back.
    repump_ = true;
    return;
  }
  pumping_ = true;
  std::uint8_t buffer[kPumpChunk];
  do {
    repump_ = false;
    // Rearmed first: a burst that arrives while this one is read wakes the
    // owner again rather than being left behind.
    port_.Rearm();
    for (;;) {
      const std::size_t k = port_.IsOpen() ? port_.ReadBuffered(buffer, sizeof buffer) : 0;
      if (k == 0) break;
      Feed({buffer, k});
      if (!(port_.Options() & CommPort::kReceiveQueue)) break;
    }
  } while (repump_);
  pumping_ = false;
  if (port_.IsOpen() && port_.DeviceLost()) OnDeviceLost();
}

void Unit::Feed(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  if (loaderBusy_) {
    // The loader answers in single bytes, not frames.
    Publish([&](LinkSubscriber& s) { s.OnLoaderBytes(bytes); });
    return;
  }
  receiver_.Feed(bytes, [this](const ReceivedFrame& received) { OnFrame(received); });
}

void Unit::OnFrame(const ReceivedFrame& received) {
  const UnitFrame& frame = received.frame;
  const bool answersLatest = frame.counterEcho == link_.TxCounter;
  if (answersLatest) link_.ReplyPending = false;
  switch (frame.kind) {
    case UnitFrame::Kind::kSettings: {
      SettingsImage image;
      ApplyUnitFrame(frame, received.body, image);
      if (firstReport_) {
        // A new connection: what the unit holds replaces whatever was asked
        // for before it, which may have been meant for another unit.
        firstReport_ = false;
        store_.DropAsked();
      }
      store_.Report(image, answersLatest);
      if (state_ == LinkState::kWaitingForSettings) {
        SetState(LinkState::kWaitingForStatus);
        Quiet();
        StreamStatus();  // one status frame brings the version
      }
      break;
    }
    case UnitFrame::Kind::kStatus: {
      store_.ReportCondition(static_cast<std::int8_t>(received.body[13]), answersLatest);
      if (const std::uint16_t version = StatusFirmwareVersion(received.body);
          version != 0 && firmwareVersion_ != version) {
        firmwareVersion_ = version;
        Publish([&](LinkSubscriber& s) { s.OnFirmwareVersion(version); });
      }
      if (frame.carriesChannels) {
        LiveChannels live;
        for (std::size_t c = 0; c < kStatusChannels; ++c) {
          live.raw[c] = StatusChannelWord(received.body, c);
        }
        live.condition = static_cast<std::int8_t>(received.body[13]);
        Publish([&](LinkSubscriber& s) { s.OnLiveChannels(live); });
      }
      if (state_ == LinkState::kWaitingForStatus) {
        Quiet();
        SetState(LinkState::kConnected);
      }
      break;
    }
    case UnitFrame::Kind::kRejected:
    case UnitFrame::Kind::kOther:
      break;  // acknowledgements and the rest
  }
  Publish([&](LinkSubscriber& s) { s.OnFrame(received); });
}

void Unit::OnDeviceLost() {
  port_.Close(500);
  receiver_.Reset();
  store_.MarkUnsent();
  SetState(LinkState::kLost);
}

// ---- Requests

void Unit::AskForAnswer() {
  if (link_.LinkMode != kModeStatus) link_.LinkMode = kModeSettings;
}

bool Unit::SendQuery(LinkModeValue mode) {
  if (loaderBusy_) return false;
  link_.LinkMode = mode;
  return SendFrame(kKindQuery, kCmdQuery, image_, link_, port_);
}

bool Unit::SendControl() {
  if (loaderBusy_) return false;
  AskForAnswer();
  image_[Condition] = store_.Value(Condition);
  const bool sent = SendFrame(kKindSettings, kCmdControl, image_, link_, port_);
  if (sent) store_.MarkSent(/*withCondition=*/true);
  return sent;
}

bool Unit::SendSettings() {
  if (loaderBusy_ || !store_.HasReport()) return false;
  AskForAnswer();
  image_ = store_.Values();
  const bool sent = SendFrame(kKindSettings, kCmdSettings, image_, link_, port_);
  if (sent) store_.MarkSent(/*withCondition=*/false);
  return sent;
}

bool Unit::AskForSettings() { return SendQuery(kModeSettings); }

bool Unit::StreamStatus() { return SendQuery(kModeStatus); }

bool Unit::Quiet() { return SendQuery(kModeQuiet); }

bool Unit::StoreFailsafe() {
  link_.ControlByte2 = kControlStoreFailsafe;
  const bool sent = SendControl();
  link_.ControlByte2 = 0;
  return sent;
}

bool Unit::ZeroCollectiveCompensation() {
  link_.ControlByte0 = kControlCollectiveZero;
  const bool measured = SendControl();
  // The second frame asks for the settings (mode 30) with no request of
  // its own; the unit's answer carries the new zero.
  link_.LinkMode = kModeSettings;
  link_.ControlByte0 = 0;
  const bool asked = SendControl();
  return measured && asked;
}

bool Unit::StartPirouetteCheck() {
  link_.ControlByte3 = kControlOptimizeStart;
  return SendControl();
}

bool Unit::StopPirouetteCheck() {
  link_.ControlByte3 = kControlOptimizeEnd;
  return SendControl();
}

bool Unit::ChooseCondition(std::int8_t condition) {
  store_.Ask(Condition, condition);
  return SendControl();  // the control frame carries the condition
}

// ---- The firmware loader

void Unit::BeginLoader() {
  loaderBusy_ = true;
  receiver_.Reset();
  // The loader answers a packet with one byte, and the next packet waits
  // for it: every read wakes the owner at once, instead of waiting for a
  // frame's last byte or a quiet line.
  port_.SetEventByte(-1);
  SetState(LinkState::kLoader);
}

void Unit::EndLoader() {
  if (!loaderBusy_) return;
  loaderBusy_ = false;
  port_.SetEventByte(kFrameTrailer1);
  receiver_.Reset();
  // The unit starts its new firmware (or stays in its loader): the link has
  // to be brought up again either way.
  store_.MarkUnsent();
  if (state_ == LinkState::kLoader) SetState(LinkState::kClosed);
}

std::size_t Unit::WriteRaw(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return 0;
  const int n = port_.Write(bytes.data(), bytes.size());
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void Unit::DiscardReceived() {
  std::vector<std::uint8_t> stale;
  DrainPort(port_, stale);
  receiver_.Reset();
}

}  // namespace velm
