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

// Every request by name, for the tables below.
struct Request {
  const char* name;
  std::function<bool(Unit&)> send;
};
const Request kRequests[] = {
    {"ask for settings", [](Unit& u) { return u.AskForSettings(); }},
    {"send settings", [](Unit& u) { return u.SendSettings(); }},
    {"stream status", [](Unit& u) { return u.StreamStatus(); }},
    {"quiet", [](Unit& u) { return u.Quiet(); }},
    {"store failsafe", [](Unit& u) { return u.StoreFailsafe(); }},
    {"zero the collective compensation", [](Unit& u) { return u.ZeroCollectiveCompensation(); }},
    {"start the pirouette check", [](Unit& u) { return u.StartPirouetteCheck(); }},
    {"stop the pirouette check", [](Unit& u) { return u.StopPirouetteCheck(); }},
    {"choose condition 2", [](Unit& u) { return u.ChooseCondition(2); }},
};

class UnitRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(unit.OpenPort(1, pty.path()).ok());
  }
  // The unit's report: byte i holds i - 40, the condition 2.
  static SettingsImage Reported() {
    SettingsImage image;
    for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::int8_t>(i - 40);
    image[Condition] = 2;
    return image;
  }

  test::PtyPair pty;
  Unit unit;
};

TEST_F(UnitRequests, EachPutsItsFramesOnTheWire) {
  // Before the unit has reported its settings, a settings frame would
  // overwrite them with guesses: nothing goes out.
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_EQ(unit.Link().TxCounter, 0);
  EXPECT_TRUE(pty.Read(1, 50).empty());

  unit.Settings().Report(Reported(), false);
  Bytes settings;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    settings.push_back(i == Condition ? 0 : static_cast<std::uint8_t>(Reported()[i]));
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
      {"send settings", [&] { return unit.SendSettings(); },
       [&](std::uint8_t c) { return std::vector<Bytes>{Expected(settings, 30, c, 30)}; }, 30},
      {"stream status", [&] { return unit.StreamStatus(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Query(c, 40)}; }, 40},
      // While the unit streams its channels the stream goes on; the next
      // settings report settles what was sent.
      {"send settings while streaming", [&] { return unit.SendSettings(); },
       [&](std::uint8_t c) { return std::vector<Bytes>{Expected(settings, 30, c, 40)}; }, 40},
      {"quiet", [&] { return unit.Quiet(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Query(c, 0)}; }, 0},
      // A frame that changes something asks the unit to answer with its
      // settings, which settles it.
      {"send settings to a quiet unit", [&] { return unit.SendSettings(); },
       [&](std::uint8_t c) { return std::vector<Bytes>{Expected(settings, 30, c, 30)}; }, 30},
      {"quiet again", [&] { return unit.Quiet(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Query(c, 0)}; }, 0},
      {"store failsafe", [&] { return unit.StoreFailsafe(); },
       [](std::uint8_t c) { return std::vector<Bytes>{Control(c, 30, 0, 2, 11, 0)}; }, 30},
      {"zero the collective compensation", [&] { return unit.ZeroCollectiveCompensation(); },
       [](std::uint8_t c) {
         return std::vector<Bytes>{Control(c, 30, 101, 2, 0, 0),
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
    const auto counter = static_cast<std::uint8_t>(unit.Link().TxCounter + 1);
    EXPECT_TRUE(c.request());
    for (const Bytes& frame : c.frames(counter)) EXPECT_EQ(pty.Read(90, test::kWaitMs), frame);
    EXPECT_TRUE(pty.Read(1, 50).empty());
    EXPECT_EQ(unit.Link().LinkMode, c.modeAfter);
    EXPECT_EQ(unit.Link().ControlByte0, 0);
    EXPECT_EQ(unit.Link().ControlByte2, 0);
    EXPECT_TRUE(unit.ReplyPending());
  }
  // The condition went out in a control frame and waits for the unit's word.
  EXPECT_EQ(unit.Settings().Value(Condition), 1);
  EXPECT_EQ(unit.Settings().ReportedValue(Condition), 2);
  EXPECT_EQ(unit.Settings().State(Condition), AskState::kSent);
  unit.Close();

  // With the port closed nothing goes out, and the request says so.
  EXPECT_FALSE(unit.SendSettings());
  EXPECT_FALSE(unit.ZeroCollectiveCompensation());
  EXPECT_TRUE(pty.Read(1, 50).empty());
}

TEST_F(UnitRequests, NothingGoesOutWhileALoaderHasTheLine) {
  unit.Settings().Report(Reported(), false);
  unit.Settings().Ask(RollGainP, 7);
  unit.BeginLoader();
  EXPECT_EQ(unit.State(), LinkState::kLoader);
  const LinkVariables before = unit.Link();
  for (const Request& r : kRequests) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(r.send(unit));
    EXPECT_EQ(unit.Link().TxCounter, before.TxCounter);  // no frame was even built
  }
  EXPECT_EQ(unit.Port().BytesWritten(), 0u);
  EXPECT_TRUE(pty.Read(1, 50).empty());
  // Nothing asked for went anywhere: it waits to be sent.
  EXPECT_EQ(unit.Settings().State(RollGainP), AskState::kUnsent);
  EXPECT_EQ(unit.Settings().ReportedValue(Condition), 2);

  // The loader's own bytes do go out.
  const std::uint8_t trigger[] = {'d'};
  EXPECT_EQ(unit.WriteRaw(trigger), 1u);
  EXPECT_EQ(pty.Read(1, test::kWaitMs), Bytes{'d'});

  unit.EndLoader();
  EXPECT_EQ(unit.State(), LinkState::kClosed);
  EXPECT_TRUE(unit.AskForSettings());
  EXPECT_EQ(pty.Read(90, test::kWaitMs), Query(static_cast<std::uint8_t>(before.TxCounter + 1), 30));
}

}  // namespace
}  // namespace velm
