// How opening the serial port went, for the window or the command line to
// word: the step that failed and the error it met.
#pragma once

#include <string>

namespace velm {

enum class PortStep {
  kOpened,  // the port is open and its reader runs
  kNoPort,  // no port chosen (the list is empty)
  kOpen,    // the device could not be opened (or not for this process alone)
  kLine,    // the line could not be set to 9600 8N1
  kSetup,   // the device's buffers could not be set up
  kReader,  // the reader thread could not be started
};

struct PortOpenResult {
  PortStep step = PortStep::kNoPort;
  int error = 0;       // errno (the system's code on Windows); 0 when none
  std::string device;  // the path or name that was tried
  bool ok() const { return step == PortStep::kOpened; }
};

}  // namespace velm
