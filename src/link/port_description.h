// What the port list shows beside a port's path: whether it is the demo
// unit's line, and for a USB serial adapter the names its USB device gives
// (read from sysfs). The texts are the device's own, not the tool's: the
// window words the demo line itself.
#pragma once

#include <cstddef>
#include <string>

namespace velm {

enum class PortKind {
  kDemo,    // the simulated unit started with the tool
  kSerial,  // any other device or path
};

struct PortDescription {
  PortKind kind = PortKind::kSerial;
  std::string product;       // USB "product" string; empty when there is none
  std::string manufacturer;  // USB "manufacturer" string; empty when there is none
};

// Describes `path`. It is the demo when it equals `demoPath` (non-empty);
// a "/dev/NAME" device is looked up under `sysClassTty`/NAME.
PortDescription DescribePort(const std::string& path, const std::string& demoPath,
                             const std::string& sysClassTty = "/sys/class/tty");

// The sysfs folder of the USB device a "/dev/NAME" tty belongs to, looked
// up under `sysClassTty`/NAME; empty for any other path, or a tty with no
// USB device above it.
std::string UsbDeviceFolder(const std::string& path,
                            const std::string& sysClassTty = "/sys/class/tty");

// A sysfs attribute as text fit to show: at most `limit` bytes are read,
// the trailing newline and spaces go, control characters are dropped and a
// multi-byte character cut by the limit is left out. Empty when the file
// cannot be read.
std::string ReadDeviceText(const std::string& file, std::size_t limit = 256);

}  // namespace velm
