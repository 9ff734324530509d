#include "support/played_unit.h"

#include "link/frame_codec.h"
#include "link/unit.h"
#include "models/panel_model.h"
#include "support/main_window_fixture.h"
#include "support/unit_frames.h"

namespace velm::test {

int SentFrame::Setting(ImageByte at) const {
  return command == kCmdSettings ? static_cast<std::int8_t>(bytes[2 + at]) : -1000;
}

SettingsImage SentFrame::Settings() const {
  SettingsImage image;
  for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::int8_t>(bytes[2 + i]);
  return image;
}

std::vector<SentFrame> ReadSentFrames(PtyPair& pty, int quietMs) {
  std::vector<SentFrame> frames;
  for (;;) {
    Bytes f = pty.Read(kWireFrameSize, quietMs);
    if (f.size() < kWireFrameSize) break;
    // The frame's own length is its length byte + 4, ending in 7E 0E.
    SentFrame s;
    for (std::size_t n : {std::size_t{9}, std::size_t{16}, std::size_t{87}}) {
      if (f[n - 2] == kFrameTrailer0 && f[n - 1] == kFrameTrailer1 && f[n - 4] == n - 4) {
        s.command = f[n - 7];
        s.counter = f[n - 6];
        s.mode = f[n - 5];
      }
    }
    s.bytes = std::move(f);
    frames.push_back(std::move(s));
  }
  return frames;
}

PlayedUnit::PlayedUnit(PtyPair& pty, Unit& unit) : held(StartImage()), pty_(pty), unit_(unit) {
  const int panel[kPanelValueCount] = {15, 10, 15, 10, 15, 15, 10};
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    held[PanelValues()[i].imageByte] = static_cast<std::int8_t>(panel[i]);
  }
}

void PlayedUnit::Answer(const SentFrame& frame) {
  const auto counter = static_cast<std::uint8_t>(frame.counter);
  if (frame.command == kCmdControl) held[Condition] = static_cast<std::int8_t>(frame.bytes[3]);
  if (frame.command == kCmdSettings) {
    const SettingsImage sent = frame.Settings();
    for (std::size_t i = 0; i < kImageSize; ++i) {
      if (static_cast<int>(i) != keepByte && i != Condition) held[i] = sent[i];
    }
  }
  if (frame.mode == kModeSettings) {
    pty_.Write(SettingsFrame(counter, held));
  } else if (frame.mode == kModeStatus) {
    pty_.Write(StatusFrame(counter, 400, static_cast<std::uint8_t>(held[Condition])));
  } else {
    pty_.Write(UnitFrame(10, kCmdAck, counter, {}, true));
  }
}

std::vector<SentFrame> PlayedUnit::Frames(bool answer, int quietMs) {
  Pump(10);
  std::vector<SentFrame> frames = ReadSentFrames(pty_, quietMs);
  if (!answer || frames.empty()) return frames;
  for (const SentFrame& f : frames) Answer(f);
  // The answer to the last frame is in once the tool expects no reply, or
  // has sent something after taking it.
  const int last = frames.back().counter;
  WaitUntil([&] { return !unit_.ReplyPending() || unit_.Link().TxCounter != last; });
  return frames;
}

bool PlayedUnit::AnswerConnect() {
  // The query for the settings; then, the settings in, the tool asks the
  // unit to be quiet and for one status frame, and is quiet again.
  for (int round = 0; round < 3 && !unit_.Connected(); ++round) Frames();
  if (!unit_.Connected()) return false;
  Frames();  // the last "quiet"
  return true;
}

}  // namespace velm::test
