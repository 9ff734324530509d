// The connect sequence and the receive path, with the test playing the unit
// at the far end of a pseudo-terminal.
#include "link/link_connection.h"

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

Bytes UnitFrame(std::uint8_t command, const Bytes& data) {
  return test::UnitFrame(10, command, 1, data, true);
}

Bytes Settings(std::uint8_t yawGain) {
  Bytes data(kImageSize, 20);
  data[YawGain] = yawGain;
  return UnitFrame(kCmdSettings, data);
}

Bytes Status(std::uint16_t version, std::uint8_t condition) {
  Bytes data(37, 0);
  data[10] = condition;
  data[35] = static_cast<std::uint8_t>(version & 0xFF);
  data[36] = static_cast<std::uint8_t>(version >> 8);
  return UnitFrame(kCmdStatus, data);
}

struct Observer : LinkObserver {
  int settings = 0, connected = 0, disconnected = 0;
  std::string version;
  void OnSettingsReceived() override { ++settings; }
  void OnFirmwareVersion(const std::string& text) override { version = text; }
  void OnConnected() override { ++connected; }
  void OnDisconnected() override { ++disconnected; }
};

class LinkConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unit.port.AddOptions(CommPort::kReceiveQueue);
    unit.port.SetNotifySink(&sink);
    unit.port.SetNotifyWindow(1);
  }
  // Plays the main window: handles every notification posted so far.
  void Deliver(std::size_t expected) {
    ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, expected));
    while (handled < sink.Count(WM_COMM_RXCHAR)) {
      ++handled;
      conn.OnReceive(1);
    }
  }
  // The next frame the tool sent: (mode, counter).
  std::pair<int, int> NextQuery() {
    const Bytes f = pty.Read(90, 1000);
    if (f.size() != 90 || f[2] != kCmdQuery) return {-1, -1};
    return {f[4], f[3]};
  }
  void Send(const Bytes& bytes, std::size_t notifications) {
    pty.Write(bytes);
    Deliver(notifications);
  }

  test::PtyPair pty;
  test::RecordingSink sink;
  Unit unit;
  Observer observer;
  LinkConnection conn{unit, observer};
  std::size_t handled = 0;
};

TEST_F(LinkConnectionTest, ConnectSequenceReachesStageTwo) {
  ASSERT_TRUE(conn.Connect(1, pty.path()).ok());
  EXPECT_EQ(NextQuery(), std::make_pair(30, 1));

  // Settings arrive in two batches: the first half waits in the assembler,
  // the frame is acted on once its trailer is read.
  const Bytes settings = Settings(90);
  pty.Write(Bytes(settings.begin(), settings.begin() + 60));
  Deliver(1);
  EXPECT_EQ(observer.settings, 0);
  EXPECT_EQ(unit.receiver.Assembler().CurrentState(), FrameAssembler::State::kCollecting);
  pty.Write(Bytes(settings.begin() + 60, settings.end()));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (observer.settings == 0 && std::chrono::steady_clock::now() < deadline) {
    Deliver(handled + 1);
  }
  EXPECT_EQ(observer.settings, 1);
  EXPECT_EQ(unit.image[YawGain], 90);
  EXPECT_EQ(conn.Stage(), LinkStage::kWaitingForStatus);
  EXPECT_EQ(NextQuery(), std::make_pair(0, 2));
  EXPECT_EQ(NextQuery(), std::make_pair(40, 3));

  // A second settings frame changes the image but asks for nothing.
  Send(Settings(91), handled + 1);
  EXPECT_EQ(unit.image[YawGain], 91);
  EXPECT_EQ(pty.Read(1, 200).size(), 0u);

  Send(Status(400, 2), handled + 1);
  EXPECT_EQ(observer.version, "V4.00");
  EXPECT_EQ(unit.image[Condition], 2);
  EXPECT_EQ(observer.connected, 1);
  EXPECT_TRUE(conn.Connected());
  EXPECT_EQ(NextQuery(), std::make_pair(0, 4));

  // Later frames change no stage.
  Send(Status(412, 1), handled + 1);
  EXPECT_EQ(observer.version, "V4.12");
  EXPECT_EQ(observer.connected, 1);
  EXPECT_EQ(pty.Read(1, 200).size(), 0u);
}

TEST_F(LinkConnectionTest, StatusBeforeSettingsDoesNotConnect) {
  ASSERT_TRUE(conn.Connect(1, pty.path()).ok());
  NextQuery();
  Send(Status(123, 2), 1);
  EXPECT_EQ(observer.version, "V1.23");
  EXPECT_EQ(unit.image[Condition], 2);
  EXPECT_EQ(conn.Stage(), LinkStage::kWaitingForSettings);
  EXPECT_EQ(observer.connected, 0);
}

TEST_F(LinkConnectionTest, OtherPortNumbersAndBadFramesAreIgnored) {
  ASSERT_TRUE(conn.Connect(1, pty.path()).ok());
  NextQuery();
  Bytes bad = Settings(90);
  bad[60] ^= 0x01;
  Send(bad, 1);
  EXPECT_EQ(observer.settings, 0);
  Bytes otherType = UnitFrame(kCmdSettings, Bytes(kImageSize, 1));
  otherType[2] = 11;
  otherType[2 + 82] ^= 1;  // keep the check right for type 11
  Send(otherType, handled + 1);
  EXPECT_EQ(observer.settings, 0);

  pty.Write(Settings(90));
  ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, handled + 1));
  conn.OnReceive(2);  // not our port
  EXPECT_EQ(observer.settings, 0);
}

