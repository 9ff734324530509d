// The main window's byte-by-byte reader of the unit's frames. It keeps its
// state between batches, so a frame split over several reads is still found.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace velm {

class FrameAssembler {
 public:
  using Dispatch = std::function<void(const std::uint8_t* body, std::size_t length)>;

  // Runs the batch through the assembler; every complete frame's body goes
  // to `dispatch` as it is found.
  void Feed(const std::uint8_t* bytes, std::size_t n, const Dispatch& dispatch);
  void Reset();

  int State() const { return state_; }
  std::size_t WritePosition() const { return write_; }

 private:
  static constexpr std::size_t kBufferSize = 91;  // positions 0-90; 0 and 1 stay empty

  int state_ = 0;  // 0 idle, 1 after 0x7F, 2 collecting
  std::size_t write_ = 2;
  std::array<std::uint8_t, kBufferSize> buffer_{};
  std::array<std::uint8_t, 90> body_{};
};

}  // namespace velm
