// The serial ports a user can pick: the demo unit's line when there is one,
// then on Linux the kernel's serial devices, sorted, and the paths in
// VELM_PORTS (colon-separated) that are there now; on Windows the
// registry's list of COM ports.
#pragma once

#include <string>
#include <vector>

namespace velm {

// `sysClassTty` is where the kernel lists its tty devices (Linux only).
std::vector<std::string> ListSerialPorts(const std::string& demoPath = {},
                                         const std::string& sysClassTty = "/sys/class/tty");

// Whether `path` is a port a unit is plugged in on: a USB serial adapter
// ("/dev/ttyUSB*", "/dev/ttyACM*", a COM port on Windows) or one of
// `velmPorts` (VELM_PORTS).
bool IsAdapterPort(const std::string& path, const std::vector<std::string>& velmPorts);

// The port number of entry `index`: on Windows the number of "COMn", else the
// entry's position + 1. 0 when there is no such entry.
int PortNumberOf(const std::vector<std::string>& ports, int index);

// The device to open for a port number (the reverse of PortNumberOf); empty
// when the number belongs to no entry.
std::string DeviceForPort(const std::vector<std::string>& ports, int portNumber);

}  // namespace velm
