// The connect sequence and the receive path, with the test playing the unit
// at the far end of a pseudo-terminal.
#include "link/unit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "link/port_list.h"
#include "support/pty_pair.h"
#include "support/temp_folder.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::kWaitMs;

Bytes Status(std::uint8_t counter, std::uint16_t version, std::uint8_t condition) {
  return test::StatusFrame(counter, version, condition);
}

class UnitConnectTest : public ::testing::Test {
 protected:
  // The next frame the tool sent: (mode, counter) of a query, (-1, -1)
  // for anything else or nothing.
  std::pair<int, int> NextQuery() {
    const Bytes f = pty.Read(90, kWaitMs);
    if (f.size() != 90 || f[2] != kCmdQuery) return {-1, -1};
    return {f[4], f[3]};
  }
  // Plays the unit: `bytes` on the line, taken by the tool until it has
  // told `frames` frames in all.
  void Send(const Bytes& bytes, std::size_t frames) {
    pty.Write(bytes);
    ASSERT_TRUE(driver.PumpUntil([&] { return log.frames.size() >= frames; }));
  }
  // Waits until the tool has read `n` bytes in all and taken them.
  bool Arrived(std::uint64_t n) {
    return driver.PumpUntil([&] {
      return unit.Port().BytesRead() >= n && unit.Port().ReceiveQueue().Count() == 0;
    });
  }

  test::PtyPair pty;
  Unit unit;
  test::UnitDriver driver{unit};
  test::EventLog log;
  Unit::Subscription subscription = unit.Subscribe(log);
};

TEST_F(UnitConnectTest, SettingsThenStatusBringTheLinkUp) {
  ASSERT_TRUE(unit.Connect(1, pty.path()).ok());
  EXPECT_EQ(unit.State(), LinkState::kWaitingForSettings);
  EXPECT_EQ(NextQuery(), std::make_pair(30, 1));

  // Settings arrive in two batches: the first part waits in the receiver,
  // the frame is acted on once its trailer is read.
  const Bytes settings = test::YawSettingsFrame(1, 90);
  pty.Write(Bytes(settings.begin(), settings.begin() + 60));
  ASSERT_TRUE(Arrived(60));
  EXPECT_TRUE(log.frames.empty());
  EXPECT_FALSE(unit.Settings().HasReport());
  pty.Write(Bytes(settings.begin() + 60, settings.end()));
  ASSERT_TRUE(driver.PumpUntil([&] { return !log.frames.empty(); }));
  ASSERT_EQ(log.SettingsOf(SettingsChange::Cause::kReported).size(), 1u);
  EXPECT_TRUE(log.SettingsOf(SettingsChange::Cause::kReported)[0].settled);
  EXPECT_EQ(unit.Settings().ReportedValue(YawGain), 90);
  EXPECT_EQ(unit.State(), LinkState::kWaitingForStatus);
  EXPECT_EQ(NextQuery(), std::make_pair(0, 2));
  EXPECT_EQ(NextQuery(), std::make_pair(40, 3));

  // A second settings frame changes the store but asks for nothing.
  Send(test::YawSettingsFrame(3, 91), 2);
  EXPECT_EQ(unit.Settings().ReportedValue(YawGain), 91);
  EXPECT_EQ(pty.Read(1, 200).size(), 0u);
  EXPECT_EQ(unit.State(), LinkState::kWaitingForStatus);

  Send(Status(3, 400, 2), 3);
  EXPECT_EQ(log.versions, std::vector<std::uint16_t>{400});
  EXPECT_EQ(unit.FirmwareVersion(), 400);
  EXPECT_EQ(Unit::FormatVersion(*unit.FirmwareVersion()), "V4.00");
  EXPECT_EQ(unit.Settings().ReportedValue(Condition), 2);
  EXPECT_TRUE(unit.Connected());
  EXPECT_EQ(NextQuery(), std::make_pair(0, 4));
  EXPECT_EQ(log.states, (std::vector<LinkState>{LinkState::kWaitingForSettings,
                                                 LinkState::kWaitingForStatus,
                                                 LinkState::kConnected}));

  // Later frames change no state; a new version is told, the same one not.
  Send(Status(4, 412, 1), 4);
  Send(Status(4, 412, 1), 5);
  EXPECT_EQ(log.versions, (std::vector<std::uint16_t>{400, 412}));
  EXPECT_EQ(Unit::FormatVersion(412), "V4.12");
  EXPECT_EQ(log.states.size(), 3u);
  EXPECT_EQ(pty.Read(1, 200).size(), 0u);
}

