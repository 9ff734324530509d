// The process-wide state of the link: the unit's settings as the tool holds
// them, the link variables and the one serial port. The application makes one
// and hands it to every window; tests make their own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "link/comm_port.h"
#include "link/frame_codec.h"
#include "link/settings_image.h"

namespace velm {

struct Unit {
  SettingsImage image;
  SettingsRecord record;
  LinkVariables link;
  CCommPort port;

  bool SendFrame(std::uint8_t kind, std::uint8_t command) {
    return velm::SendFrame(kind, command, image, link, port);
  }
  bool ExtractFrame(const std::uint8_t* block, std::size_t count) {
    return velm::ExtractFrame(block, count, link);
  }
  void DecodeFrame() { velm::DecodeFrame(link, image); }
};

}  // namespace velm
