#include "link/unit.h"

namespace velm {

bool Unit::SendQuery(LinkModeValue mode) {
  if (loaderBusy) return false;
  link.LinkMode = mode;
  return velm::SendFrame(kKindQuery, kCmdQuery, image, link, port);
}

bool Unit::SendControl() {
  if (loaderBusy) return false;
  return velm::SendFrame(kKindSettings, kCmdControl, image, link, port);
}

bool Unit::SendSettings() {
  if (loaderBusy) return false;
  const bool sent = velm::SendFrame(kKindSettings, kCmdSettings, image, link, port);
  if (sent && held) {
    // The unit keeps its condition: the settings frame carries none.
    const std::int8_t condition = (*held)[Condition];
    *held = image;
    (*held)[Condition] = condition;
  }
  return sent;
}

bool Unit::AskForSettings() {
  return SendQuery(kModeSettings);
}

bool Unit::StreamStatus() {
  return SendQuery(kModeStatus);
}

bool Unit::Quiet() {
  return SendQuery(kModeQuiet);
}

bool Unit::StoreFailsafe() {
  link.ControlByte2 = kControlStoreFailsafe;
  const bool sent = SendControl();
  link.ControlByte2 = 0;
  return sent;
}

bool Unit::ZeroCollectiveCompensation() {
  link.ControlByte0 = kControlCollectiveZero;
  const bool measured = SendControl();
  // The second frame asks for the settings (mode 30) with no request of
  // its own; the unit's answer carries the new zero.
  link.LinkMode = kModeSettings;
  link.ControlByte0 = 0;
  const bool asked = SendControl();
  return measured && asked;
}

bool Unit::StartPirouetteCheck() {
  link.ControlByte3 = kControlOptimizeStart;
  return SendControl();
}

bool Unit::StopPirouetteCheck() {
  link.ControlByte3 = kControlOptimizeEnd;
  return SendControl();
}

bool Unit::ChooseCondition(std::int8_t condition) {
  image[Condition] = condition;
  const bool sent = SendControl();  // the control frame carries the condition
  if (sent && held) (*held)[Condition] = condition;
  return sent;
}

}  // namespace velm
