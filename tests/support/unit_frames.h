// Frames as the unit sends them, for tests that play the unit by hand.
#pragma once

#include <cstdint>
#include <vector>

namespace velm::test {

// Header, body (type, command, counter echo, data, length, check), trailer;
// with `padded` the frame is filled with zeros to the 90 bytes of the wire.
std::vector<std::uint8_t> UnitFrame(std::uint8_t type, std::uint8_t command, std::uint8_t counter,
                                    const std::vector<std::uint8_t>& data, bool padded = false);

}  // namespace velm::test
