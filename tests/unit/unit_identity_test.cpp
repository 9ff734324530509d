// Units known by their adapter: the USB identity over a fake sysfs tree laid
// out as the kernel lays out USB serial adapters, and the file velm-sim
// --usb leaves beside a simulated unit's link.
#include "link/unit_identity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace velm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteBytes;

// /sys/class/tty/NAME/device links to the interface below the USB device
// `usbDir`, which holds the given attributes (empty: no such file).
void AddUsbTty(TempFolder& root, const std::string& name, const std::string& usbDir,
               const std::string& vendor, const std::string& product, const std::string& serial,
               const std::string& devpath) {
  const fs::path usb = root.path() / "devices" / usbDir;
  const fs::path iface = usb / (usbDir + ":1.0") / name;
  fs::create_directories(iface);
  WriteBytes((usb / "idVendor").string(), vendor + "\n");
  WriteBytes((usb / "idProduct").string(), product + "\n");
  if (!serial.empty()) WriteBytes((usb / "serial").string(), serial + "\n");
  WriteBytes((usb / "busnum").string(), "1\n");
  WriteBytes((usb / "devpath").string(), devpath + "\n");
  fs::create_directories(root.path() / "class/tty" / name);
  fs::create_directory_symlink(iface, root.path() / "class/tty" / name / "device");
}

TEST(UnitIdentity, FromTheAdaptersSerialElseItsPlaceOnTheBus) {
  TempFolder sys;
  AddUsbTty(sys, "ttyUSB0", "1-1", "10C4", "ea60", "0001", "1");
  AddUsbTty(sys, "ttyUSB1", "1-2", "1a86", "7523", "", "2");
  AddUsbTty(sys, "ttyUSB2", "1-3", "1a86", "7523", "bad serial]\n[x", "3");
  AddUsbTty(sys, "ttyUSB3", "1-4", "zz", "7523", "0001", "4");
  const std::string tty = sys / "class/tty";
  struct Case {
    const char* path;
    const char* identity;
  };
  const Case cases[] = {
      {"/dev/ttyUSB0", "usb:10c4:ea60:0001"},  // ids in lower case
      {"/dev/ttyUSB1", "usb:1a86:7523@1-2"},   // no serial: where it is plugged
      {"/dev/ttyUSB2", "usb:1a86:7523@1-3"},   // a serial unfit to keep counts as none
      {"/dev/ttyUSB3", ""},                    // no USB ids
      {"/dev/ttyS0", ""},                      // not in the tree
      {"/dev/../etc/passwd", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PortIdentity(c.path, tty), c.identity) << c.path;
}

TEST(UnitIdentity, ASimulatedUnitCarriesItsIdentityBesideItsLink) {
  TempFolder folder;
  const std::string a = folder / "velm-a", b = folder / "velm-b", c = folder / "velm-c";
  WriteBytes(a + ".usb", "0483:5740:SIM01\n");
  WriteBytes(b + ".usb", "0483:5740\n");
  WriteBytes(c + ".usb", "0483:57:x\n");
  EXPECT_EQ(PortIdentity(a), "usb:0483:5740:SIM01");
  EXPECT_EQ(PortIdentity(b), "usb:0483:5740@" + b);
  EXPECT_EQ(PortIdentity(c), "");
  EXPECT_EQ(PortIdentity(folder / "velm-none"), "");
}

TEST(UnitIdentity, UsbTextIsTwoIdsAndAnOptionalSerial) {
  struct Case {
    const char* text;
    bool ok;
    const char* identity;  // with the place "P" when there is no serial
  };
  const Case cases[] = {
      {"10c4:ea60", true, "usb:10c4:ea60@P"},
      {"10C4:EA60:AB-1.2_x", true, "usb:10c4:ea60:AB-1.2_x"},
      {"10c4:ea60:", false, ""},
      {"10c4", false, ""},
      {"10c4:ea6", false, ""},
      {"10c4:ea60:a b", false, ""},
      {"10c4:ea60:a:b", false, ""},
      {"g0c4:ea60", false, ""},
  };
  for (const Case& c : cases) {
    UsbIdentity id;
    EXPECT_EQ(ParseUsbText(c.text, id), c.ok) << c.text;
    if (!c.ok) continue;
    id.place = "P";
    EXPECT_EQ(IdentityText(id), c.identity) << c.text;
  }
}

}  // namespace
}  // namespace velm
