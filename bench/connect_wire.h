// The least time a connection can take on the wire, worked out from the
// frames the tool and the simulated unit build.
//
// Each side acts on a frame as soon as its trailer has arrived; the padding
// after the trailer (every frame is 90 bytes on the wire) only keeps the
// line busy. Connecting is a chain of four exchanges, each waiting for the
// trailer of the one before:
//   1. the tool's query asking for settings, up to its trailer;
//   2. the unit's settings frame, up to its trailer;
//   3. the tool's two queries in answer: the one that quiets the unit goes
//      out whole, padding and all, before the one asking for status, which
//      counts up to its trailer (the unit's acknowledgement of the first is
//      on its own line meanwhile, and is over by then);
//   4. the unit's status frame, up to its trailer: the tool is connected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/frame_codec.h"
#include "sim/sim_unit.h"

namespace velm::bench {

struct ConnectWire {
  std::size_t query = 0;     // the query, up to its trailer
  std::size_t settings = 0;  // the unit's settings frame, up to its trailer
  std::size_t answer = 0;    // the quieting query whole, the status request to its trailer
  std::size_t status = 0;    // the unit's status frame, up to its trailer
  std::size_t Bytes() const { return query + settings + answer + status; }
  // At `baud`, 10 bits a byte (8N1).
  double Ms(int baud) const { return static_cast<double>(Bytes()) * 10 * 1000.0 / baud; }
  std::string Breakdown() const {
    return std::to_string(query) + " + " + std::to_string(settings) + " + " +
           std::to_string(answer) + " + " + std::to_string(status) + " = " +
           std::to_string(Bytes()) + " bytes";
  }
};

namespace detail {

// Bytes from the start of `bytes` up to and including the first trailer.
inline std::size_t ThroughTrailer(const std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == kFrameTrailer0 && bytes[i + 1] == kFrameTrailer1) return i + 2;
  }
  return 0;
}

// The tool's query asking for `mode`, and its length up to the trailer.
inline std::vector<std::uint8_t> Query(std::uint8_t mode, LinkVariables& link,
                                       std::size_t* length) {
  SettingsImage image{};
  link.LinkMode = mode;
  *length = BuildFrame(kKindQuery, kCmdQuery, image, link);
  return {link.TransmitBuffer.begin(), link.TransmitBuffer.end()};
}

}  // namespace detail

// The critical path of connecting, from the frames as built.
inline ConnectWire ConnectCriticalPath() {
  ConnectWire wire;
  LinkVariables link;
  sim::SimUnit unit;
  std::vector<std::uint8_t> out;
  std::size_t n = 0;

  const auto ask = detail::Query(kModeSettings, link, &n);
  unit.Receive(ask.data(), ask.size(), 0, out);
  wire.query = n;
  wire.settings = detail::ThroughTrailer(out);

  out.clear();
  const auto quiet = detail::Query(kModeQuiet, link, &n);
  unit.Receive(quiet.data(), quiet.size(), 0, out);
  out.clear();
  const auto stream = detail::Query(kModeStatus, link, &n);
  unit.Receive(stream.data(), stream.size(), 0, out);
  wire.answer = quiet.size() + n;
  wire.status = detail::ThroughTrailer(out);
  return wire;
}

}  // namespace velm::bench
