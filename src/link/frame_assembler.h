// Reads the unit's frames byte by byte. It keeps its state between batches,
// so a frame split over several reads is found once its trailer arrives, and
// every complete frame of a batch is handed on, in order. Only bodies that
// pass the frame check are handed on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace velm {

class FrameAssembler {
 public:
  using Dispatch = std::function<void(std::span<const std::uint8_t> body)>;

  enum class State {
    kIdle,        // waiting for the header's first byte
    kHeaderByte,  // 0x7F seen
    kCollecting,  // between header and trailer
  };

  // Runs the batch through the assembler; every complete frame's body goes
  // to `dispatch` as soon as its trailer is read.
  void Feed(std::span<const std::uint8_t> bytes, const Dispatch& dispatch);
  void Reset();

  State CurrentState() const { return state_; }
  std::size_t WritePosition() const { return write_; }

 private:
  static constexpr std::size_t kBufferSize = 91;  // positions 0-90; 0 and 1 stay empty
  static constexpr std::size_t kFirstByte = 2;

  // Collecting starts (again) after a header.
  void Restart();

  State state_ = State::kIdle;
  std::size_t write_ = kFirstByte;
  std::array<std::uint8_t, kBufferSize> buffer_{};
};

}  // namespace velm
