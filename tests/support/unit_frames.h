// Frames as the unit sends them, for tests that play the unit by hand.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "link/settings_image.h"

namespace velm {
class Unit;
}

namespace velm::test {

// Header, body (type, command, counter echo, data, length, check), trailer;
// with `padded` the frame is filled with zeros to the 90 bytes of the wire.
std::vector<std::uint8_t> UnitFrame(std::uint8_t type, std::uint8_t command, std::uint8_t counter,
                                    const std::vector<std::uint8_t>& data, bool padded = false);

// The unit's settings answer carrying `image`, padded to the wire's 90 bytes.
std::vector<std::uint8_t> SettingsFrame(std::uint8_t counter, const SettingsImage& image);
// A status frame with the firmware version (hundredths), the condition and
// the six channel words, padded to the wire's 90 bytes.
std::vector<std::uint8_t> StatusFrame(std::uint8_t counter, std::uint16_t version,
                                      std::uint8_t condition,
                                      const std::array<std::int16_t, 6>& channels = {
                                          3800, 3800, 3800, 3800, 3800, 3800});

// The unit's settings answer with every byte 20 but the yaw gain.
std::vector<std::uint8_t> YawSettingsFrame(std::uint8_t counter, std::int8_t yawGain);

// `a` followed by `b`.
std::vector<std::uint8_t> Cat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b);

// A frame the tool built, read back from its 90 bytes: its command, link
// mode and payload (command -1 when the bytes hold no frame of the tool's).
struct ToolFrame {
  int command = -1;
  int mode = -1;
  std::vector<std::uint8_t> payload;
};
ToolFrame ReadToolFrame(const std::array<std::uint8_t, 90>& wire);
// The frame the tool last put in the unit's transmit buffer.
ToolFrame LastSent(const Unit& unit);

}  // namespace velm::test
