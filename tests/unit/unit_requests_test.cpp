// The requests by name: the exact frames each puts on the wire, read at the
// far end of a pseudo-terminal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/unit.h"
#include "support/pty_pair.h"

namespace velm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A frame as the unit expects it, built here from its parts: header,
// payload, command, counter, mode, length, check, trailer, zeros to 90.
Bytes Expected(const Bytes& payload, std::uint8_t command, std::uint8_t counter,
               std::uint8_t mode) {
  Bytes f;
  f.reserve(90);
  f.push_back(0x7F);
  f.push_back(0x2F);
  for (std::uint8_t b : payload) f.push_back(b);
  f.push_back(command);
  f.push_back(counter);
  f.push_back(mode);
  f.push_back(static_cast<std::uint8_t>(f.size()));  // n - 4, for n = payload + 9
  std::uint8_t check = 0;
  for (std::size_t i = 2; i < f.size(); ++i) check ^= f[i];
  f.push_back(check);
  f.push_back(0x7E);
  f.push_back(0x0E);
  f.resize(90, 0);
  return f;
}

Bytes Query(std::uint8_t counter, std::uint8_t mode) {
  return Expected({}, 10, counter, mode);
}

// Control payload: byte 0, the condition, byte 2, byte 3, three zeros.
Bytes Control(std::uint8_t counter, std::uint8_t mode, std::uint8_t b0, std::uint8_t condition,
              std::uint8_t b2, std::uint8_t b3) {
  return Expected({b0, condition, b2, b3, 0, 0, 0}, 50, counter, mode);
}

TEST(UnitRequests, EachPutsItsFramesOnTheWire) {
  test::PtyPair pty;
  test::RecordingSink sink;
  Unit unit;
  unit.port.SetNotifySink(&sink);
  unit.port.SetDevice(1, pty.path());
  ASSERT_TRUE(unit.port.Open());
  ASSERT_TRUE(unit.port.SetLine(kUnitLine));
  ASSERT_TRUE(unit.port.Setup());
  ASSERT_TRUE(unit.port.StartThreads(0));
  for (std::size_t i = 0; i < kImageSize; ++i) unit.image[i] = static_cast<std::int8_t>(i - 40);
  unit.image[Condition] = 2;

  Bytes settings;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    settings.push_back(i == Condition ? 0 : static_cast<std::uint8_t>(unit.image[i]));
  }

  struct Case {
    const char* name;
    std::function<bool()> request;
    std::function<std::vector<Bytes>(std::uint8_t)> frames;  // from the next counter on
    std::uint8_t modeAfter;
  };
  const Case cases[] = {
      {"ask for settings", [&] { return unit.AskForSettings(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Query(c, 30)}; }, 30},
      {"send settings (the mode stays)", [&] { return unit.SendSettings(); },
       [&](std::uint8_t c) { return std::vector<Bytes>{Expected(settings, 30, c, 30)}; }, 30},
      {"stream status", [&] { return unit.StreamStatus(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Query(c, 40)}; }, 40},
      {"quiet", [&] { return unit.Quiet(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Query(c, 0)}; }, 0},
      {"store failsafe", [&] { return unit.StoreFailsafe(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Control(c, 0, 0, 2, 11, 0)}; }, 0},
      {"zero the collective compensation", [&] { return unit.ZeroCollectiveCompensation(); },
       [](std::uint8_t c) {
         return std::vector<Bytes>{Control(c, 0, 101, 2, 0, 0),
                                   Control(static_cast<std::uint8_t>(c + 1), 30, 0, 2, 0, 0)};
       },
       30},
      {"start the pirouette check", [&] { return unit.StartPirouetteCheck(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Control(c, 30, 0, 2, 0, 102)}; }, 30},
      // Every control frame says the check runs until it is stopped.
      {"choose condition 1 while the check runs", [&] { return unit.ChooseCondition(1); },
       [](std::uint8_t c) { return std::vector<Bytes>{Control(c, 30, 0, 1, 0, 102)}; }, 30},
      {"stop the pirouette check", [&] { return unit.StopPirouetteCheck(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Control(c, 30, 0, 1, 0, 0)}; }, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto counter = static_cast<std::uint8_t>(unit.link.TxCounter + 1);
    EXPECT_TRUE(c.request());
    for (const Bytes& frame : c.frames(counter)) EXPECT_EQ(pty.Read(90), frame);
    EXPECT_TRUE(pty.Read(1, 50).empty());
    EXPECT_EQ(unit.link.LinkMode, c.modeAfter);
    EXPECT_EQ(unit.link.ControlByte0, 0);
    EXPECT_EQ(unit.link.ControlByte2, 0);
    EXPECT_TRUE(unit.link.ReplyPending);
  }
  EXPECT_EQ(unit.image[Condition], 1);
  unit.port.Close(500);

  // With the port closed nothing goes out, and the request says so.
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_FALSE(unit.ZeroCollectiveCompensation());
  EXPECT_TRUE(pty.Read(1, 50).empty());
}

}  // namespace
}  // namespace velm
