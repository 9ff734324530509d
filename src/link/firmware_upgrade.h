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
// What the tool sends to stop a transfer, as XMODEM senders do: two cancels.
inline constexpr std::array<std::uint8_t, 2> kCancelBytes = {0x18, 0x18};

// How an upgrade ended; the window and velm-cli word each code for the
// pilot, with what UpgradeEnding tells about it.
enum class UpgradeResult {
  kRunning,
  kNoFile,           // no firmware file was opened
  kNoLoader,         // nothing answered the trigger within the handshake's limit
  kHandshakeFailed,  // bytes came within that limit, but never the loader's "C"
  kBlockUnanswered,  // a block went unanswered at every try
  kBlockRefused,     // a block was refused (or answered with nonsense) at every try
  kCancelled,        // the loader cancelled the transfer
  kEndRefused,       // every block was taken, the end refused at every try
  kEndUnconfirmed,   // every block was taken, the end never answered
  kLineLost,         // the line went away
  kInterrupted,      // the pilot stopped it; the cancels went out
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
  // The end of the transfer goes again when the loader refuses it or leaves
  // it unanswered for answerLimitMs, up to this many times in all and
  // within endLimitMs of the first.
  int triesForEnd = 10;
  int endLimitMs = 10000;
  // The loader's "C" counts once the line has stayed quiet this long after
  // it (more "C"s aside): longer than a whole frame of the unit's takes at
  // 9600 baud, so a "C" among a frame's bytes, whose start was missed, is
  // never taken for the answer.
  int readyQuietMs = 100;
};

// What the pilot needs to know of an ending besides its result.
struct UpgradeEnding {
  UpgradeResult result = UpgradeResult::kRunning;
  int block = 0;    // the packet (from 1, not wrapped) the ending concerns; 0: none yet
  int packets = 0;  // the image's packets
  int tries = 0;    // how often that packet, or the end, went out
  // The loader answered the handshake and did not take the end: it waits
  // in the loader for the next upgrade.
  bool inLoader = false;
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

// How many packets a file of `bytes` takes, and how long they take on the
// wire at `baud` (each packet out and its one-byte answer back, ten bits a
// byte), in milliseconds: what the pilot is told to expect.
int PacketsFor(std::size_t bytes);
double WireTimeMs(std::size_t bytes, int baud = 9600);

class FirmwareUpgrade {
 public:
  FirmwareUpgrade(UpgradeHost& host, UpgradeLimits limits = {});

  // Begins the handshake with the file's bytes: the first trigger goes out.
  // The line should hold nothing of before (Unit::DiscardReceived).
  void Start(std::vector<std::uint8_t> file, double nowMs);
  // The bytes the unit sent.
  UpgradeResult OnAnswer(std::span<const std::uint8_t> bytes, double nowMs);
  // Time passing: repeats the trigger and watches the limits.
  UpgradeResult OnTick(double nowMs);
  // The line is gone: the upgrade ends where it stands.
  UpgradeResult Abort();
  // The pilot stops it: two cancels go out, and the upgrade ends.
  UpgradeResult Interrupt();

  bool Running() const { return state_ != State::kIdle; }
  int Packets() const { return static_cast<int>(image_.size() / kBlockSize); }
  int PacketsSent() const { return packetNumber_; }
  int Progress() const { return progress_; }
  // The loader has answered the handshake.
  bool HandshakeDone() const { return handshakeDone_; }
  // The last ending, with the block and tries it concerns.
  const UpgradeEnding& Ending() const { return ending_; }
  void SetLimits(const UpgradeLimits& limits) { limits_ = limits; }

 private:
  enum class State { kIdle, kHandshake, kWaitAnswer, kWaitEnd };
  // Where the handshake is within a frame of the unit's that it skips.
  enum class Skip { kNone, kHeader, kFrame };

  UpgradeResult OnHandshakeBytes(std::span<const std::uint8_t> bytes, double nowMs);
  UpgradeResult OnEndAnswer(std::uint8_t first, double nowMs);
  UpgradeResult SendNext(double nowMs);
  // The block sent last goes again; when it has had all its tries, the
  // upgrade ends with `failure`.
  UpgradeResult SendAgain(double nowMs, UpgradeResult failure);
  void SendPacket(double nowMs);
  void SendEnd(double nowMs);
  UpgradeResult Finish(UpgradeResult result);
  void StepProgress();

  UpgradeHost& host_;
  UpgradeLimits limits_;
  State state_ = State::kIdle;
  std::vector<std::uint8_t> image_;
  std::size_t offset_ = 0;
  int packetNumber_ = 0;
  int tries_ = 0;     // how often the present block, or the end, has gone out
  int progress_ = 0;  // next position of the bar not yet set
  bool handshakeDone_ = false;
  Skip skip_ = Skip::kNone;
  std::size_t frameBytes_ = 0;    // bytes of the skipped frame so far
  std::uint8_t lastSkipped_ = 0;  // the byte before, for the frame's trailer
  bool heardSomething_ = false;   // bytes came during the handshake
  bool readySeen_ = false;        // a "C" came, and nothing but "C"s since
  double readyAtMs_ = 0;          // when the first of those came
  bool endRefused_ = false;       // the last answer to the end was a refusal
  double startedMs_ = 0;
  double lastTriggerMs_ = 0;
  double sentMs_ = 0;
  double endStartedMs_ = 0;
  UpgradeEnding ending_;
};

}  // namespace velm
