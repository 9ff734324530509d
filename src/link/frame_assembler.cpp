#include "link/frame_assembler.h"

#include "link/frame_codec.h"

namespace velm {

void FrameAssembler::Reset() {
  state_ = State::kIdle;
  write_ = kFirstByte;
  buffer_.fill(0);
}

void FrameAssembler::Restart() {
  state_ = State::kCollecting;
  write_ = kFirstByte;
  buffer_.fill(0);
}

void FrameAssembler::Feed(std::span<const std::uint8_t> bytes, const Dispatch& dispatch) {
  for (const std::uint8_t b : bytes) {
    switch (state_) {
      case State::kIdle:
        if (b == kFrameHeader0) state_ = State::kHeaderByte;
        break;
      case State::kHeaderByte:
        if (b == kFrameHeader1) {
          Restart();
        } else if (b != kFrameHeader0) {
          state_ = State::kIdle;
        }
        break;
      case State::kCollecting: {
        if (write_ >= kBufferSize) {
          // Too long for a frame of the unit's: drop what was collected and
          // look for the next header from this byte on (the header may have
          // begun with the last byte collected).
          const bool headerByte = buffer_[write_ - 1] == kFrameHeader0;
          Reset();
          if (headerByte && b == kFrameHeader1) {
            Restart();
          } else if (b == kFrameHeader0) {
            state_ = State::kHeaderByte;
          }
          break;
        }
        buffer_[write_++] = b;
        const std::uint8_t a = buffer_[write_ - 2];
        if (a == kFrameHeader0 && b == kFrameHeader1) {
          // A header inside a frame: that frame is lost, the next one
          // starts here. The bytes after it are read as usual, so a whole
          // frame behind a broken one is still found.
          Restart();
        } else if (a == kFrameTrailer0 && b == kFrameTrailer1) {
          const std::size_t length = write_ - 4;
          const std::span<const std::uint8_t> body(buffer_.data() + kFirstByte, length);
          // The data may hold the trailer's two bytes (a channel word whose
          // low byte is 0x7E before one whose high byte is 0x0E, near the
          // stick's centre). A body that fails its check there is not the
          // end of the frame: collecting goes on to the real trailer.
          if (!BodyPasses(body)) {
            if (write_ >= kBufferSize) Reset();
            break;
          }
          // The body goes out from the buffer itself; the buffer is
          // cleared only afterwards.
          if (dispatch) dispatch(body);
          Reset();
        }
        break;
      }
    }
  }
}

}  // namespace velm