TEST_F(UnitConnectTest, StatusBeforeSettingsDoesNotConnect) {
  ASSERT_TRUE(unit.Connect(1, pty.path()).ok());
  NextQuery();
  Send(Status(1, 123, 2), 1);
  EXPECT_EQ(log.versions, std::vector<std::uint16_t>{123});
  EXPECT_EQ(unit.Settings().ReportedValue(Condition), 2);
  EXPECT_FALSE(unit.Settings().HasReport());
  EXPECT_EQ(unit.State(), LinkState::kWaitingForSettings);
  EXPECT_FALSE(unit.Connected());
}

TEST_F(UnitConnectTest, BadFramesAndFramesOfOtherTypesAreIgnored) {
  ASSERT_TRUE(unit.Connect(1, pty.path()).ok());
  NextQuery();
  Bytes bad = test::YawSettingsFrame(1, 90);
  bad[60] ^= 0x01;
  Bytes otherType = test::UnitFrame(11, kCmdSettings, 1, Bytes(kImageSize, 1), true);
  // Then a good acknowledgement, so the test knows both went by.
  pty.Write(bad);
  pty.Write(otherType);
  Send(test::UnitFrame(10, kCmdAck, 1, {}, true), 1);
  ASSERT_EQ(log.frames.size(), 1u);
  EXPECT_EQ(log.frames[0].frame.command, kCmdAck);
  EXPECT_FALSE(unit.Settings().HasReport());
  EXPECT_TRUE(log.SettingsOf(SettingsChange::Cause::kReported).empty());
  EXPECT_EQ(unit.State(), LinkState::kWaitingForSettings);
}

TEST_F(UnitConnectTest, NoPortSendsNothingAndStaysClosed) {
  EXPECT_EQ(unit.Connect(0, "").step, PortStep::kNoPort);
  EXPECT_FALSE(unit.PortOpen());
  EXPECT_EQ(unit.Link().TxCounter, 1);
  EXPECT_EQ(unit.Link().LinkMode, 30);
  EXPECT_EQ(unit.State(), LinkState::kClosed);
  EXPECT_EQ(unit.Port().BytesWritten(), 0u);
  const PortOpenResult missing = unit.Connect(2, "/dev/velm-missing");
  EXPECT_EQ(missing.step, PortStep::kOpen);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_EQ(missing.device, "/dev/velm-missing");
  EXPECT_EQ(unit.State(), LinkState::kClosed);
}

TEST_F(UnitConnectTest, APortThatCannotBeOpenedSaysWhichStepAndWhy) {
  test::TempFolder dir;
  test::WriteBytes(dir / "file", "not a port");
  test::PtyPair vanished;
  const std::string gone = vanished.path();
  vanished.HangUp();  // the device node goes with it
  struct Case {
    const char* what;
    std::string device;
    int error;
  };
  const Case cases[] = {
      {"missing", "/dev/velm-missing", ENOENT},
      {"vanished", gone, ENOENT},
      {"regular file", dir / "file", ENOTTY},
      {"folder", dir.path().string(), EISDIR},
  };
  for (const Case& c : cases) {
    const PortOpenResult r = unit.Connect(1, c.device);
    EXPECT_EQ(r.step, PortStep::kOpen) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
    EXPECT_FALSE(unit.PortOpen()) << c.what;
    EXPECT_EQ(unit.Port().BytesWritten(), 0u) << c.what;
  }
}

