#include "link/firmware_upgrade.h"

#include <algorithm>
#include <cstring>

#include "link/crc16.h"

namespace velm {
namespace {

constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kCan = 0x18;
constexpr std::uint8_t kReady = 'C';
constexpr std::size_t kAnswerBytes = 1024;

}  // namespace

std::array<std::uint8_t, kPacketSize> BuildPacket(std::uint8_t block, const std::uint8_t* data) {
  std::array<std::uint8_t, kPacketSize> p{};
  p[0] = kSoh;
  p[1] = block;
  p[2] = static_cast<std::uint8_t>(255 - block);
  std::memcpy(p.data() + 3, data, kBlockSize);
  const std::uint16_t crc = Crc16Xmodem(data, kBlockSize);
  p[131] = static_cast<std::uint8_t>(crc >> 8);
  p[132] = static_cast<std::uint8_t>(crc & 0xFF);
  return p;
}

std::vector<std::uint8_t> PadImage(std::vector<std::uint8_t> file) {
  const std::size_t padded = (file.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
  file.resize(padded, kPadByte);
  return file;
}

FirmwareUpgrade::FirmwareUpgrade(UpgradeHost& host, UpgradeLimits limits)
    : host_(host), limits_(limits) {}

void FirmwareUpgrade::Start(std::vector<std::uint8_t> file, double nowMs) {
  image_ = PadImage(std::move(file));
  offset_ = 0;
  packetNumber_ = 0;
  progress_ = 0;
  state_ = State::kHandshake;
  startedMs_ = lastTriggerMs_ = nowMs;
  host_.WriteToPort({&kTriggerByte, 1});
}

UpgradeResult FirmwareUpgrade::Finish(UpgradeResult result) {
  state_ = State::kIdle;
  return result;
}

UpgradeResult FirmwareUpgrade::Abort() {
  return Running() ? Finish(UpgradeResult::kTimeout) : UpgradeResult::kRunning;
}

UpgradeResult FirmwareUpgrade::OnTick(double nowMs) {
  switch (state_) {
    case State::kIdle:
      return UpgradeResult::kRunning;
    case State::kHandshake:
      if (nowMs - startedMs_ >= limits_.handshakeLimitMs) return Finish(UpgradeResult::kTimeout);
      // The loader wakes up some time after the start: keep knocking.
      if (nowMs - lastTriggerMs_ >= limits_.triggerPeriodMs) {
        lastTriggerMs_ = nowMs;
        host_.WriteToPort({&kTriggerByte, 1});
      }
      return UpgradeResult::kRunning;
    case State::kWaitAnswer:
      if (nowMs - sentMs_ >= limits_.answerLimitMs) {
        return SendAgain(nowMs, UpgradeResult::kTimeout);
      }
      return UpgradeResult::kRunning;
  }
  return UpgradeResult::kRunning;
}

UpgradeResult FirmwareUpgrade::OnAnswer(std::span<const std::uint8_t> bytes, double nowMs) {
  if (!Running() || bytes.empty()) return UpgradeResult::kRunning;
  // Only the first two bytes of an answer count.
  const std::size_t n = std::min(bytes.size(), kAnswerBytes);
  const std::uint8_t first = bytes[0];
  const std::uint8_t second = n > 1 ? bytes[1] : 0;

  if (state_ == State::kHandshake) {
    if (first != kReady) return Finish(UpgradeResult::kHandshakeFailed);
    return SendNext(nowMs);
  }
  if (packetNumber_ == 1 && first == kReady) {
    // A loader slower than the trigger's period answers the repeats too:
    // those "C"s arrive before the first packet's answer, and are ignored
    // as ordinary XMODEM senders ignore them. The wait goes on unchanged.
    std::size_t skip = 0;
    while (skip < n && bytes[skip] == kReady) ++skip;
    if (skip == n) return UpgradeResult::kRunning;
    return OnAnswer(bytes.subspan(skip, n - skip), nowMs);
  }
  if (first == kAck && second != kCan) {
    offset_ += kBlockSize;
    StepProgress();
    return SendNext(nowMs);
  }
  if (first == kCan || (first == kAck && second == kCan)) {
    host_.WriteToPort({&kAck, 1});
    return Finish(UpgradeResult::kCancelled);
  }
  // A refusal (NAK) or anything else: the block goes again.
  return SendAgain(nowMs, UpgradeResult::kReceiveError);
}

void FirmwareUpgrade::StepProgress() {
  // Every position up to the share of the image acknowledged so far.
  const double perPosition = static_cast<double>(image_.size()) / 100.0;
  while (progress_ <= 100 && progress_ * perPosition < static_cast<double>(offset_) + 0.003) {
    host_.SetProgress(progress_);
    ++progress_;
  }
}

UpgradeResult FirmwareUpgrade::SendNext(double nowMs) {
  if (offset_ >= image_.size()) {
    host_.WriteToPort({&kEot, 1});  // the unit's answer to the end is not awaited
    return Finish(UpgradeResult::kComplete);
  }
  ++packetNumber_;
  tries_ = 0;
  host_.ShowPacket(packetNumber_, Packets());
  SendPacket(nowMs);
  return UpgradeResult::kRunning;
}

void FirmwareUpgrade::SendPacket(double nowMs) {
  const auto packet = BuildPacket(static_cast<std::uint8_t>(packetNumber_), image_.data() + offset_);
  host_.WriteToPort(packet);
  ++tries_;
  state_ = State::kWaitAnswer;
  sentMs_ = nowMs;
}

UpgradeResult FirmwareUpgrade::SendAgain(double nowMs, UpgradeResult failure) {
  if (tries_ >= limits_.triesPerBlock) return Finish(failure);
  SendPacket(nowMs);
  return UpgradeResult::kRunning;
}

}  // namespace velm
