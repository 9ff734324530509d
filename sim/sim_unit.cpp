/*
 * Plays the unit's side of the serial protocol. Receive passes each byte either to a frame parser
 * or, after a trigger byte between frames, to an XMODEM-CRC firmware loader, and appends every
 * answer to the caller's buffer. Tick, called with the current time, releases delayed loader
 * answers, sends unasked loader announcements and emits timed status frames. NextTickMs tells the
 * caller when Tick next has work. The settings image, link mode, echoed counter, loader state and
 * statistics are shared by these paths, and the fault switches change answers at several stages.
 */
#include "sim/sim_unit.h"

#include <algorithm>
#include <cmath>

#include "link/crc16.h"
#include "link/frame_codec.h"

namespace velm::sim {
namespace {

// Outside a frame, this byte switches the unit into its loader.
constexpr std::uint8_t kTrigger = 0x64;
constexpr std::uint8_t kSoh = 0x01;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kCan = 0x18;
// One XMODEM-CRC packet: SOH, block number, its complement, 128 data bytes and a two-byte CRC, so
// 1 + 2 + 128 + 2 = 133.
constexpr std::size_t kPacketSize = 133;
// A trigger arriving within 300 ms of the last handshake answer gets no second answer.
constexpr double kHandshakeRepeatMs = 300;
constexpr std::uint8_t kFrameType = 10;
// The zero the unit measures: 12 the first time, then a little off each
// time after, as a real measurement is, so that each new zero can be told
// from the one before.
constexpr std::int8_t kMeasuredCollectiveZero = 12;
// The measured zero cycles 12, 13, 14, 15, 16 and then starts again at 12.
constexpr int kMeasuredZeroSpread = 5;

}  // namespace

// Starts from the factory settings, then sets three image bytes. With startInLoader the loader
// waits without needing a trigger. With streamAlways a status frame is due at time 0, so the first
// Tick sends one.
SimUnit::SimUnit(const SimConfig& config) : config_(config) {
  SettingsRecord record;
  LoadFactoryDefaults(image_, record);
  image_[velm::Condition] = 1;
  image_[ExtraParam1] = 0;
  image_[RPMCompensate3] = 0;
  if (config_.startInLoader) loader_ = Loader::kWaitFirst;
  if (config_.streamAlways) nextStatusMs_ = 0;
}

// Bytes are routed one at a time, so a single chunk can switch from frames to the loader partway
// through. From the trigger on, every later byte goes to the loader. A trigger value inside a
// frame (parse_ not 0) is ordinary frame data.
void SimUnit::Receive(const std::uint8_t* bytes, std::size_t n, double nowMs,
                      std::vector<std::uint8_t>& out) {
  nowMs_ = nowMs;
  for (std::size_t i = 0; i < n; ++i) {
    if (loader_ != Loader::kOff) {
      LoaderByte(bytes[i], out);
    } else if (parse_ == 0 && bytes[i] == kTrigger && config_.loaderOnTrigger) {
      loader_ = Loader::kWaitFirst;
      // The trigger itself is handed to the loader so that it answers it straight away.
      LoaderByte(bytes[i], out);
    } else {
      TakeFrameByte(bytes[i], nowMs, out);
    }
  }
}

// parse_ 0 hunts for the first header byte, 1 for the second, and 2 collects the body. In state 1
// a repeated first header byte keeps waiting, so H0 H0 H1 still opens a frame.
void SimUnit::TakeFrameByte(std::uint8_t b, double nowMs, std::vector<std::uint8_t>& out) {
  switch (parse_) {
    case 0:
      if (b == kFrameHeader0) parse_ = 1;
      return;
    case 1:
      if (b == kFrameHeader1) {
        parse_ = 2;
        frame_.clear();
      } else if (b != kFrameHeader0) {
        parse_ = 0;
      }
      return;
    default:
      frame_.push_back(b);
      const std::size_t k = frame_.size();
      if (k >= 2 && frame_[k - 2] == kFrameHeader0 && frame_[k - 1] == kFrameHeader1) {
        // A new header discards the frame in progress without counting it as rejected.
        frame_.clear();  // a header restarts the frame
      } else if (k >= 2 && frame_[k - 2] == kFrameTrailer0 && frame_[k - 1] == kFrameTrailer1) {
        frame_.resize(k - 2);
        parse_ = 0;
        TakeFrame(nowMs, out);
      } else if (k > kMaxBody + 2) {
        // No trailer within kMaxBody + 2 bytes: the parser drops the bytes and hunts for a header
        // again.
        parse_ = 0;  // too long to be a frame
      }
  }
}

// frame_ holds the body without header and trailer: the payload, then command, counter, mode,
// length and check. A short or failing body only raises framesRejected and gets no answer.
void SimUnit::TakeFrame(double nowMs, std::vector<std::uint8_t>& out) {
  const std::size_t L = frame_.size();
  // The tool's frames end with command, counter, mode, length and check.
  if (L < 5 || !BodyPasses(frame_)) {
    ++stats_.framesRejected;
    return;
  }
  ++stats_.framesTaken;
  const std::uint8_t command = frame_[L - 5];
  lastCounter_ = frame_[L - 4];
  linkMode_ = frame_[L - 3];
  const std::uint8_t* payload = frame_.data();

  // Any other length of settings frame is still counted as taken but changes nothing. Condition is
  // never overwritten here; only a control frame sets it. The byte chosen with keepByte is also
  // left alone.
  if (command == kCmdSettings && L == kImageSize + 5) {
    ++stats_.settingsFramesTaken;
    for (std::size_t i = 0; i < kImageSize; ++i) {
      if (i == velm::Condition || static_cast<int>(i) == config_.faults.keepByte) continue;
      image_[i] = static_cast<std::int8_t>(payload[i]);
    }
  } else if (command == kCmdControl && L == 12) {
    ++stats_.controlFramesTaken;
    if (payload[0] == kControlCollectiveZero) {
      ++stats_.collectiveZeroRequests;
      // The first request stores 12, the second 13, and the sixth 12 again, because the offset is
      // (n - 1) % 5.
      image_[CollectiveCompZero] = static_cast<std::int8_t>(
          kMeasuredCollectiveZero + (stats_.collectiveZeroRequests - 1) % kMeasuredZeroSpread);
    }
    if (payload[1] == 1 || payload[1] == 2) image_[velm::Condition] = static_cast<std::int8_t>(payload[1]);
    if (payload[2] == kControlStoreFailsafe) ++stats_.failsafeStores;
    if (payload[3] == kControlOptimizeStart) optimisationCheck_ = true;
    if (payload[3] == kControlOptimizeEnd) optimisationCheck_ = false;
  }

  // A status-mode frame moves the next timed frame one period on from now: with period P and a
  // frame at 1000 ms, the next is due at 1000 + P. Any other mode stops the stream unless
  // streamAlways.
  if (linkMode_ == kModeStatus) {
    nextStatusMs_ = nowMs + config_.statusPeriodMs;
  } else if (!config_.streamAlways) {
    nextStatusMs_ = -1;
  }
  // With silent set, counters, image and stream timing still change; only the answer is withheld.
  if (config_.faults.silent) return;
  // The kind of answer follows the link mode the tool sent, not the command of its frame.
  if (linkMode_ == kModeSettings) {
    Answer(kCmdSettings, nowMs, out);
  } else if (linkMode_ == kModeStatus) {
    Answer(kCmdStatus, nowMs, out);
  } else {
    Answer(kCmdAck, nowMs, out);
  }
}

// The next Tick sends a frame. A later non-status frame stops the stream again unless
// streamAlways.
void SimUnit::StreamStatus() {
  linkMode_ = kModeStatus;
  nextStatusMs_ = nowMs_;
}

void SimUnit::HoldChannels(const std::int16_t words[6]) {
  config_.fixedChannels = true;
  for (int i = 0; i < 6; ++i) config_.channels[i] = words[i];
}

// With no fixed words, four sticks follow sines of amplitude 1050 with periods of 2, 2.6, 3.1 and
// 3.7 s. For example, channel 0 at t = 0.5 s gives sin(pi / 2) = 1, so centre + 1050.
void SimUnit::ChannelWords(double nowMs, std::int16_t words[6]) const {
  if (config_.fixedChannels) {
    for (int i = 0; i < 6; ++i) words[i] = config_.channels[i];
    return;
  }
  const double t = nowMs / 1000.0;
  constexpr double kPi = 3.14159265358979323846;
  constexpr double kPeriods[4] = {2.0, 2.6, 3.1, 3.7};
  for (int i = 0; i < 4; ++i) {
    words[i] = static_cast<std::int16_t>(kChannelCentre +
                                         std::lround(1050 * std::sin(2 * kPi * t / kPeriods[i])));
  }
  // A switch that flips every two seconds, and a slow knob.
  words[4] = static_cast<std::int16_t>(kChannelCentre + ((static_cast<long>(t / 2) % 2) ? 1050 : -1050));
  words[5] = static_cast<std::int16_t>(kChannelCentre + std::lround(700 * std::sin(2 * kPi * t / 8)));
}

// The body is frame type, command, echoed counter, then content. In a status body, byte positions
// count from the frame type: the channel words are big-endian, while the version at 38 and 39 is
// low byte first.
void SimUnit::Answer(std::uint8_t command, double nowMs, std::vector<std::uint8_t>& out) {
  std::vector<std::uint8_t> body;
  body.push_back(kFrameType);
  body.push_back(command);
  body.push_back(lastCounter_);
  if (command == kCmdSettings) {
    for (std::size_t i = 0; i < kImageSize; ++i) body.push_back(static_cast<std::uint8_t>(image_[i]));
  } else if (command == kCmdStatus) {
    body.resize(40, 0);
    std::int16_t words[6];
    ChannelWords(nowMs, words);
    constexpr std::size_t kAt[6] = {3, 5, 7, 9, 11, 14};
    for (int i = 0; i < 6; ++i) {
      const auto w = static_cast<std::uint16_t>(words[i]);
      body[kAt[i]] = static_cast<std::uint8_t>(w >> 8);
      body[kAt[i] + 1] = static_cast<std::uint8_t>(w & 0xFF);
    }
    body[13] = static_cast<std::uint8_t>(image_[velm::Condition]);
    body[38] = static_cast<std::uint8_t>(config_.firmwareVersion & 0xFF);
    body[39] = static_cast<std::uint8_t>(config_.firmwareVersion >> 8);
  }
  // L counts the body plus the length and check bytes, so a 40-byte status body gives 42. The
  // check is the XOR of every body byte, the length included.
  const std::size_t L = body.size() + 2;
  body.push_back(static_cast<std::uint8_t>(L));
  std::uint8_t check = 0;
  for (std::uint8_t b : body) check ^= b;
  body.push_back(check);
  EmitFrame(body, out);
}

// Noise comes before the frame and is not counted in its padded size. A noise byte equal to the
// first header byte is replaced by 0x55.
void SimUnit::EmitFrame(const std::vector<std::uint8_t>& body, std::vector<std::uint8_t>& out) {
  for (int i = 0; i < config_.faults.garbageBytes; ++i) {
    // A linear congruential step. noise_ persists between calls, so successive frames get
    // different noise, and every run repeats the same sequence.
    noise_ = noise_ * 1103515245u + 12345u;
    std::uint8_t b = static_cast<std::uint8_t>(noise_ >> 16);
    out.push_back(b == kFrameHeader0 ? 0x55 : b);
  }
  ++stats_.framesSent;
  const std::size_t start = out.size();
  out.push_back(kFrameHeader0);
  out.push_back(kFrameHeader1);
  out.insert(out.end(), body.begin(), body.end());
  // With badCheckEvery 3, the 3rd, 6th and 9th frames sent have their check byte inverted;
  // framesSent already includes this frame.
  if (config_.faults.badCheckEvery > 0 && stats_.framesSent % config_.faults.badCheckEvery == 0) {
    out.back() ^= 0xFF;
  }
  out.push_back(kFrameTrailer0);
  out.push_back(kFrameTrailer1);
  // Pads with zeros up to kWireFrameSize bytes, counted from the first header byte.
  out.resize(start + kWireFrameSize, 0);
}

void SimUnit::LoaderByte(std::uint8_t b, std::vector<std::uint8_t>& out) {
  if (config_.loaderAnswerDelayMs <= 0) {
    TakeLoaderByte(b, out);
    return;
  }
  std::vector<std::uint8_t> answer;
  TakeLoaderByte(b, answer);
  // Answers are queued with the time they may leave (nowMs_ from Receive plus the delay), and Tick
  // releases them.
  for (std::uint8_t a : answer) delayed_.emplace_back(nowMs_ + config_.loaderAnswerDelayMs, a);
}

void SimUnit::Tick(double nowMs, std::vector<std::uint8_t>& out) {
  nowMs_ = nowMs;
  while (!delayed_.empty() && delayed_.front().first <= nowMs) {
    out.push_back(delayed_.front().second);
    delayed_.pop_front();
  }
  // Announcements repeat while waiting for the first packet. lastHandshakeMs_ is shared with
  // trigger answers, so answering a trigger also postpones the next announcement.
  if (loader_ == Loader::kWaitFirst && config_.loaderAnnounceMs > 0 &&
      nowMs - lastHandshakeMs_ >= config_.loaderAnnounceMs && !config_.faults.loaderSilent) {
    out.push_back(config_.faults.handshakeReply);
    lastHandshakeMs_ = nowMs;
  }
  if (nextStatusMs_ < 0 || nowMs < nextStatusMs_ || loader_ != Loader::kOff) return;
  // Stepping from the planned time keeps an even rate. A late Tick restarts one period from now
  // instead of sending a burst: with P = 100 ms, planned 1000, Tick at 1350, 1100 is past, so the
  // next is due at 1450. With P = 0 a frame is due on every Tick.
  nextStatusMs_ += config_.statusPeriodMs;
  if (nextStatusMs_ < nowMs) nextStatusMs_ = nowMs + config_.statusPeriodMs;
  if (!config_.faults.silent) Answer(kCmdStatus, nowMs, out);
}

double SimUnit::NextTickMs() const {
  // -1 means nothing is planned. Status times do not count while the loader runs, the announcement
  // time is never before now, and the earliest delayed answer wins.
  double next = loader_ == Loader::kOff ? nextStatusMs_ : -1;
  if (loader_ == Loader::kWaitFirst && config_.loaderAnnounceMs > 0) {
    next = std::max(nowMs_, lastHandshakeMs_ + config_.loaderAnnounceMs);
  }
  if (!delayed_.empty() && (next < 0 || delayed_.front().first < next)) {
    next = delayed_.front().first;
  }
  return next;
}

void SimUnit::TakeLoaderByte(std::uint8_t b, std::vector<std::uint8_t>& out) {
  switch (loader_) {
    case Loader::kOff:
      return;
    case Loader::kWaitFirst:
    case Loader::kWaitPacket:
      // Triggers are answered only before the first packet; once packets flow, a trigger byte
      // between packets is ignored.
      if (b == kTrigger && loader_ == Loader::kWaitFirst) {
        // Answer the trigger, but not every repeat of it in a quick row;
        // a slow loader answers each one.
        const bool repeat = config_.loaderAnswerDelayMs <= 0 &&
                            nowMs_ - lastHandshakeMs_ < kHandshakeRepeatMs;
        if (!config_.faults.loaderSilent && !repeat) {
          out.push_back(config_.faults.handshakeReply);
          lastHandshakeMs_ = nowMs_;
        }
      } else if (b == kSoh) {
        // SOH is stored as byte 0, so the indices in TakePacket match the packet layout.
        packet_.assign(1, b);
        loader_ = Loader::kInPacket;
      } else if (b == kEot) {
        TakeEnd(out);
      } else if (b == kCan) {
        ++stats_.cancelsTaken;
        loader_ = Loader::kOff;
        receiving_.clear();
        expectedBlock_ = 1;
      }
      return;
    case Loader::kInPacket:
      packet_.push_back(b);
      if (packet_.size() == kPacketSize) TakePacket(out);
      return;
  }
}

void SimUnit::TakeEnd(std::vector<std::uint8_t>& out) {
  const SimFaults& f = config_.faults;
  if (f.nakEnd && (f.nakEndTimes == 0 || stats_.endsRefused < f.nakEndTimes)) {
    ++stats_.endsRefused;
    out.push_back(kNak);  // the loader stays, waiting for the end again
    return;
  }
  // The image is whole (an empty one when nothing came before the end).
  if (!f.endSilent) out.push_back(kAck);
  // loader_ is kWaitPacket only after a whole packet has arrived, whether or not it was taken. So
  // an end straight after the trigger or after a cancel yields an empty image.
  firmware_ = loader_ == Loader::kWaitPacket ? receiving_ : std::vector<std::uint8_t>{};
  ++stats_.firmwareUploads;
  loader_ = Loader::kOff;  // the unit starts its new firmware
  // The image is fully reset. Unlike the constructor, this does not set the three bytes again.
  if (config_.factorySettingsAfterUpgrade) {
    SettingsRecord scratch;
    LoadFactoryDefaults(image_, scratch);
  }
  receiving_.clear();
  expectedBlock_ = 1;
}

void SimUnit::TakePacket(std::vector<std::uint8_t>& out) {
  loader_ = Loader::kWaitPacket;
  const std::uint8_t block = packet_[1];
  const std::uint16_t crc = Crc16Xmodem(packet_.data() + 3, 128);
  // Block plus complement must equal 0xFF modulo 256, for example block 3 with 252. The CRC over
  // the 128 data bytes is compared high byte first.
  const bool sound = static_cast<std::uint8_t>(block + packet_[2]) == 0xFF &&
                     packet_[131] == (crc >> 8) && packet_[132] == (crc & 0xFF);
  // A block one below the expected one is a resend of a packet already taken: it passes these
  // checks and is acknowledged again, but not appended.
  if (!sound || (block != expectedBlock_ && block != static_cast<std::uint8_t>(expectedBlock_ - 1))) {
    out.push_back(kNak);
    return;
  }
  // Fault packet numbers are 1-based positions in the image, since packetsTaken grows only when a
  // new block is appended.
  const int number = stats_.packetsTaken + 1;
  if (config_.faults.nakAtPacket == number &&
      (config_.faults.nakTimes == 0 || naksGiven_ < config_.faults.nakTimes)) {
    ++naksGiven_;
    out.push_back(kNak);
    return;
  }
  if (config_.faults.nakOnceEvery > 0 && number % config_.faults.nakOnceEvery == 0 &&
      lastRefusedOnce_ != number) {
    lastRefusedOnce_ = number;
    out.push_back(kNak);
    return;
  }
  if (config_.faults.cancelAtPacket == number) {
    if (config_.faults.cancelAfterAck) out.push_back(kAck);
    out.push_back(kCan);
    if (config_.faults.cancelTwice) out.push_back(kCan);
    // After a cancel the loader again waits for a first packet or a trigger, starting from block
    // 1.
    loader_ = Loader::kWaitFirst;
    receiving_.clear();
    expectedBlock_ = 1;
    return;
  }
  if (block == expectedBlock_) {
    receiving_.insert(receiving_.end(), packet_.begin() + 3, packet_.begin() + 131);
    ++expectedBlock_;
    ++stats_.packetsTaken;
  }
  out.push_back(kAck);
}

}  // namespace velm::sim
