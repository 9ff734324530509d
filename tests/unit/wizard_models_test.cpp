// The rules of the wizard's pages: choices, directions, the settings held to
// ranges, the pirouette check and the receiver, on a unit whose port is
// closed (the frames are built all the same).
#include <gtest/gtest.h>

#include "models/choice_model.h"
#include "models/direction_model.h"
#include "models/limited_settings_model.h"
#include "models/pirouette_model.h"
#include "models/receiver_model.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

test::ToolFrame Sent(const Unit& unit) {
  return test::ReadToolFrame(unit.link.TransmitBuffer);
}

TEST(ChoiceModels, AChoiceIsStoredAndSentAndOnlyKnownValuesShow) {
  struct Case {
    const char* what;
    ChoiceModel (*make)(Unit&);
    std::int8_t SettingsRecord::*field;
    ImageByte byte;
    int chosen;
    int unknown;
  };
  const Case cases[] = {
      {"mounting", MountingModel, &SettingsRecord::FixMode, FixMode, 3, 0},
      {"servo type", ServoTypeModel, &SettingsRecord::ServoType, ServoType, 5, 6},
      {"swash type", SwashTypeModel, &SettingsRecord::SwashPlateType, SwashPlateType, 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit unit;
    unit.record.*c.field = static_cast<std::int8_t>(c.unknown);
    ChoiceModel model = c.make(unit);
    EXPECT_FALSE(model.Known());
    model.Choose(c.chosen);
    EXPECT_TRUE(model.Known());
    EXPECT_EQ(unit.record.*c.field, c.chosen);
    EXPECT_EQ(unit.image[c.byte], c.chosen);
    const test::ToolFrame sent = Sent(unit);
    ASSERT_EQ(sent.command, kCmdSettings);
    ASSERT_EQ(sent.payload.size(), kImageSize);
    EXPECT_EQ(sent.payload[c.byte], c.chosen);
    // What the unit reports comes back through the record.
    unit.record.*c.field = static_cast<std::int8_t>(c.chosen == 1 ? 2 : 1);
    model.Reload();
    EXPECT_EQ(model.Value(), unit.record.*c.field);
  }
}

TEST(DirectionModels, AFlipMakesAnythingButNormalNormal) {
  struct Case {
    std::int8_t from;
    std::int8_t to;
  };
  const Case cases[] = {{1, -1}, {-1, 1}, {0, 1}, {5, 1}};
  for (const Case& c : cases) {
    Unit unit;
    unit.record.PitchDir = unit.record.RollDir = unit.record.YawDir = c.from;
    DirectionModel corrections = CorrectionDirectionModel(unit);
    EXPECT_EQ(corrections.Normal(1), c.from == 1);
    corrections.Flip(1);  // roll
    EXPECT_EQ(corrections.Direction(1), c.to) << int(c.from);
    EXPECT_EQ(unit.record.RollDir, c.to);
    EXPECT_EQ(unit.image[RollDir], c.to);
    EXPECT_EQ(unit.record.PitchDir, c.from);  // the others stay
    EXPECT_EQ(Sent(unit).command, kCmdSettings);
  }
  Unit unit;
  DirectionModel servos = ServoDirectionModel(unit);
  ASSERT_EQ(servos.Count(), 3u);
  unit.image[ServoDirCH1] = 5;
  servos.Flip(2);
  EXPECT_EQ(unit.image[ServoDirCH3], -1);
  EXPECT_EQ(unit.image[ServoDirCH1], 5);  // the others stay
}

TEST(LimitedSettings, TypedValuesAreHeldToTheirRanges) {
  struct Case {
    const char* what;
    LimitedSettingsModel (*make)(Unit&);
    std::size_t field;
    ImageByte byte;
    int typed;
    int stored;
  };
  const Case cases[] = {
      {"aileron limit low", SwashLimitModel, kAileronLimit, AileronLimit, 10, 20},
      {"aileron limit high", SwashLimitModel, kAileronLimit, AileronLimit, 200, 125},
      {"elevator limit inside", SwashLimitModel, kElevatorLimit, ElevatorLimit, 77, 77},
      {"elevator limit low", SwashLimitModel, kElevatorLimit, ElevatorLimit, 19, 20},
      {"collective low", CollectiveModel, 0, TotalCoefficient, -126, -125},
      {"collective high", CollectiveModel, 0, TotalCoefficient, 126, 125},
      {"collective negative", CollectiveModel, 0, TotalCoefficient, -40, -40},
      {"tail neutral", TailModel, kTailNeutral, TailPoint, -130, -125},
      {"tail limit A", TailModel, kTailLimitA, TailLimitA, 5, 20},
      {"tail limit B", TailModel, kTailLimitB, TailLimitB, 126, 125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit unit;
    LimitedSettingsModel model = c.make(unit);
    model.SetValue(c.field, c.typed);
    model.Commit(c.field);
    EXPECT_EQ(model.Value(c.field), c.stored);
    EXPECT_EQ(unit.image[c.byte], c.stored);
    const test::ToolFrame sent = Sent(unit);
    ASSERT_EQ(sent.payload.size(), kImageSize);
    EXPECT_EQ(static_cast<std::int8_t>(sent.payload[c.byte]), c.stored);
  }
}

TEST(LimitedSettings, DragsFollowTheRecordAndReleasesSend) {
  Unit unit;
  unit.record.AileronLimit = 80;
  unit.image[AileronLimit] = 80;
  LimitedSettingsModel limits = SwashLimitModel(unit);
  EXPECT_EQ(limits.Value(kAileronLimit), 80);
  limits.Drag(kAileronLimit, 90);
  EXPECT_EQ(unit.record.AileronLimit, 90);
  EXPECT_EQ(unit.image[AileronLimit], 80);  // not yet
  EXPECT_EQ(unit.link.TxCounter, 0);
  limits.Release(kAileronLimit);
  EXPECT_EQ(unit.image[AileronLimit], 90);
  EXPECT_EQ(unit.link.TxCounter, 1);

  // A confirmed limit goes to the record as well, so that a refresh from
  // it shows what was sent.
  limits.SetValue(kElevatorLimit, 60);
  limits.Commit(kElevatorLimit);
  EXPECT_EQ(unit.image[ElevatorLimit], 60);
  EXPECT_EQ(unit.record.ElevatorLimit, 60);
  unit.record.ElevatorLimit = 61;
  limits.Reload();
  EXPECT_EQ(limits.Value(kElevatorLimit), 61);

  // The collective coefficient goes to both.
  LimitedSettingsModel collective = CollectiveModel(unit);
  collective.SetValue(0, -50);
  collective.Commit(0);
  EXPECT_EQ(unit.record.TotalCoefficient, -50);
  EXPECT_EQ(unit.image[TotalCoefficient], -50);
}

TEST(PirouetteModel, TheCheckStartsAndStopsAndEveryControlFrameSaysSo) {
  Unit unit;
  unit.record.OptimizationDir = 1;
  PirouetteModel model(unit);
  EXPECT_EQ(model.Check(), PirouetteCheck::kOff);
  struct Step {
    PirouetteCheck after;
    int byte3;
  };
  for (const Step& s : {Step{PirouetteCheck::kRunning, 102}, Step{PirouetteCheck::kOff, 0},
                        Step{PirouetteCheck::kRunning, 102}}) {
    model.ToggleCheck();
    EXPECT_EQ(model.Check(), s.after);
    const test::ToolFrame sent = Sent(unit);
    ASSERT_EQ(sent.command, kCmdControl);
    ASSERT_EQ(sent.payload.size(), 7u);
    EXPECT_EQ(sent.payload[3], s.byte3);
  }
  model.FlipDirection();
  EXPECT_EQ(model.Direction(), -1);
  EXPECT_EQ(unit.image[OptimizationDir], -1);
  EXPECT_EQ(Sent(unit).command, kCmdSettings);
}

TEST(ReceiverModel, RowsAndCodesAndTheWiringShown) {
  struct Case {
    int row;
    int code;
    ReceiverWiring wiring;
  };
  const Case cases[] = {
      {0, 0, ReceiverWiring::kConventional}, {1, 1, ReceiverWiring::kSBus},
      {4, 4, ReceiverWiring::kSatellite},    {5, 6, ReceiverWiring::kSatellite},
      {6, 5, ReceiverWiring::kSatellite},    {8, 8, ReceiverWiring::kSatellite},
  };
  for (const Case& c : cases) {
    Unit unit;
    ReceiverModel model(unit);
    model.Choose(c.row);
    EXPECT_EQ(unit.record.ReceiverType, c.code) << c.row;
    EXPECT_EQ(unit.image[ReceiverType], c.code) << c.row;
    EXPECT_EQ(model.Wiring(), c.wiring) << c.row;
    EXPECT_EQ(ReceiverModel::RowOfCode(c.code), c.row);
    EXPECT_EQ(ReceiverModel(unit).Row(), c.row);
  }
  Unit unit;
  unit.record.ReceiverType = 12;
  EXPECT_FALSE(ReceiverModel(unit).RowListed());
}

}  // namespace
}  // namespace velm
