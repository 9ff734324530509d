// The process-wide state of the link: the unit's settings as the tool holds
// them, the link variables, the one serial port and the one receiver of the
// unit's frames. The application makes one and hands it to every window;
// tests make their own.
//
// Windows ask the unit by intent; only the requests below set the link
// mode, the control bytes and the kind of frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "link/comm_port.h"
#include "link/frame_codec.h"
#include "link/frame_receiver.h"
#include "link/settings_image.h"

namespace velm {

struct Unit {
  SettingsImage image;
  SettingsRecord record;
  LinkVariables link;
  CCommPort port;
  // The unit's settings as far as the tool knows them: the last settings
  // frame received, and every settings frame sent since. None until the
  // unit has reported its settings this run.
  std::optional<SettingsImage> held;
  // The unit's firmware version in hundredths, once a status frame said it.
  std::optional<std::uint16_t> firmwareVersion;
  // A firmware upgrade has the line: the unit's loader takes every byte, so
  // no request sends anything until it ends.
  bool loaderBusy = false;
  FrameReceiver receiver{port, image, link, held, firmwareVersion};

  // Each request builds its frame from the image and the link variables
  // and writes it when the port is open; it returns whether every frame it
  // sent went to an open port. With the port closed nothing is sent and
  // nothing else changes but the counter and the mode.

  // The whole settings image; the link mode stays as it is.
  bool SendSettings();
  // Mode 30: the unit answers with its settings.
  bool AskForSettings();
  // Mode 40: the unit streams status frames (the live channels) until told
  // otherwise.
  bool StreamStatus();
  // Mode 0: the unit sends nothing further.
  bool Quiet();
  // The unit stores the sticks' current throttle and collective as its
  // failsafe.
  bool StoreFailsafe();
  // The unit measures the collective-compensation zero again, then is asked
  // for its settings, which carry the new zero (two frames).
  bool ZeroCollectiveCompensation();
  // The unit tilts the swash to show the pirouette optimisation's direction
  // until the check is stopped; every control frame meanwhile says so.
  bool StartPirouetteCheck();
  bool StopPirouetteCheck();
  // Condition 1 or 2 goes into the image and to the unit.
  bool ChooseCondition(std::int8_t condition);

  // Whether the unit was last told to send nothing further.
  bool IsQuiet() const { return link.LinkMode == kModeQuiet; }

 private:
  bool SendQuery(LinkModeValue mode);
  bool SendControl();
};

}  // namespace velm
