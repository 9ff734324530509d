// The unit played by a test at the far end of a pseudo-terminal: the frames
// the tool sent, read back whole, and a unit that answers them as the real
// one does, for tests that need to see every byte the tool writes.
#pragma once

#include <cstdint>
#include <vector>

#include "link/settings_image.h"
#include "support/pty_pair.h"

namespace velm {
class Unit;
}

namespace velm::test {

using Bytes = std::vector<std::uint8_t>;

// One frame the tool sent, as the far end read it.
struct SentFrame {
  int command = -1;  // 10 query, 30 settings, 50 control
  int mode = -1;     // LinkMode
  int counter = -1;  // the frame's counter, which the unit's answer echoes
  Bytes bytes;       // the 90 bytes of the wire
  // Byte `at` of the settings a settings frame carries; -1000 for another frame.
  int Setting(ImageByte at) const;
  // The settings a settings frame carries.
  SettingsImage Settings() const;
};

// Every frame the tool wrote until the line has been quiet for `quietMs`.
// Nothing of Qt runs meanwhile.
std::vector<SentFrame> ReadSentFrames(PtyPair& pty, int quietMs);

// A unit that answers as the real one does: a frame that asks for the
// settings (mode 30) with the settings it holds, one that asks for status
// (mode 40) with a status frame, any other with an acknowledgement; a
// settings frame changes what it holds, but for `keepByte`.
class PlayedUnit {
 public:
  // It holds the tool's start values, with the panel's seven as the panel
  // shows them before it hears from a unit.
  PlayedUnit(PtyPair& pty, Unit& unit);

  // Answers the tool's connecting (its query, then its status query) with
  // `held` and firmware V4.00; true once the tool says it is connected.
  bool AnswerConnect();
  // The frames the tool sent since the last call; with `answer`, each is
  // answered and the tool has taken the answers before this returns.
  std::vector<SentFrame> Frames(bool answer = true, int quietMs = 150);

  SettingsImage held;
  int keepByte = -1;

 private:
  void Answer(const SentFrame& frame);

  PtyPair& pty_;
  Unit& unit_;
};

}  // namespace velm::test
