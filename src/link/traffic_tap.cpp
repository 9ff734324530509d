/*
 * Builds one log line per transfer: local time to the millisecond, TX or RX, the byte count, then
 * each byte as two uppercase hex digits.
 */
#include "link/traffic_tap.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace velm {

std::int64_t UnixMsNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string FormatTraffic(std::int64_t unixMs, TrafficDirection direction,
                          const std::uint8_t* bytes, std::size_t n) {
  const std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  char head[64];
  const std::size_t used = std::strftime(head, sizeof head, "%Y-%m-%d %H:%M:%S", &local);
  // The date and time use 19 of the 64 characters, which leaves room for the milliseconds,
  // direction and count.
  std::snprintf(head + used, sizeof head - used, ".%03d %s %zu",
                static_cast<int>(unixMs % 1000), direction == TrafficDirection::kSent ? "TX" : "RX",
                n);
  std::string line(head);
  static constexpr char kHex[] = "0123456789ABCDEF";
  line.reserve(line.size() + 3 * n);
  // Example: bytes 0x90 and 0x7F append " 90 7F"; the high nibble selects the first digit.
  for (std::size_t i = 0; i < n; ++i) {
    line += ' ';
    line += kHex[bytes[i] >> 4];
    line += kHex[bytes[i] & 0x0F];
  }
  return line;
}

}  // namespace velm
