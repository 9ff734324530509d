// A listener to every byte that goes over the serial line, for a log a pilot
// can send to support. The port calls it from the thread that moved the bytes
// (the window's for writes, the reader's for reads), one call at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velm {

enum class TrafficDirection { kSent, kReceived };

class TrafficTap {
 public:
  virtual ~TrafficTap() = default;
  virtual void OnTraffic(TrafficDirection direction, const std::uint8_t* bytes,
                         std::size_t n) = 0;
};

// "2026-12-13 20:40:01.123 TX 90 7F 2F ..." in local time, without a newline.
std::string FormatTraffic(std::int64_t unixMs, TrafficDirection direction,
                          const std::uint8_t* bytes, std::size_t n);

// The milliseconds since 1970 now.
std::int64_t UnixMsNow();

}  // namespace velm
