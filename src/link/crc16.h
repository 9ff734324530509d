// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final
// exclusive-or. Guards every firmware packet.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velm {

std::uint16_t Crc16Xmodem(const std::uint8_t* data, std::size_t n);

}  // namespace velm
