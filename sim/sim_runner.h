// Runs a SimUnit on a pseudo-terminal (or a given serial device) in a thread
// of its own: reads what the tool writes, answers, streams status frames, and
// can pace both directions to the wire time of a real line.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/sim_unit.h"

namespace velm::sim {

struct RunnerConfig {
  SimConfig unit;
  std::string device;          // empty: make a pseudo-terminal
  int paceBaud = 0;            // 0: no pacing; else 10 bits a byte at this rate
  bool splitFrames = false;    // write every answer in two parts, 5 ms apart
  int hangUpAfterFrames = 0;   // close the line after this many frames taken
  int hangUpAfterMs = 0;       // close the line this long after the start
  bool echo = false;           // no unit: every byte read goes straight back
};

class SimRunner {
 public:
  SimRunner();
  ~SimRunner();
  SimRunner(const SimRunner&) = delete;
  SimRunner& operator=(const SimRunner&) = delete;

  // Opens the line and starts the thread; false with a reason on failure.
  bool Start(const RunnerConfig& config, std::string* error = nullptr);
  void Stop();
  // Closes the line as a pulled cable would; the thread ends.
  void HangUp();
  bool Running() const;

  // The path the tool opens: the pseudo-terminal's far end, or the device.
  const std::string& Path() const { return path_; }

  // Work on the unit under the runner's lock (state, faults, statistics).
  void With(const std::function<void(SimUnit&)>& f);
  // Everything the line carried, for tests: bytes in from the tool.
  std::vector<std::uint8_t> Received();

  // For measuring how soon the tool shows a status frame: when its trailer
  // went into the line (the frame is complete), when its last padding byte
  // did (its 90 bytes are written), and its first channel word.
  struct StatusStamp {
    std::chrono::steady_clock::time_point complete;
    std::chrono::steady_clock::time_point written;
    std::int16_t firstWord;
  };
  std::vector<StatusStamp> StatusStamps();

 private:
  struct State;
  void Loop();

  RunnerConfig config_;
  std::string path_;
  std::unique_ptr<State> state_;
  std::thread thread_;
};

}  // namespace velm::sim
