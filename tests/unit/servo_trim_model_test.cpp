// The servo trims: the swash plate's mixing from trims that are not zero,
// the channel steps by direction, and the ±124 edges.
#include "models/servo_trim_model.h"

#include <gtest/gtest.h>

#include "support/unit_frames.h"

namespace velm {
namespace {

using Trims = std::array<int, 3>;

TEST(ServoTrimMix, FromTrimsThatAreNotZero) {
  // Expected values worked out by hand in single precision, as the unit
  // computes them: the trims back to the plate's axes, one axis moved, and
  // mixed out again. A mix that got the inverse wrong (a sign, a
  // coefficient) moves the servos that should stay.
  struct Case {
    const char* what;
    Axis axis;
    int step;
    int swashType;
    Trims s, d, expected;
  };
  const Case cases[] = {
      {"120° aileron +1", Axis::kAileron, +1, 2, {10, -6, 4}, {1, 1, 1}, {8, -4, 4}},
      {"120° elevator -5", Axis::kElevator, -5, 2, {10, -6, 4}, {1, 1, 1}, {6, -9, 10}},
      {"135° collective +5, CH2 reversed",
       Axis::kCollective,
       +5,
       3,
       {-20, 30, 7},
       {1, -1, 1},
       {-15, 25, 12}},
      {"140° aileron -5, CH1 reversed",
       Axis::kAileron,
       -5,
       4,
       {60, -40, 25},
       {-1, 1, 1},
       {55, -44, 25}},
      {"90° elevator +1, CH3 reversed",
       Axis::kElevator,
       +1,
       5,
       {13, -9, 21},
       {1, 1, -1},
       {13, -9, 22}},
      {"90° collective -1 from centre",
       Axis::kCollective,
       -1,
       5,
       {0, 0, 0},
       {1, 1, 1},
       {-1, -1, -1}},
      {"past the edge, unclamped",
       Axis::kElevator,
       +5,
       2,
       {120, 118, -121},
       {1, 1, 1},
       {123, 121, -127}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ServoTrimModel::Mix(c.axis, c.step, c.swashType, c.s, c.d, c.s), c.expected)
        << c.what;
  }
}

TEST(ServoTrimMix, AnyOtherTypeMovesOneServoPerAxis) {
  // The mechanically mixed plate, and any type that is no CCPM plate:
  // aileron CH1, elevator CH2, collective CH3, each in its direction.
  struct Case {
    Axis axis;
    int step;
    int swashType;
    Trims d, expected;
  };
  const Trims trims = {10, -6, 4};
  const Case cases[] = {
      {Axis::kAileron, +5, 1, {-1, 1, 1}, {5, -6, 4}},
      {Axis::kElevator, -1, 1, {1, 1, 1}, {10, -7, 4}},
      {Axis::kCollective, +5, 0, {1, 1, -1}, {10, -6, -1}},
      {Axis::kCollective, +1, 9, {1, 1, 1}, {10, -6, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ServoTrimModel::Mix(c.axis, c.step, c.swashType, trims, c.d, trims), c.expected)
        << c.swashType << " " << static_cast<int>(c.axis);
  }
}

// A unit that has reported `trims`, `directions` on CH1-CH3 and swash
// type `swashType`, on a closed port: every step builds its frame, and what
// is asked stays unsent, so a fresh unit serves each case.
struct TrimRig {
  TrimRig(Trims trims, int direction, int swashType = 1) {
    SettingsImage image = StartImage();
    for (std::size_t i = 0; i < 3; ++i) {
      image[ServoTrimModel::kOutputs[i].trim] = static_cast<std::int8_t>(trims[i]);
      image[ServoTrimModel::kOutputs[i].direction] = static_cast<std::int8_t>(direction);
    }
    image[SwashPlateType] = static_cast<std::int8_t>(swashType);
    unit.Settings().Report(image, false);
  }
  Trims Stored() const {
    const SettingsStore& s = unit.Settings();
    return {s.Value(ServoAdjustCH1), s.Value(ServoAdjustCH2), s.Value(ServoAdjustCH3)};
  }
  test::ToolFrame Sent() const { return test::ReadToolFrame(unit.Link().TransmitBuffer); }

  Unit unit;
  ServoTrimModel model{unit};
};

TEST(ServoTrimModel, ChannelStepsFollowTheServosDirection) {
  struct Case {
    int channel;
    int up;
    int direction;
    int from;
    int to;
  };
  const Case cases[] = {
      {1, +1, 1, 10, 11},   {1, -1, 1, 10, 9},    {2, +1, -1, -6, -7},    {2, -1, -1, -6, -5},
      {3, +1, 0, 4, 4},  // neither 1 nor -1: nothing moves
      {3, +1, 1, 123, 124}, {3, +1, 1, 124, 124}, {1, -1, 1, -124, -124}, {1, +1, -1, -124, -124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "CH" << c.channel << " up " << c.up << " dir " << c.direction
                                    << " from " << c.from);
    Trims t = {0, 0, 0};
    t[static_cast<std::size_t>(c.channel - 1)] = c.from;
    TrimRig rig(t, c.direction);
    rig.model.StepChannel(c.channel, c.up);
    EXPECT_EQ(rig.model.Trim(c.channel), c.to);
    EXPECT_EQ(rig.Stored()[static_cast<std::size_t>(c.channel - 1)], c.to);
    // A frame goes out every time, also when nothing moved.
    EXPECT_EQ(rig.unit.Link().TxCounter, 1);
    ASSERT_EQ(rig.Sent().command, kCmdSettings);
    EXPECT_EQ(static_cast<std::int8_t>(
                  rig.Sent().payload[ServoTrimModel::kOutputs[c.channel - 1].trim]),
              c.to);
  }
}

TEST(ServoTrimModel, SwashMovesMixFromTheStoreAndHoldTheEdges) {
  TrimRig rig({120, 118, -121}, 1, 2);  // 120° CCPM
  rig.model.MoveSwash(Axis::kElevator, +5);
  // 123, 121, -127 unclamped: held to ±124, not 125.
  EXPECT_EQ(rig.model.Trims(), (Trims{123, 121, -124}));
  EXPECT_EQ(rig.Stored(), (Trims{123, 121, -124}));
  const test::ToolFrame sent = rig.Sent();
  ASSERT_EQ(sent.command, kCmdSettings);
  ASSERT_EQ(sent.payload.size(), kImageSize);
  EXPECT_EQ(static_cast<std::int8_t>(sent.payload[ServoAdjustCH3]), -124);

  // From there the collective up: 128, 126, -119 before the edge.
  rig.model.MoveSwash(Axis::kCollective, +5);
  EXPECT_EQ(rig.model.Trims(), (Trims{124, 124, -119}));

  rig.model.Clear();
  EXPECT_EQ(rig.Stored(), (Trims{0, 0, 0}));
  EXPECT_EQ(static_cast<std::int8_t>(rig.Sent().payload[ServoAdjustCH1]), 0);
}

}  // namespace
}  // namespace velm
