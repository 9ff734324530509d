// The frames of the serial link: building what the tool sends from the
// settings image and the link variables, and finding and decoding what the
// unit sends back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "link/settings_image.h"

namespace velm {

class CommPort;

inline constexpr std::uint8_t kFrameHeader0 = 0x7F;
inline constexpr std::uint8_t kFrameHeader1 = 0x2F;
inline constexpr std::uint8_t kFrameTrailer0 = 0x7E;
inline constexpr std::uint8_t kFrameTrailer1 = 0x0E;
inline constexpr std::size_t kWireFrameSize = 90;  // every frame on the wire, padded
inline constexpr std::size_t kMaxBody = 90;

// Commands of the link.
enum FrameCommand : std::uint8_t {
  kCmdQuery = 10,
  kCmdAck = 20,
  kCmdSettings = 30,
  kCmdStatus = 40,
  kCmdControl = 50,
};

// Kinds of frame: SendFrame builds a settings or control frame only for these
// kinds, and the unit's frames are acted on only when their type is one of
// them.
enum FrameKind : std::uint8_t {
  kKindQuery = 10,
  kKindSettings = 30,
};
inline constexpr bool IsFrameKind(std::uint8_t kind) {
  return kind == kKindQuery || kind == kKindSettings;
}

// What the unit is asked to send back; carried in every frame.
enum LinkModeValue : std::uint8_t {
  kModeQuiet = 0,
  kModeSettings = 30,
  kModeStatus = 40,
};

// Request values of the control frame.
inline constexpr std::uint8_t kControlCollectiveZero = 101;  // control byte 0
inline constexpr std::uint8_t kControlStoreFailsafe = 11;    // control byte 2
inline constexpr std::uint8_t kControlOptimizeStart = 102;   // control byte 3
inline constexpr std::uint8_t kControlOptimizeEnd = 0;       // control byte 3

struct LinkVariables {
  std::uint8_t TxCounter = 0;
  std::uint8_t LinkMode = 0;
  bool ReplyPending = false;
  std::uint8_t ControlByte0 = 0;
  std::uint8_t ControlByte2 = 0;
  std::uint8_t ControlByte3 = 0;
  std::array<std::uint8_t, kWireFrameSize> TransmitBuffer{};
  std::array<std::uint8_t, kMaxBody> LastFrameBody{};
  std::uint8_t LastFrameLength = 0;
};

// Builds the frame for (kind, command) into the transmit buffer and returns
// its length n (9, 16 or 87); the buffer holds zeros after it.
std::size_t BuildFrame(std::uint8_t kind, std::uint8_t command, const SettingsImage& image,
                       LinkVariables& link);

// Builds the frame and writes all 90 bytes when the port is open. Returns
// whether the bytes went to an open port (the frame is built either way).
bool SendFrame(std::uint8_t kind, std::uint8_t command, const SettingsImage& image,
               LinkVariables& link, CommPort& port);

// Finds the first complete frame in the block; its body goes to LastFrameBody.
bool ExtractFrame(const std::uint8_t* block, std::size_t count, LinkVariables& link);

// The check every frame body from the unit has to pass: the length byte and
// the exclusive-or of everything before the check byte.
bool BodyPasses(std::span<const std::uint8_t> body);

// A frame body from the unit, checked and read once for every receiver.
struct UnitFrame {
  enum class Kind {
    kRejected,  // failed the check, or of a type that is not acted on
    kSettings,  // command 30 with the whole image
    kStatus,    // command 40 long enough to hold the condition
    kOther,     // acknowledgement, other commands, short bodies
  };
  Kind kind = Kind::kRejected;
  std::uint8_t command = 0;
  std::uint8_t counterEcho = 0;
  // A status frame long enough to carry all six channel words.
  bool carriesChannels = false;
};
UnitFrame ReadUnitFrame(std::span<const std::uint8_t> body);

// What the frame carries into the image: all 78 bytes of a settings frame,
// the condition of a status frame; nothing for the others.
void ApplyUnitFrame(const UnitFrame& frame, std::span<const std::uint8_t> body,
                    SettingsImage& image);

// Acts on LastFrameBody: counter echo, settings, condition.
void DecodeFrame(LinkVariables& link, SettingsImage& image);

// Reading a status body (command 40); fields beyond the body read as 0.
inline constexpr std::size_t kStatusChannels = 6;
// The shortest status body that holds all six channel words: the last one
// ends at byte 15, before the length and check bytes.
inline constexpr std::size_t kStatusChannelsLength = 18;
inline constexpr int kChannelCentre = 3800;
std::int16_t StatusChannelWord(std::span<const std::uint8_t> body, std::size_t channel);
// A channel word as the stick value the windows show: 1050 raw units from
// the centre make 100; beyond a signed byte it is held at its end.
int StickValueOfRaw(int raw);
std::uint16_t StatusFirmwareVersion(std::span<const std::uint8_t> body);

}  // namespace velm
