// Which unit is on a port, as far as the port can tell: the USB identity of
// its adapter. A unit keeps its adapter, so the identity names the unit from
// one plug to the next. A simulated unit's link may carry one in a file
// beside it ("<link>.usb", holding "VID:PID[:SERIAL]"), as velm-sim --usb
// writes it.
#pragma once

#include <string>

namespace velm {

struct UsbIdentity {
  std::string vendor;   // four lower-case hex digits
  std::string product;  // four lower-case hex digits
  std::string serial;   // the adapter's serial number; empty when it has none
  std::string place;    // without a serial: where it is plugged (bus-port path)
};

// The identity as text: "usb:VID:PID:SERIAL", else "usb:VID:PID@PLACE";
// empty for none.
std::string IdentityText(const UsbIdentity& id);

// "VID:PID[:SERIAL]" as velm-sim --usb takes it and writes it: the ids four
// hex digits each, the serial 1-64 letters, digits, '.', '-' or '_'. False
// for anything else.
bool ParseUsbText(const std::string& text, UsbIdentity& id);

// The identity of the unit on `path`: for "/dev/NAME" the USB device above
// the tty in sysfs (its idVendor, idProduct and serial, else its place on
// the bus); for any other path the file "<path>.usb" beside it, the link's
// own path being its place. Empty when the port has no USB identity.
std::string PortIdentity(const std::string& path,
                         const std::string& sysClassTty = "/sys/class/tty");

}  // namespace velm
