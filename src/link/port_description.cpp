#include "link/port_description.h"

#include <fstream>

namespace velm {
namespace {

// How far above the tty's device link the USB device directory may be:
// ttyUSB hangs below a USB-serial port below the interface, ttyACM
// directly below the interface.
constexpr int kUsbLevelsUp = 3;

bool Exists(const std::string& file) {
  return std::ifstream(file).good();
}

// Drops the bytes of a UTF-8 sequence that the read limit cut short.
void DropCutCharacter(std::string& text) {
  std::size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return;
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  if (lead < 0xC0) return;  // plain ASCII last: nothing was cut
  const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (text.size() - (start - 1) < need) text.resize(start - 1);
}

}  // namespace

std::string ReadDeviceText(const std::string& file, std::size_t limit) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string raw(limit + 1, '\0');
  in.read(raw.data(), static_cast<std::streamsize>(raw.size()));
  raw.resize(static_cast<std::size_t>(in.gcount()));
  const bool cut = raw.size() > limit;
  if (cut) raw.resize(limit);

  std::string text;
  for (const char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    text.push_back(c);
  }
  if (cut) DropCutCharacter(text);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  return text;
}

PortDescription DescribePort(const std::string& path, const std::string& demoPath,
                             const std::string& sysClassTty) {
  PortDescription d;
  if (!demoPath.empty() && path == demoPath) {
    d.kind = PortKind::kDemo;
    return d;
  }
  // The USB device's strings are optional.
  if (const std::string dir = UsbDeviceFolder(path, sysClassTty); !dir.empty()) {
    d.product = ReadDeviceText(dir + "/product");
    d.manufacturer = ReadDeviceText(dir + "/manufacturer");
  }
  return d;
}

std::string UsbDeviceFolder(const std::string& path, const std::string& sysClassTty) {
  const std::string dev = "/dev/";
  if (path.rfind(dev, 0) != 0) return {};
  const std::string name = path.substr(dev.size());
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    return {};
  }
  // The kernel resolves the "device" link before each "..", so the walk
  // goes up the real device tree. The USB device is the first directory
  // with an idVendor.
  std::string dir = sysClassTty + "/" + name + "/device";
  for (int up = 0; up <= kUsbLevelsUp; ++up, dir += "/..") {
    if (Exists(dir + "/idVendor")) return dir;
  }
  return {};
}

}  // namespace velm
