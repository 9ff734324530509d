/*
 * Builds the list of serial ports a user can pick and maps between list entries and the port
 * numbers passed around elsewhere. On Linux a port number is an entry's position plus one, so a
 * number names whatever entry sits at that position in the list it is looked up in. On Windows it
 * is the n of "COMn", and the device name is built from the number alone.
 */
#include "link/port_list.h"

#include "link/port_watch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#endif

namespace velm {

bool IsAdapterPort(const std::string& path, const std::vector<std::string>& velmPorts) {
#ifdef _WIN32
  if (path.rfind("COM", 0) == 0) return true;
#endif
  // Matched by prefix, so "/dev/ttyUSB0" and "/dev/ttyACM3" both count; a VELM_PORTS path must
  // match exactly.
  return path.rfind("/dev/ttyUSB", 0) == 0 || path.rfind("/dev/ttyACM", 0) == 0 ||
         std::find(velmPorts.begin(), velmPorts.end(), path) != velmPorts.end();
}

#ifdef _WIN32

std::vector<std::string> ListSerialPorts(const std::string& demoPath, const std::string&) {
  std::vector<std::string> ports;
  if (!demoPath.empty()) ports.push_back(demoPath);
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Hardware\\DeviceMap\\SerialComm", 0, KEY_READ, &key) ==
      ERROR_SUCCESS) {
    for (DWORD i = 0;; ++i) {
      char name[256];
      BYTE data[256];
      // One byte of the data buffer is held back so the value can be terminated below even when it
      // fills the buffer.
      DWORD nameSize = sizeof name, dataSize = sizeof data - 1, type = 0;
      if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) !=
          ERROR_SUCCESS) {
        // Ends at the index past the last value, or at a value too long for these buffers.
        break;
      }
      data[dataSize] = 0;
      ports.emplace_back(reinterpret_cast<const char*>(data));
    }
    RegCloseKey(key);
  }
  return ports;
}

int PortNumberOf(const std::vector<std::string>& ports, int index) {
  if (index < 0 || index >= static_cast<int>(ports.size())) return 0;
  const std::string& text = ports[static_cast<std::size_t>(index)];
  // Skips the three letters of "COM": "COM12" gives 12; an entry of three characters or fewer
  // gives 0.
  return text.size() > 3 ? std::atoi(text.c_str() + 3) : 0;
}

std::string DeviceForPort(const std::vector<std::string>&, int portNumber) {
  char name[64];
  std::snprintf(name, sizeof name, "\\\\.\\COM%d", portNumber);
  return name;
}

#else

namespace {

// A serial driver lists ports it could have; an 8250 port without a UART
// reports type 0 and is left out.
bool HasHardware(const std::string& ttyDir) {
  std::ifstream type(ttyDir + "/type");
  int value = -1;
  if (type >> value) return value != 0;
  // A missing or unreadable type file keeps the port.
  return true;
}

}  // namespace

std::vector<std::string> ListSerialPorts(const std::string& demoPath,
                                         const std::string& sysClassTty) {
  std::vector<std::string> ports;
  // The demo unit comes first, so that it is the port chosen at start.
  if (!demoPath.empty()) ports.push_back(demoPath);
  const std::string& root = sysClassTty;
  if (DIR* dir = opendir(root.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.empty() || name[0] == '.') continue;
      struct stat st{};
      // Only ttys with a device link are listed; stat follows the link, so a dangling one is
      // skipped too.
      if (stat((root + "/" + name + "/device").c_str(), &st) != 0) continue;
      if (!HasHardware(root + "/" + name)) continue;
      ports.push_back("/dev/" + name);
    }
    closedir(dir);
  }
  // The demo entry stays first; only the kernel's devices are sorted.
  std::sort(ports.begin() + (demoPath.empty() ? 0 : 1), ports.end());

  // The paths named in VELM_PORTS, while they are there: a link to a
  // simulated unit's line comes and goes as a cable would.
  for (const std::string& path : VelmPortsFromEnvironment()) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) continue;
    // A VELM_PORTS path already found under sysfs is not added a second time.
    if (std::find(ports.begin(), ports.end(), path) == ports.end()) ports.push_back(path);
  }
  return ports;
}

int PortNumberOf(const std::vector<std::string>& ports, int index) {
  if (index < 0 || index >= static_cast<int>(ports.size())) return 0;
  // Position plus one, so that 0 stays free to mean no entry: index 0 gives 1.
  return index + 1;
}

std::string DeviceForPort(const std::vector<std::string>& ports, int portNumber) {
  // Port 1 is ports[0]; 0, negatives and numbers past the end give an empty path.
  if (portNumber < 1 || portNumber > static_cast<int>(ports.size())) return {};
  return ports[static_cast<std::size_t>(portNumber - 1)];
}

#endif

}  // namespace velm
