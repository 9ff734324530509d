/*
 * Builds the frames a simulated unit sends and reads back frames the tool wrote into its 90-byte
 * transmit buffer. UnitFrame adds the header, length, XOR check and trailer; the settings, status
 * and yaw helpers fill the data and pass it through UnitFrame padded to 90 bytes.
 */
#include "support/unit_frames.h"

#include "link/unit.h"

namespace velm::test {

std::vector<std::uint8_t> UnitFrame(std::uint8_t type, std::uint8_t command, std::uint8_t counter,
                                    const std::vector<std::uint8_t>& data, bool padded) {
  std::vector<std::uint8_t> body = {type, command, counter};
  for (auto b : data) body.push_back(b);
  // The length counts the whole body, itself and the check included: with empty data it is 3 + 2 =
  // 5, and the frame is 9 bytes, its length plus 4.
  body.push_back(static_cast<std::uint8_t>(body.size() + 2));
  std::uint8_t check = 0;
  for (auto b : body) check ^= b;
  body.push_back(check);
  std::vector<std::uint8_t> frame = {0x7F, 0x2F};
  for (auto b : body) frame.push_back(b);
  frame.push_back(0x7E);
  frame.push_back(0x0E);
  if (padded && frame.size() < 90) frame.resize(90, 0);
  return frame;
}

std::vector<std::uint8_t> SettingsFrame(std::uint8_t counter, const SettingsImage& image) {
  std::vector<std::uint8_t> data(image.bytes.begin(), image.bytes.end());
  return UnitFrame(10, 30, counter, data, true);
}

std::vector<std::uint8_t> StatusFrame(std::uint8_t counter, std::uint16_t version,
                                      std::uint8_t condition,
                                      const std::array<std::int16_t, 6>& channels) {
  // The body's bytes 3 to 39: the channel words (high byte first) at 3, 5,
  // 7, 9, 11 and 14, the condition at 13, the version at 38 (low) and 39.
  std::vector<std::uint8_t> data(37, 0);
  // Body offsets; subtracting 3 skips type, command and counter. A negative channel is stored as
  // its two's-complement word, so -1 gives FF FF.
  constexpr std::size_t kAt[6] = {3, 5, 7, 9, 11, 14};
  for (std::size_t i = 0; i < 6; ++i) {
    const auto word = static_cast<std::uint16_t>(channels[i]);
    data[kAt[i] - 3] = static_cast<std::uint8_t>(word >> 8);
    data[kAt[i] - 2] = static_cast<std::uint8_t>(word & 0xFF);
  }
  data[13 - 3] = condition;
  // Version 412 (0x019C) puts 9C at body byte 38 and 01 at byte 39.
  data[38 - 3] = static_cast<std::uint8_t>(version & 0xFF);
  data[39 - 3] = static_cast<std::uint8_t>(version >> 8);
  return UnitFrame(10, 40, counter, data, true);
}

ToolFrame ReadToolFrame(const std::array<std::uint8_t, 90>& wire) {
  ToolFrame f;
  // The frame's own length is its length byte + 4, ending in 7E 0E.
  for (std::size_t n : {std::size_t{9}, std::size_t{16}, std::size_t{87}}) {
    if (wire[n - 2] == 0x7E && wire[n - 1] == 0x0E && wire[n - 4] == n - 4) {
      f.command = wire[n - 7];
      f.mode = wire[n - 5];
      f.payload.assign(wire.begin() + 2, wire.begin() + static_cast<std::ptrdiff_t>(n - 7));
    }
  }
  return f;
}

std::vector<std::uint8_t> YawSettingsFrame(std::uint8_t counter, std::int8_t yawGain) {
  SettingsImage image;
  image.bytes.fill(20);
  image[YawGain] = yawGain;
  return SettingsFrame(counter, image);
}

std::vector<std::uint8_t> Cat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

ToolFrame LastSent(const Unit& unit) { return ReadToolFrame(unit.Link().TransmitBuffer); }

}  // namespace velm::test
