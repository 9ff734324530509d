#include "link/frame_assembler.h"

#include <cstring>

#include "link/frame_codec.h"

namespace velm {

void FrameAssembler::Reset() {
  state_ = 0;
  write_ = 2;
  buffer_.fill(0);
  body_.fill(0);
}

void FrameAssembler::Feed(const std::uint8_t* bytes, std::size_t n, const Dispatch& dispatch) {
  if (!bytes) return;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t b = bytes[i];
    switch (state_) {
      case 0:
        if (b == kFrameHeader0) state_ = 1;
        break;
      case 1:
        if (b == kFrameHeader1) {
          state_ = 2;
        } else if (b != kFrameHeader0) {
          state_ = 0;
        }
        break;
      default: {
        if (write_ > 90) {
          // Too long for a frame: drop it with the rest of the batch and
          // wait for the next header.
          Reset();
          return;
        }
        buffer_[write_++] = b;
        const std::uint8_t a = buffer_[write_ - 2];
        if (a == kFrameHeader0 && b == kFrameHeader1) {
          // A header inside a frame: the frame is lost, and so is the rest
          // of this batch.
          Reset();
          return;
        }
        if (a == kFrameTrailer0 && b == kFrameTrailer1) {
          const std::size_t length = write_ - 4;
          state_ = 0;
          write_ = 2;
          std::memcpy(body_.data(), buffer_.data() + 2, length);
          if (dispatch) dispatch(body_.data(), length);
          buffer_.fill(0);
          body_.fill(0);
        }
        break;
      }
    }
  }
}

}  // namespace velm
