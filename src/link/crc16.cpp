/*
 * Computes the CRC-16/XMODEM checksum one byte at a time, using a 256-entry table built at compile
 * time from the polynomial 0x1021.
 */
#include "link/crc16.h"

#include <array>

namespace velm {
namespace {

// One step of the polynomial for every value of the high byte.
constexpr std::array<std::uint16_t, 256> MakeTable() {
  std::array<std::uint16_t, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    std::uint16_t crc = static_cast<std::uint16_t>(i << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x8000) ? static_cast<std::uint16_t>(crc << 1 ^ 0x1021)
                           : static_cast<std::uint16_t>(crc << 1);
    }
    table[i] = crc;
  }
  return table;
}

constexpr std::array<std::uint16_t, 256> kTable = MakeTable();

}  // namespace

std::uint16_t Crc16Xmodem(const std::uint8_t* data, std::size_t n) {
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The top byte of the running CRC, combined with the next data byte, picks the table entry;
    // the low byte moves up and that entry is folded in. With n of zero the result stays 0.
    crc = static_cast<std::uint16_t>(crc << 8 ^ kTable[(crc >> 8 ^ data[i]) & 0xFF]);
  }
  return crc;
}

}  // namespace velm
