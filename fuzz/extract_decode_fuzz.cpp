// Any block of received bytes through ExtractFrame and DecodeFrame: nothing
// may be read or written out of bounds, and what is found must be a body the
// buffer can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "link/frame_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velm::LinkVariables link;
  velm::SettingsImage image;
  // The first byte, when there is one, plays the counter the unit should echo.
  if (size > 0) {
    link.TxCounter = data[0];
    link.ReplyPending = true;
  }
  if (velm::ExtractFrame(data, size, link)) {
    if (link.LastFrameLength > velm::kMaxBody) std::abort();
    const velm::SettingsImage before = image;
    velm::DecodeFrame(link, image);
    const std::uint8_t* body = link.LastFrameBody.data();
    const bool passes = velm::BodyPasses({body, link.LastFrameLength});
    if (!passes && !(image == before)) std::abort();  // a rejected frame changed the image
    velm::StatusChannelWord({body, link.LastFrameLength}, 5);
    velm::StatusFirmwareVersion({body, link.LastFrameLength});
  }
  return 0;
}