TEST_F(UnitConnectTest, NothingOfTheLastSessionFeedsTheNextConnect) {
  // All of an old settings frame but its trailer, when the pilot presses
  // connect again: first taken into the receiver, then still waiting in the
  // port's queue. Were either kept, the trailer after the reconnect would
  // complete the old frame and report its values.
  const Bytes old = test::YawSettingsFrame(1, 90);
  const Bytes body(old.begin(), old.begin() + 85);
  const Bytes rest(old.begin() + 85, old.end());
  struct Case {
    const char* what;
    bool taken;  // the bytes reached the receiver, else they wait in the queue
    std::int8_t yawGain;
  };
  for (const Case& c : {Case{"in the receiver", true, 91}, Case{"in the queue", false, 92}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(unit.Connect(1, pty.path()).ok());
    EXPECT_EQ(NextQuery(), std::make_pair(30, 1));
    const std::uint64_t before = unit.Port().BytesRead();
    pty.Write(body);
    if (c.taken) {
      ASSERT_TRUE(Arrived(before + body.size()));
      EXPECT_EQ(unit.Port().ReceiveQueue().Count(), 0u);
    } else {
      // Read by the port's reader, not taken by the tool.
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
      while (unit.Port().ReceiveQueue().Count() < body.size() &&
             std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_EQ(unit.Port().ReceiveQueue().Count(), body.size());
    }
    const std::size_t frames = log.frames.size();

    ASSERT_TRUE(unit.Connect(1, pty.path()).ok());
    EXPECT_EQ(unit.Port().ReceiveQueue().Count(), 0u);
    EXPECT_EQ(NextQuery(), std::make_pair(30, 1));
    pty.Write(rest);
    // The unit's answer to the new query is taken, and is the only frame.
    Send(test::YawSettingsFrame(1, c.yawGain), frames + 1);
    EXPECT_EQ(log.frames.size(), frames + 1);
    EXPECT_EQ(unit.Settings().ReportedValue(YawGain), c.yawGain);
    EXPECT_EQ(unit.State(), LinkState::kWaitingForStatus);
    EXPECT_EQ(NextQuery(), std::make_pair(0, 2));
    EXPECT_EQ(NextQuery(), std::make_pair(40, 3));
  }
}

TEST_F(UnitConnectTest, ReconnectStartsOverAndHangUpLosesTheLink) {
  ASSERT_TRUE(unit.Connect(1, pty.path()).ok());
  NextQuery();
  Send(test::YawSettingsFrame(1, 90), 1);
  NextQuery();
  NextQuery();
  Send(Status(3, 400, 1), 2);
  ASSERT_TRUE(unit.Connected());
  NextQuery();

  ASSERT_TRUE(unit.Connect(1, pty.path()).ok());  // closes and reopens
  EXPECT_EQ(unit.State(), LinkState::kWaitingForSettings);
  EXPECT_EQ(NextQuery(), std::make_pair(30, 1));

  pty.HangUp();
  ASSERT_TRUE(driver.PumpUntil([&] { return unit.State() == LinkState::kLost; }));
  EXPECT_FALSE(unit.PortOpen());
  EXPECT_FALSE(unit.LinkAlive());
  EXPECT_EQ(log.states.back(), LinkState::kLost);
}

TEST(PortList, DemoUnitThenKernelPortsThenExtraPaths) {
  test::TempFolder folder;
  const std::string a = folder / "velm-a", b = folder / "velm-b";
  test::WriteBytes(a, "");
  test::WriteBytes(b, "");
  setenv("VELM_PORTS", (a + "::" + b + ":" + a).c_str(), 1);
  const auto ports = ListSerialPorts("/dev/pts/99");
  unsetenv("VELM_PORTS");
  ASSERT_GE(ports.size(), 3u);
  const std::size_t n = ports.size();
  EXPECT_EQ(ports[0], "/dev/pts/99");
  EXPECT_EQ(ports[n - 2], a);
  EXPECT_EQ(ports[n - 1], b);
  for (std::size_t i = 1; i + 2 < n; ++i) EXPECT_EQ(ports[i].rfind("/dev/tty", 0), 0u);
  EXPECT_EQ(PortNumberOf(ports, 0), 1);
  EXPECT_EQ(PortNumberOf(ports, static_cast<int>(n)), 0);
  EXPECT_EQ(PortNumberOf({}, 0), 0);
  EXPECT_EQ(DeviceForPort(ports, 1), "/dev/pts/99");
  EXPECT_EQ(DeviceForPort(ports, static_cast<int>(n)), b);
  EXPECT_EQ(DeviceForPort(ports, 0), "");
}

}  // namespace
}  // namespace velm
