// The unit's side of the link, as a simulation: takes the bytes the tool
// sends and produces the bytes a unit would answer. No I/O and no clock of its
// own; SimRunner drives it over a pseudo-terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "link/settings_image.h"

namespace velm::sim {

struct SimFaults {
  int badCheckEvery = 0;        // every Nth frame sent carries a wrong check byte
  int garbageBytes = 0;         // this many noise bytes before every frame
  bool silent = false;          // take frames, never answer
  int keepByte = -1;            // settings frames leave this image byte as it was
  // Firmware loader.
  bool loaderSilent = false;    // the loader never answers the trigger
  std::uint8_t handshakeReply = 'C';
  int nakAtPacket = 0;          // answer this packet (1-based) with NAK
  int nakTimes = 0;             // ... this many times, then take it (0: every time)
  int nakOnceEvery = 0;         // refuse every Nth packet once, then take it
  int cancelAtPacket = 0;       // answer this packet with a cancel
  bool cancelAfterAck = false;  // the cancel comes as 0x06 0x18 instead of 0x18
  bool cancelTwice = false;     // the cancel is 0x18 0x18, as XMODEM receivers send it
  // The end of the transfer (0x04).
  bool nakEnd = false;     // answer it with NAK
  int nakEndTimes = 0;     // ... this many times, then take it (0: every time)
  bool endSilent = false;  // take it and the image without a word
};

struct SimConfig {
  std::uint16_t firmwareVersion = 400;  // hundredths
  bool startInLoader = false;
  bool loaderOnTrigger = true;  // a trigger byte between frames enters the loader
  // While waiting for the first packet, send "C" unasked this often (ms), as
  // a plain XMODEM receiver does; 0 answers only the trigger.
  double loaderAnnounceMs = 0;
  // A slow loader (or USB adapter): every answer of the loader reaches the
  // line this long after the byte it answers, and every trigger is answered,
  // repeats included. 0 answers at once and a quick row of triggers once.
  double loaderAnswerDelayMs = 0;
  double statusPeriodMs = 100;
  // Status frames every statusPeriodMs (0: as fast as the line takes them)
  // whatever the tool asks: a unit that floods the line, for measuring
  // what the tool spends on a stream it did not ask for.
  bool streamAlways = false;
  // New firmware that starts from the factory settings, as many do.
  bool factorySettingsAfterUpgrade = false;
  // Fixed raw words for the six channels of the status frames (aileron,
  // elevator, rudder, collective, AUX, throttle); without them the sticks
  // sweep slowly.
  bool fixedChannels = false;
  std::int16_t channels[6] = {3800, 3800, 3800, 3800, 3800, 3800};
  SimFaults faults;
};

struct SimStats {
  int framesTaken = 0;       // valid frames from the tool
  int framesRejected = 0;    // frames that failed the check
  int framesSent = 0;
  int settingsFramesTaken = 0;
  int controlFramesTaken = 0;
  int failsafeStores = 0;
  int collectiveZeroRequests = 0;
  int packetsTaken = 0;      // firmware packets acknowledged
  int firmwareUploads = 0;   // transfers ended with EOT
  int endsRefused = 0;       // ends of a transfer answered with NAK
  int cancelsTaken = 0;      // transfers the tool cancelled (0x18) in the loader
};

class SimUnit {
 public:
  explicit SimUnit(const SimConfig& config = {});

  // Bytes from the tool at time nowMs; the answers are appended to out.
  void Receive(const std::uint8_t* bytes, std::size_t n, double nowMs,
               std::vector<std::uint8_t>& out);
  // Time passing: status frames while the tool asks for them.
  void Tick(double nowMs, std::vector<std::uint8_t>& out);
  // When Tick next has something to do, or a negative value for never.
  double NextTickMs() const;

  const SettingsImage& Image() const { return image_; }
  SettingsImage& Image() { return image_; }
  std::uint8_t LinkMode() const { return linkMode_; }
  std::uint8_t LastCounter() const { return lastCounter_; }
  std::int8_t Condition() const { return image_[velm::Condition]; }
  bool InLoader() const { return loader_ != Loader::kOff; }
  bool OptimisationCheckRunning() const { return optimisationCheck_; }
  const std::vector<std::uint8_t>& Firmware() const { return firmware_; }
  const SimStats& Stats() const { return stats_; }
  SimFaults& Faults() { return config_.faults; }
  // The six channel words the next status frame will carry.
  void ChannelWords(double nowMs, std::int16_t words[6]) const;
  // From now on the status frames carry these words (a pilot holding the
  // sticks still); SweepChannels() lets them move again.
  void HoldChannels(const std::int16_t words[6]);
  void SweepChannels() { config_.fixedChannels = false; }
  // Streams status frames from now on, as a unit does that was told to
  // (link mode 40) by a monitor that then went away without a word.
  void StreamStatus();

 private:
  enum class Loader { kOff, kWaitFirst, kWaitPacket, kInPacket };

  void TakeFrameByte(std::uint8_t b, double nowMs, std::vector<std::uint8_t>& out);
  void TakeFrame(double nowMs, std::vector<std::uint8_t>& out);
  void TakeLoaderByte(std::uint8_t b, std::vector<std::uint8_t>& out);
  void LoaderByte(std::uint8_t b, std::vector<std::uint8_t>& out);
  void TakePacket(std::vector<std::uint8_t>& out);
  void TakeEnd(std::vector<std::uint8_t>& out);
  void Answer(std::uint8_t command, double nowMs, std::vector<std::uint8_t>& out);
  void EmitFrame(const std::vector<std::uint8_t>& body, std::vector<std::uint8_t>& out);

  SimConfig config_;
  SettingsImage image_;
  std::uint8_t linkMode_ = 0;
  std::uint8_t lastCounter_ = 0;
  bool optimisationCheck_ = false;
  double nextStatusMs_ = -1;
  std::uint32_t noise_ = 0x12345678;

  // Frame parser: 0 idle, 1 after 0x7F, 2 collecting.
  int parse_ = 0;
  std::vector<std::uint8_t> frame_;

  Loader loader_ = Loader::kOff;
  std::uint8_t expectedBlock_ = 1;
  int naksGiven_ = 0;
  int lastRefusedOnce_ = 0;  // the packet the periodic refusal answered last
  std::vector<std::uint8_t> packet_;
  std::vector<std::uint8_t> firmware_;
  std::vector<std::uint8_t> receiving_;
  double lastHandshakeMs_ = -1e9;
  std::deque<std::pair<double, std::uint8_t>> delayed_;  // loader answers on their way
  double nowMs_ = 0;

  SimStats stats_;
};

}  // namespace velm::sim