TEST_F(LinkConnectionTest, NoPortSendsNothingAndStaysAtStageZero) {
  EXPECT_EQ(conn.Connect(0, "").step, PortStep::kNoPort);
  EXPECT_FALSE(unit.port.IsOpen());
  EXPECT_EQ(unit.link.TxCounter, 1);
  EXPECT_EQ(unit.link.LinkMode, 30);
  EXPECT_EQ(conn.Stage(), LinkStage::kWaitingForSettings);
  EXPECT_EQ(unit.port.BytesWritten(), 0u);
  const PortOpenResult missing = conn.Connect(2, "/dev/velm-missing");
  EXPECT_EQ(missing.step, PortStep::kOpen);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_EQ(missing.device, "/dev/velm-missing");
}

TEST_F(LinkConnectionTest, APortThatCannotBeOpenedSaysWhichStepAndWhy) {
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
    const PortOpenResult r = conn.Connect(1, c.device);
    EXPECT_EQ(r.step, PortStep::kOpen) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
    EXPECT_FALSE(unit.port.IsOpen()) << c.what;
    EXPECT_EQ(unit.port.BytesWritten(), 0u) << c.what;
  }
}

TEST_F(LinkConnectionTest, NothingOfTheLastSessionFeedsTheNextConnect) {
  ASSERT_TRUE(conn.Connect(1, pty.path()).ok());
  NextQuery();
  // Part of a frame is in the assembler and more of it waits in the port's
  // queue when the pilot presses connect again.
  const Bytes settings = Settings(90);
  pty.Write(Bytes(settings.begin(), settings.begin() + 40));
  Deliver(1);
  ASSERT_EQ(unit.receiver.Assembler().CurrentState(), FrameAssembler::State::kCollecting);
  pty.Write(Bytes(settings.begin() + 40, settings.begin() + 60));
  ASSERT_TRUE(sink.WaitFor(WM_COMM_RXCHAR, handled + 1));
  handled = sink.Count(WM_COMM_RXCHAR);
  ASSERT_GT(unit.port.ReceiveQueue().Count(), 0u);

  ASSERT_TRUE(conn.Connect(1, pty.path()).ok());
  EXPECT_EQ(unit.port.ReceiveQueue().Count(), 0u);
  EXPECT_EQ(unit.receiver.Assembler().CurrentState(), FrameAssembler::State::kIdle);
  EXPECT_EQ(NextQuery(), std::make_pair(30, 1));
  // The unit's answer to the new query is taken on the first try.
  Send(Settings(91), handled + 1);
  EXPECT_EQ(observer.settings, 1);
  EXPECT_EQ(unit.image[YawGain], 91);
  EXPECT_EQ(conn.Stage(), LinkStage::kWaitingForStatus);
}

TEST_F(LinkConnectionTest, ReconnectStartsOverAndHangUpDisconnects) {
  ASSERT_TRUE(conn.Connect(1, pty.path()).ok());
  NextQuery();
  Send(Settings(90), 1);
  NextQuery();
  NextQuery();
  Send(Status(400, 1), handled + 1);
  ASSERT_TRUE(conn.Connected());
  NextQuery();

  ASSERT_TRUE(conn.Connect(1, pty.path()).ok());  // closes and reopens
  EXPECT_EQ(conn.Stage(), LinkStage::kWaitingForSettings);
  EXPECT_EQ(NextQuery(), std::make_pair(30, 1));

  pty.HangUp();
  ASSERT_TRUE(sink.WaitFor(WM_COMM_DEVICE_LOST, 1));
  conn.OnDeviceLost(1);
  EXPECT_EQ(observer.disconnected, 1);
  EXPECT_FALSE(unit.port.IsOpen());
  EXPECT_EQ(conn.Stage(), LinkStage::kWaitingForSettings);
}

TEST(PortList, DemoUnitThenKernelPortsThenExtraPaths) {
  setenv("VELM_PORTS", "/tmp/velm-a::/tmp/velm-b:/tmp/velm-a", 1);
  const auto ports = ListSerialPorts("/dev/pts/99");
  unsetenv("VELM_PORTS");
  ASSERT_GE(ports.size(), 3u);
  const std::size_t n = ports.size();
  EXPECT_EQ(ports[0], "/dev/pts/99");
  EXPECT_EQ(ports[n - 2], "/tmp/velm-a");
  EXPECT_EQ(ports[n - 1], "/tmp/velm-b");
  for (std::size_t i = 1; i + 2 < n; ++i) EXPECT_EQ(ports[i].rfind("/dev/tty", 0), 0u);
  EXPECT_EQ(PortNumberOf(ports, 0), 1);
  EXPECT_EQ(PortNumberOf(ports, static_cast<int>(n)), 0);
  EXPECT_EQ(PortNumberOf({}, 0), 0);
  EXPECT_EQ(DeviceForPort(ports, 1), "/dev/pts/99");
  EXPECT_EQ(DeviceForPort(ports, static_cast<int>(n)), "/tmp/velm-b");
  EXPECT_EQ(DeviceForPort(ports, 0), "");
}

}  // namespace
}  // namespace velm
