/*
 * Builds text naming the USB adapter behind a serial port, so the same unit is recognised from one
 * plug to the next. For a /dev path the ids, serial and bus place come from sysfs; for any other
 * path they come from a "VID:PID[:SERIAL]" file beside it, parsed by ParseUsbText. Both routes
 * check the ids as four hex digits, lowered in place, and the serial against a small character
 * set, then hand the UsbIdentity to IdentityText. That text prefers the serial over the place and
 * is empty when neither is present.
 */
#include "link/unit_identity.h"

#include <cctype>

#include "link/port_description.h"

namespace velm {
namespace {

constexpr std::size_t kMaxSerial = 64;

bool IsHexId(std::string& text) {
  if (text.size() != 4) return false;
  for (char& c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return true;
}

bool IsSerial(const std::string& text) {
  // A serial is 1 to kMaxSerial letters, digits, '.', '-' or '_'; anything else counts as no
  // serial.
  if (text.empty() || text.size() > kMaxSerial) return false;
  for (const char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string IdentityText(const UsbIdentity& id) {
  // Without both ids, or with neither serial nor place, the identity could not tell adapters
  // apart, so it is empty.
  if (id.vendor.empty() || id.product.empty()) return {};
  const std::string ids = "usb:" + id.vendor + ":" + id.product;
  if (!id.serial.empty()) return ids + ":" + id.serial;
  if (!id.place.empty()) return ids + "@" + id.place;
  return {};
}

bool ParseUsbText(const std::string& text, UsbIdentity& id) {
  UsbIdentity parsed;
  const std::size_t first = text.find(':');
  if (first == std::string::npos) return false;
  // With one colon the product runs to the end: "04d8:000a" gives no serial, and "04d8:000a:AB1"
  // gives serial "AB1". A third colon stays in the serial and fails IsSerial.
  const std::size_t second = text.find(':', first + 1);
  parsed.vendor = text.substr(0, first);
  parsed.product = text.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                     : second - first - 1);
  if (second != std::string::npos) {
    parsed.serial = text.substr(second + 1);
    if (!IsSerial(parsed.serial)) return false;
  }
  if (!IsHexId(parsed.vendor) || !IsHexId(parsed.product)) return false;
  // `id` is written only when every part passed.
  id = parsed;
  return true;
}

std::string PortIdentity(const std::string& path, const std::string& sysClassTty) {
  UsbIdentity id;
  if (path.rfind("/dev/", 0) == 0) {
    const std::string dir = UsbDeviceFolder(path, sysClassTty);
    if (dir.empty()) return {};
    id.vendor = ReadDeviceText(dir + "/idVendor", 8);
    id.product = ReadDeviceText(dir + "/idProduct", 8);
    if (!IsHexId(id.vendor) || !IsHexId(id.product)) return {};
    const std::string serial = ReadDeviceText(dir + "/serial", kMaxSerial + 1);
    // A missing or unusable serial is not fatal: the place below then names the adapter.
    if (IsSerial(serial)) id.serial = serial;
    // Without a serial number the adapter is told apart by the socket it
    // is plugged into: bus number and port path ("1-1.2").
    const std::string bus = ReadDeviceText(dir + "/busnum", 8);
    const std::string devpath = ReadDeviceText(dir + "/devpath", 64);
    // Bus "1" and devpath "1.2" give "1-1.2"; IdentityText uses it only when there is no serial.
    if (!bus.empty() && !devpath.empty()) id.place = bus + "-" + devpath;
    return IdentityText(id);
  }
  // A simulated unit: the file beside its link, read no further than one
  // line can be.
  const std::string text = ReadDeviceText(path + ".usb", 96);
  if (text.empty() || !ParseUsbText(text, id)) return {};
  // The link's own path is the place, used only when the file carried no serial.
  id.place = path;
  return IdentityText(id);
}

}  // namespace velm
