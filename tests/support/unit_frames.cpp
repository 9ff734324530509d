#include "support/unit_frames.h"

namespace velm::test {

std::vector<std::uint8_t> UnitFrame(std::uint8_t type, std::uint8_t command, std::uint8_t counter,
                                    const std::vector<std::uint8_t>& data, bool padded) {
  std::vector<std::uint8_t> body = {type, command, counter};
  for (auto b : data) body.push_back(b);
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

}  // namespace velm::test
