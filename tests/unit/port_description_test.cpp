// The port list's descriptions over a fake sysfs tree laid out as the kernel
// lays out USB serial adapters: /sys/class/tty/NAME/device is a link into
// the device tree, and the USB device directory holds idVendor and the
// strings the adapter reports.
#include "link/port_description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "link/port_list.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteBytes;

class FakeSysfs {
 public:
  // A tty whose device link points at `deviceDir` (relative to the
  // fake device tree), with the USB device directory `usbDir` above it
  // holding the given strings (none: the file is missing).
  void AddUsbTty(const std::string& name, const std::string& usbDir, const std::string& deviceDir,
                 std::optional<std::string> product, std::optional<std::string> manufacturer = {}) {
    const fs::path usb = devices() / usbDir;
    fs::create_directories(devices() / deviceDir);
    WriteBytes((usb / "idVendor").string(), "10c4\n");
    if (product) WriteBytes((usb / "product").string(), *product);
    if (manufacturer) WriteBytes((usb / "manufacturer").string(), *manufacturer);
    AddTty(name, devices() / deviceDir);
  }
  // A tty on a device that is no USB device.
  void AddPlainTty(const std::string& name) {
    const fs::path device = devices() / "platform" / "serial8250";
    fs::create_directories(device);
    AddTty(name, device);
  }
  std::string ClassTty() const { return root_ / "class/tty"; }

 private:
  fs::path devices() const { return root_.path() / "devices"; }
  void AddTty(const std::string& name, const fs::path& device) {
    const fs::path tty = root_.path() / "class/tty" / name;
    fs::create_directories(tty);
    fs::create_directory_symlink(device, tty / "device");
  }
  TempFolder root_;
};

TEST(PortDescription, NamesFromTheUsbDeviceAboveTheTty) {
  FakeSysfs sys;
  // ttyUSB: tty below the USB-serial port below the interface.
  sys.AddUsbTty("ttyUSB0", "usb1/1-1", "usb1/1-1/1-1:1.0/ttyUSB0", "CP2102 USB to UART Bridge\n",
                "Silicon Labs\n");
  // ttyACM: the device link is the interface itself.
  sys.AddUsbTty("ttyACM0", "usb1/1-2", "usb1/1-2/1-2:1.0", "Gyro Link\n");
  // A USB adapter that reports no strings at all.
  sys.AddUsbTty("ttyUSB1", "usb1/1-3", "usb1/1-3/1-3:1.0/ttyUSB1", std::nullopt);
  // Strings from outside: control characters and escape sequences go, an
  // over-long one is cut at 256 bytes without splitting a character.
  sys.AddUsbTty("ttyUSB2", "usb2/2-1", "usb2/2-1/2-1:1.0/ttyUSB2", "Bad\x1b[2J\tName\r\n\x7f  \n");
  // 256 bytes end inside the three-byte character after the B's.
  const std::string longName = "x" + std::string(200, 'A') + std::string(20, '\0') +
                               std::string(33, 'B') + "\xe4\xb8\xad and more\n";
  sys.AddUsbTty("ttyUSB3", "usb2/2-2", "usb2/2-2/2-2:1.0/ttyUSB3", longName);
  sys.AddPlainTty("ttyS0");

  struct Case {
    std::string path;
    PortKind kind;
    std::string product;
    std::string manufacturer;
  };
  const Case cases[] = {
      {"/dev/pts/7", PortKind::kDemo, "", ""},
      {"/dev/ttyUSB0", PortKind::kSerial, "CP2102 USB to UART Bridge", "Silicon Labs"},
      {"/dev/ttyACM0", PortKind::kSerial, "Gyro Link", ""},
      {"/dev/ttyUSB1", PortKind::kSerial, "", ""},
      {"/dev/ttyUSB2", PortKind::kSerial, "Bad[2JName", ""},
      {"/dev/ttyS0", PortKind::kSerial, "", ""},
      {"/dev/ttyUSB9", PortKind::kSerial, "", ""},  // gone since it was listed
      {"/dev/../ttyUSB0", PortKind::kSerial, "", ""},
      {"/tmp/velm-a", PortKind::kSerial, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const PortDescription d = DescribePort(c.path, "/dev/pts/7", sys.ClassTty());
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.product, c.product);
    EXPECT_EQ(d.manufacturer, c.manufacturer);
  }

  // The NULs are dropped and the character cut by the limit is left out
  // whole rather than shown as a broken one.
  EXPECT_EQ(DescribePort("/dev/ttyUSB3", "", sys.ClassTty()).product,
            "x" + std::string(200, 'A') + std::string(33, 'B'));

  // No demo path: nothing is the demo.
  EXPECT_EQ(DescribePort("/dev/pts/7", "", sys.ClassTty()).kind, PortKind::kSerial);
}

TEST(PortList, ListsTheKernelsSerialDevicesFromTheTreeGiven) {
  FakeSysfs sys;
  sys.AddUsbTty("ttyUSB0", "usb1/1-1", "usb1/1-1/1-1:1.0/ttyUSB0", "A\n");
  sys.AddPlainTty("ttyS0");
  const auto ports = ListSerialPorts("/dev/pts/3", sys.ClassTty());
  EXPECT_EQ(ports, (std::vector<std::string>{"/dev/pts/3", "/dev/ttyS0", "/dev/ttyUSB0"}));
}

}  // namespace
}  // namespace velm
