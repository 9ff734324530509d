// Replacing the unit's firmware: XMODEM with 128-byte blocks and CRC-16,
// started by a trigger byte. A state machine driven by the unit's answers
// and by time; it never waits or spins, so the window stays responsive.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velm {

inline constexpr std::size_t kBlockSize = 128;
inline constexpr std::size_t kPacketSize = 133;
inline constexpr std::uint8_t kTriggerByte = 0x64;  // "d"
inline constexpr std::uint8_t kPadByte = 0x1A;

// How an upgrade ended; the window words each code for the pilot.
enum class UpgradeResult {
  kRunning,
  kNoFile,           // no firmware file was opened
  kTimeout,          // the loader never answered the trigger
  kHandshakeFailed,  // the loader refused the first packet
  kReceiveError,     // a packet went unacknowledged or was refused
  kCancelled,        // the loader cancelled the transfer
  kComplete,         // every packet and the end were acknowledged
};

// How long things may take. The unit has to be powered up in its loader
// after the start, so the handshake waits a minute.
struct UpgradeLimits {
  int triggerPeriodMs = 50;
  int handshakeLimitMs = 60000;
  int answerLimitMs = 3000;
  // A block the loader refuses or leaves unanswered goes again, up to this
  // many times in all, as XMODEM senders do.
  int triesPerBlock = 10;
};

// What the upgrade needs of its surroundings.
class UpgradeHost {
 public:
  virtual ~UpgradeHost() = default;
  virtual void WriteToPort(std::span<const std::uint8_t> bytes) = 0;
  // Packet `number` (from 1, not wrapped) of `total` is about to go out.
  virtual void ShowPacket(int number, int total) = 0;
  virtual void SetProgress(int position) = 0;
};

// A packet: 0x01, block number, its complement, 128 data bytes, CRC high, low.
std::array<std::uint8_t, kPacketSize> BuildPacket(std::uint8_t block, const std::uint8_t* data);

// The file padded with kPadByte to a whole number of blocks.
std::vector<std::uint8_t> PadImage(std::vector<std::uint8_t> file);

class FirmwareUpgrade {
 public:
  FirmwareUpgrade(UpgradeHost& host, UpgradeLimits limits = {});

  // Begins the handshake with the file's bytes: the first trigger goes out.
  void Start(std::vector<std::uint8_t> file, double nowMs);
  // The bytes the unit sent (at most 1024 of them count).
  UpgradeResult OnAnswer(std::span<const std::uint8_t> bytes, double nowMs);
  // Time passing: repeats the trigger and watches the limits.
  UpgradeResult OnTick(double nowMs);
  // The line is gone: the upgrade ends as if the unit had stopped answering.
  UpgradeResult Abort();

  bool Running() const { return state_ != State::kIdle; }
  int Packets() const { return static_cast<int>(image_.size() / kBlockSize); }
  int PacketsSent() const { return packetNumber_; }
  int Progress() const { return progress_; }
  void SetLimits(const UpgradeLimits& limits) { limits_ = limits; }

 private:
  enum class State { kIdle, kHandshake, kWaitAnswer };

  UpgradeResult SendNext(double nowMs);
  // The block sent last goes again; when it has had all its tries, the
  // upgrade ends with `failure`.
  UpgradeResult SendAgain(double nowMs, UpgradeResult failure);
  void SendPacket(double nowMs);
  UpgradeResult Finish(UpgradeResult result);
  void StepProgress();

  UpgradeHost& host_;
  UpgradeLimits limits_;
  State state_ = State::kIdle;
  std::vector<std::uint8_t> image_;
  std::size_t offset_ = 0;
  int packetNumber_ = 0;
  int tries_ = 0;  // how often the present block has gone out
  int progress_ = 0;  // next position of the bar not yet set
  double startedMs_ = 0;
  double lastTriggerMs_ = 0;
  double sentMs_ = 0;
};

}  // namespace velm
