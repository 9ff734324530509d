#include "link/firmware_upgrade.h"

#include <cstring>

#include "link/crc16.h"
#include "link/frame_codec.h"

namespace velm {
namespace {

constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kCan = 0x18;
constexpr std::uint8_t kReady = 'C';
// On the wire a packet is 133 bytes out and one byte of answer back.
constexpr double kWireBytesPerPacket = kPacketSize + 1;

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

int PacketsFor(std::size_t bytes) {
  return static_cast<int>((bytes + kBlockSize - 1) / kBlockSize);
}

double WireTimeMs(std::size_t bytes, int baud) {
  if (baud <= 0) return 0;
  // The end and its answer add two bytes.
  const double wireBytes = PacketsFor(bytes) * kWireBytesPerPacket + 2;
  return wireBytes * 10.0 * 1000.0 / baud;
}

FirmwareUpgrade::FirmwareUpgrade(UpgradeHost& host, UpgradeLimits limits)
    : host_(host), limits_(limits) {}

void FirmwareUpgrade::Start(std::vector<std::uint8_t> file, double nowMs) {
  image_ = PadImage(std::move(file));
  offset_ = 0;
  packetNumber_ = 0;
  tries_ = 0;
  progress_ = 0;
  handshakeDone_ = false;
  skip_ = Skip::kNone;
  heardSomething_ = false;
  readySeen_ = false;
  endRefused_ = false;
  ending_ = UpgradeEnding{};
  ending_.packets = Packets();
  state_ = State::kHandshake;
  startedMs_ = lastTriggerMs_ = nowMs;
  host_.WriteToPort({&kTriggerByte, 1});
}

UpgradeResult FirmwareUpgrade::Finish(UpgradeResult result) {
  state_ = State::kIdle;
  ending_.result = result;
  ending_.block = packetNumber_;
  ending_.packets = Packets();
  ending_.tries = tries_;
  // A "C" not yet followed by its quiet was most likely the loader's too.
  ending_.inLoader = (handshakeDone_ || readySeen_) && result != UpgradeResult::kComplete &&
                     result != UpgradeResult::kEndUnconfirmed;
  return result;
}

UpgradeResult FirmwareUpgrade::Abort() {
  return Running() ? Finish(UpgradeResult::kLineLost) : UpgradeResult::kRunning;
}

UpgradeResult FirmwareUpgrade::Interrupt() {
  if (!Running()) return UpgradeResult::kRunning;
  // Two cancels end the transfer for an XMODEM receiver, whatever it was
  // doing; one alone could be taken for line noise.
  host_.WriteToPort(kCancelBytes);
  return Finish(UpgradeResult::kInterrupted);
}

UpgradeResult FirmwareUpgrade::OnTick(double nowMs) {
  switch (state_) {
    case State::kIdle:
      return UpgradeResult::kRunning;
    case State::kHandshake:
      if (readySeen_ && nowMs - readyAtMs_ >= limits_.readyQuietMs) {
        // The loader's "C", and quiet since: it waits for the first packet.
        handshakeDone_ = true;
        return SendNext(nowMs);
      }
      // A "C" that came just before the limit still has its quiet.
      if (!readySeen_ && nowMs - startedMs_ >= limits_.handshakeLimitMs) {
        return Finish(heardSomething_ ? UpgradeResult::kHandshakeFailed : UpgradeResult::kNoLoader);
      }
      // The loader wakes up some time after the start: keep knocking.
      if (nowMs - lastTriggerMs_ >= limits_.triggerPeriodMs) {
        lastTriggerMs_ = nowMs;
        host_.WriteToPort({&kTriggerByte, 1});
      }
      return UpgradeResult::kRunning;
    case State::kWaitAnswer:
      if (nowMs - sentMs_ >= limits_.answerLimitMs) {
        return SendAgain(nowMs, UpgradeResult::kBlockUnanswered);
      }
      return UpgradeResult::kRunning;
    case State::kWaitEnd:
      if (nowMs - endStartedMs_ >= limits_.endLimitMs) {
        // Out of time: the loader's last word, if it said one, decides.
        return Finish(endRefused_ ? UpgradeResult::kEndRefused : UpgradeResult::kEndUnconfirmed);
      }
      if (nowMs - sentMs_ >= limits_.answerLimitMs) {
        // Silence since the last end: whatever came before, it is unanswered.
        endRefused_ = false;
        if (tries_ >= limits_.triesForEnd) return Finish(UpgradeResult::kEndUnconfirmed);
        SendEnd(nowMs);
      }
      return UpgradeResult::kRunning;
  }
  return UpgradeResult::kRunning;
}

UpgradeResult FirmwareUpgrade::OnHandshakeBytes(std::span<const std::uint8_t> bytes, double nowMs) {
  // Before the loader's "C" the line may still carry what the unit sent
  // while it ran its firmware (status frames of a monitor, the end of a
  // frame that was under way). None of it is an answer: whole frames are
  // skipped from header to trailer, so that a "C" among their bytes does not
  // count, and any other byte but "C" is passed over. A "C" counts only
  // once the line has stayed quiet after it (OnTick): one among the bytes of
  // a frame whose start came before the line was emptied is followed by the
  // rest of that frame.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t b = bytes[i];
    switch (skip_) {
      case Skip::kFrame:
        if ((lastSkipped_ == kFrameTrailer0 && b == kFrameTrailer1) ||
            ++frameBytes_ > kMaxBody + 2) {
          skip_ = Skip::kNone;
        }
        lastSkipped_ = b;
        continue;
      case Skip::kHeader:
        if (b == kFrameHeader1) {
          skip_ = Skip::kFrame;
          frameBytes_ = 0;
          lastSkipped_ = 0;
          continue;
        }
        skip_ = Skip::kNone;
        [[fallthrough]];
      case Skip::kNone:
        if (b == kReady) {
          // A loader answers every trigger: later "C"s keep the first's time.
          if (!readySeen_) readyAtMs_ = nowMs;
          readySeen_ = true;
          continue;
        }
        readySeen_ = false;
        heardSomething_ = true;
        if (b == kFrameHeader0) skip_ = Skip::kHeader;
        continue;
    }
  }
  return UpgradeResult::kRunning;
}

UpgradeResult FirmwareUpgrade::OnAnswer(std::span<const std::uint8_t> bytes, double nowMs) {
  if (!Running() || bytes.empty()) return UpgradeResult::kRunning;
  if (state_ == State::kHandshake) return OnHandshakeBytes(bytes, nowMs);
  // Only the first two bytes of an answer count.
  const std::uint8_t first = bytes[0];
  const std::uint8_t second = bytes.size() > 1 ? bytes[1] : 0;

  if (state_ == State::kWaitAnswer && packetNumber_ == 1 && first == kReady) {
    // A loader slower than the trigger's period answers the repeats too:
    // those "C"s arrive before the first packet's answer, and are ignored
    // as ordinary XMODEM senders ignore them. The wait goes on unchanged.
    std::size_t skip = 0;
    while (skip < bytes.size() && bytes[skip] == kReady) ++skip;
    if (skip == bytes.size()) return UpgradeResult::kRunning;
    return OnAnswer(bytes.subspan(skip), nowMs);
  }
  if (state_ == State::kWaitEnd) return OnEndAnswer(first, nowMs);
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
  return SendAgain(nowMs, UpgradeResult::kBlockRefused);
}

UpgradeResult FirmwareUpgrade::OnEndAnswer(std::uint8_t first, double nowMs) {
  // Only the loader's 0x06 says it has the whole image.
  if (first == kAck) return Finish(UpgradeResult::kComplete);
  if (first == kCan) {
    host_.WriteToPort({&kAck, 1});
    return Finish(UpgradeResult::kCancelled);
  }
  // A refusal (NAK), or anything else: the end goes again, as XMODEM
  // senders do, within its tries and its time.
  endRefused_ = true;
  if (tries_ >= limits_.triesForEnd || nowMs - endStartedMs_ >= limits_.endLimitMs) {
    return Finish(UpgradeResult::kEndRefused);
  }
  SendEnd(nowMs);
  return UpgradeResult::kRunning;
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
    // Every block is taken: the end goes out, and the upgrade is complete
    // only once the loader has acknowledged it.
    tries_ = 0;
    endRefused_ = false;
    endStartedMs_ = nowMs;
    SendEnd(nowMs);
    return UpgradeResult::kRunning;
  }
  ++packetNumber_;
  tries_ = 0;
  host_.ShowPacket(packetNumber_, Packets());
  SendPacket(nowMs);
  return UpgradeResult::kRunning;
}

void FirmwareUpgrade::SendPacket(double nowMs) {
  const auto packet =
      BuildPacket(static_cast<std::uint8_t>(packetNumber_), image_.data() + offset_);
  host_.WriteToPort(packet);
  ++tries_;
  state_ = State::kWaitAnswer;
  sentMs_ = nowMs;
}

void FirmwareUpgrade::SendEnd(double nowMs) {
  host_.WriteToPort({&kEot, 1});
  ++tries_;
  state_ = State::kWaitEnd;
  sentMs_ = nowMs;
}

UpgradeResult FirmwareUpgrade::SendAgain(double nowMs, UpgradeResult failure) {
  if (tries_ >= limits_.triesPerBlock) return Finish(failure);
  SendPacket(nowMs);
  return UpgradeResult::kRunning;
}

}  // namespace velm
