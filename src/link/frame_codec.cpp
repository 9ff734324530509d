/*
 * Builds the tool's outgoing frames into the link's transmit buffer and reads the unit's frame
 * bodies back. BuildFrame lays out the header, payload, command, counter, mode, length,
 * exclusive-or check and trailer, and SendFrame writes the whole padded buffer. On the way in, a
 * body found by ExtractFrame or the assembler is checked by BodyPasses and classified by
 * ReadUnitFrame. ApplyUnitFrame then copies the settings or the condition into the image.
 * DecodeFrame chains these for LastFrameBody and clears ReplyPending when the unit echoes the
 * current counter.
 */
#include "link/frame_codec.h"

#include <algorithm>

#include "link/comm_port.h"

namespace velm {
namespace {

constexpr std::size_t kQueryLength = 9;
constexpr std::size_t kControlLength = 16;
constexpr std::size_t kSettingsLength = 87;

}  // namespace

std::size_t BuildFrame(std::uint8_t kind, std::uint8_t command, const SettingsImage& image,
                       LinkVariables& link) {
  auto& tx = link.TransmitBuffer;
  tx.fill(0);
  tx[0] = kFrameHeader0;
  tx[1] = kFrameHeader1;

  // Every field is placed from the end of n: trailer at n-2 and n-1, check at n-3, length at n-4,
  // mode at n-5, counter at n-6, command at n-7. For a query (n = 9) this puts the command at byte
  // 2, right after the header.
  std::size_t n = kQueryLength;
  const bool payloadKind = IsFrameKind(kind);
  if (payloadKind && command == kCmdSettings) {
    n = kSettingsLength;
    for (std::size_t i = 0; i < kImageSize; ++i) {
      tx[2 + i] = static_cast<std::uint8_t>(image[i]);
    }
    tx[2 + Condition] = 0;  // the condition travels only in control frames
  } else if (payloadKind && command == kCmdControl) {
    n = kControlLength;
    tx[2] = link.ControlByte0;
    tx[3] = static_cast<std::uint8_t>(image[Condition]);
    tx[4] = link.ControlByte2;
    tx[5] = link.ControlByte3;
  } else {
    // Any other kind or command goes out as a plain nine-byte query.
    command = kCmdQuery;
  }

  // The counter is raised before it is written and wraps at 256; DecodeFrame compares the unit's
  // echo with this value.
  ++link.TxCounter;
  tx[n - 7] = command;
  tx[n - 6] = link.TxCounter;
  tx[n - 5] = link.LinkMode;
  // The body runs from byte 2 through the check byte at n-3, which is n-4 bytes, so the length
  // byte equals the body length that BodyPasses expects in its next-to-last byte.
  tx[n - 4] = static_cast<std::uint8_t>(n - 4);
  std::uint8_t check = 0;
  // The exclusive-or runs from the body's first byte through the length byte: exactly what
  // BodyPasses recomputes over everything before the check byte.
  for (std::size_t i = 2; i <= n - 4; ++i) check ^= tx[i];
  tx[n - 3] = check;
  tx[n - 2] = kFrameTrailer0;
  tx[n - 1] = kFrameTrailer1;
  // Set on every build, even when SendFrame then finds the port closed.
  link.ReplyPending = true;
  return n;
}

bool SendFrame(std::uint8_t kind, std::uint8_t command, const SettingsImage& image,
               LinkVariables& link, CommPort& port) {
  BuildFrame(kind, command, image, link);
  if (!port.IsOpen()) return false;
  // All 90 bytes go out, including the zeros after the n-byte frame.
  const auto n = link.TransmitBuffer.size();
  return port.Write(link.TransmitBuffer.data(), n) == static_cast<int>(n);
}

bool ExtractFrame(const std::uint8_t* block, std::size_t count, LinkVariables& link) {
  // A null block is read as empty and finds nothing.
  if (!block) count = 0;
  // Collected apart, so that LastFrameBody always holds the last frame found.
  std::array<std::uint8_t, kMaxBody> body{};
  bool started = false;
  std::size_t length = 0;
  // The block is read as if one zero byte followed it.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t first = block[i];
    const std::uint8_t second = i + 1 < count ? block[i + 1] : 0;
    if (first == kFrameHeader0 && second == kFrameHeader1) {
      started = true;
      length = 0;
      ++i;  // collection begins with the byte after the pair
      continue;
    }
    if (!started) continue;
    // The first trailer pair after a header ends the body without a check; the check is made
    // later, when DecodeFrame reads the body.
    if (first == kFrameTrailer0 && second == kFrameTrailer1) {
      link.LastFrameBody = body;
      link.LastFrameLength = static_cast<std::uint8_t>(length);
      return true;
    }
    // A body that outgrows the buffer cannot be a frame of the unit's: drop
    // it and wait for the next header.
    if (length >= kMaxBody) {
      started = false;
      length = 0;
      continue;
    }
    body[length++] = first;
  }
  return false;
}

