// The port watch over real folders: links to a pseudo-terminal appearing
// and going in a folder named by VELM_PORTS stand for a unit plugged in and
// pulled out. The watch's descriptor is waited on as the window and
// velm-cli wait on it.
#include "link/port_watch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "link/port_list.h"
#include "support/pty_pair.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

using test::kWaitMs;

// VELM_PORTS for one test.
class PortsVariable {
 public:
  explicit PortsVariable(const std::string& value) { setenv("VELM_PORTS", value.c_str(), 1); }
  ~PortsVariable() { unsetenv("VELM_PORTS"); }
};

class PortWatchTest : public ::testing::Test {
 protected:
  // The kernel's own serial devices are left out (an empty sysfs folder):
  // only the paths of VELM_PORTS come and go.
  std::vector<std::string> List() const { return ListSerialPorts({}, sys / "none"); }

  // Waits for the descriptor, then takes the changes; empty when nothing
  // came within the ceiling.
  std::vector<PortChange> NextChanges(PortWatch& watch) {
    for (;;) {
      pollfd fd{watch.Fd(), POLLIN, 0};
      if (poll(&fd, 1, kWaitMs) <= 0) return {};
      std::vector<PortChange> changes = watch.Update();
      if (!changes.empty()) return changes;
    }
  }

  test::TempFolder folder;
  test::TempFolder sys;
  test::PtyPair unitA;
  test::PtyPair unitB;
};

TEST_F(PortWatchTest, LinksComingAndGoingArePlugsAndUnplugs) {
  const std::string a = folder / "velm-a", b = folder / "velm-b";
  PortsVariable ports(a + ":" + b);
  PortWatch watch([this] { return List(); });
  ASSERT_TRUE(watch.Start({a, b}));
  ASSERT_GE(watch.Fd(), 0);
  EXPECT_TRUE(watch.Ports().empty());  // listed only while they are there

  std::filesystem::create_symlink(unitA.path(), a);
  EXPECT_EQ(NextChanges(watch), (std::vector<PortChange>{{true, a}}));
  std::filesystem::create_symlink(unitB.path(), b);
  EXPECT_EQ(NextChanges(watch), (std::vector<PortChange>{{true, b}}));
  EXPECT_EQ(watch.Ports(), (std::vector<std::string>{a, b}));

  // One leaves; the other stays listed.
  std::filesystem::remove(a);
  EXPECT_EQ(NextChanges(watch), (std::vector<PortChange>{{false, a}}));
  EXPECT_EQ(watch.Ports(), (std::vector<std::string>{b}));
  // The same one comes back.
  std::filesystem::create_symlink(unitA.path(), a);
  EXPECT_EQ(NextChanges(watch), (std::vector<PortChange>{{true, a}}));
  EXPECT_EQ(watch.Ports(), (std::vector<std::string>{a, b}));

  // With nothing changing, nothing wakes the owner.
  pollfd fd{watch.Fd(), POLLIN, 0};
  EXPECT_EQ(poll(&fd, 1, 0), 0);
}

TEST(PortList, VelmPortsAreListedOnlyWhileThereAndEachOnce) {
  test::TempFolder folder;
  const std::string a = folder / "a", b = folder / "b", none = folder / "none";
  test::WriteBytes(a, "");
  test::WriteBytes(b, "");
  std::filesystem::create_symlink(folder / "gone", folder / "dangling");
  PortsVariable ports(a + "::" + none + ":" + b + ":" + a + ":" + (folder / "dangling"));
  EXPECT_EQ(VelmPortsFromEnvironment(),
            (std::vector<std::string>{a, none, b, folder / "dangling"}));
  EXPECT_EQ(ListSerialPorts("/dev/pts/99", folder / "sys"),
            (std::vector<std::string>{"/dev/pts/99", a, b}));
}

TEST(PortList, AdaptersAreUsbSerialDevicesAndVelmPorts) {
  const std::vector<std::string> velmPorts = {"/tmp/velm-sim"};
  EXPECT_TRUE(IsAdapterPort("/dev/ttyUSB0", velmPorts));
  EXPECT_TRUE(IsAdapterPort("/dev/ttyACM3", velmPorts));
  EXPECT_TRUE(IsAdapterPort("/tmp/velm-sim", velmPorts));
  EXPECT_FALSE(IsAdapterPort("/dev/ttyS0", velmPorts));
  EXPECT_FALSE(IsAdapterPort("/dev/pts/4", velmPorts));
}

}  // namespace
}  // namespace velm
