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

}  // namespace velm::test