bool BodyPasses(std::span<const std::uint8_t> body) {
  const std::size_t length = body.size();
  // A body needs at least its length byte and its check byte.
  if (length < 2) return false;
  std::uint8_t check = 0;
  for (std::size_t i = 0; i + 1 < length; ++i) check ^= body[i];
  // Example: body {10, 20, 5, 5, 30} passes, because 10 ^ 20 ^ 5 ^ 5 = 30 and body[3] = 5 is the
  // length.
  return check == body[length - 1] && body[length - 2] == length;
}

UnitFrame ReadUnitFrame(std::span<const std::uint8_t> body) {
  UnitFrame frame;
  const std::size_t length = body.size();
  if (!BodyPasses(body) || !IsFrameKind(body[0])) return frame;
  frame.command = body[1];
  frame.counterEcho = length > 2 ? body[2] : 0;
  frame.kind = UnitFrame::Kind::kOther;
  // A settings body too short to hold the image, or a status body too short
  // to hold the condition, carries nothing worth taking.
  if (frame.command == kCmdSettings && length >= 3 + kImageSize + 2) {
    frame.kind = UnitFrame::Kind::kSettings;
  } else if (frame.command == kCmdStatus && length >= 16) {
    frame.kind = UnitFrame::Kind::kStatus;
    frame.carriesChannels = length >= kStatusChannelsLength;
  }
  return frame;
}

void ApplyUnitFrame(const UnitFrame& frame, std::span<const std::uint8_t> body,
                    SettingsImage& image) {
  if (frame.kind == UnitFrame::Kind::kSettings) {
    for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::int8_t>(body[3 + i]);
  } else if (frame.kind == UnitFrame::Kind::kStatus) {
    image[Condition] = static_cast<std::int8_t>(body[13]);
  }
}

void DecodeFrame(LinkVariables& link, SettingsImage& image) {
  const std::span<const std::uint8_t> body(link.LastFrameBody.data(), link.LastFrameLength);
  const UnitFrame frame = ReadUnitFrame(body);
  // A kOther body still clears ReplyPending when its echo matches the counter, though it carries
  // nothing into the image.
  if (frame.kind == UnitFrame::Kind::kRejected) return;
  if (frame.counterEcho == link.TxCounter) link.ReplyPending = false;
  ApplyUnitFrame(frame, body, image);
}

std::int16_t StatusChannelWord(std::span<const std::uint8_t> body, std::size_t channel) {
  // Each channel is a big-endian byte pair; offsets skip byte 13, the condition, between channel 4
  // (11–12) and channel 5 (14–15).
  static constexpr std::size_t kOffsets[kStatusChannels] = {3, 5, 7, 9, 11, 14};
  if (channel >= kStatusChannels || kOffsets[channel] + 1 >= body.size()) return 0;
  const std::size_t at = kOffsets[channel];
  // Example: bytes 0x0E 0xD8 give 3800, the centre.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(body[at] << 8 | body[at + 1]));
}

std::uint16_t StatusFirmwareVersion(std::span<const std::uint8_t> body) {
  if (body.size() < 40) return 0;
  // Little-endian, unlike the channel words: bytes 0x90 0x01 give 400, shown as "V4.00".
  return static_cast<std::uint16_t>(body[38] | body[39] << 8);
}

}  // namespace velm

namespace velm {

int StickValueOfRaw(int raw) {
  // 2/21 in double precision, truncated.
  const auto v = static_cast<long>((raw - kChannelCentre) * 0.09523809523809523);
  return static_cast<int>(std::clamp(v, -128L, 127L));
}

}  // namespace velm
