// The rules of the wizard's pages: choices, directions, the settings held to
// ranges, the pirouette check and the receiver, on a unit that has reported
// its settings and whose port is closed (the frames are built all the same,
// and what is asked stays unsent).
#include <gtest/gtest.h>

#include "models/choice_model.h"
#include "models/direction_model.h"
#include "models/limited_settings_model.h"
#include "models/pirouette_model.h"
#include "models/receiver_model.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

// The start values with `byte` set to `value`, as the unit's report.
void Report(Unit& unit, ImageByte byte, int value) {
  // Starts from the last report if there is one, else from the start image, so successive calls
  // change one byte each and keep the earlier ones; the value is narrowed to a signed byte.
  SettingsImage image = unit.Settings().HasReport() ? unit.Settings().Reported() : StartImage();
  image[byte] = static_cast<std::int8_t>(value);
  unit.Settings().Report(image, false);
}

// Each case first reports a value the model has no entry for, so it starts not Known; choosing
// makes it known, asks the byte and builds a full settings frame with the chosen value in place.
TEST(ChoiceModels, AChoiceIsAskedAndSentAndOnlyKnownValuesShow) {
  struct Case {
    const char* what;
    ChoiceModel (*make)(Unit&);
    ImageByte byte;
    int chosen;
    int unknown;
  };
  const Case cases[] = {
      {"mounting", MountingModel, FixMode, 3, 0},
      {"servo type", ServoTypeModel, ServoType, 5, 6},
      {"swash type", SwashTypeModel, SwashPlateType, 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unit unit;
    Report(unit, c.byte, c.unknown);
    ChoiceModel model = c.make(unit);
    EXPECT_FALSE(model.Known());
    model.Choose(c.chosen);
    EXPECT_TRUE(model.Known());
    EXPECT_EQ(model.Value(), c.chosen);
    EXPECT_EQ(unit.Settings().Value(c.byte), c.chosen);
    const test::ToolFrame sent = test::LastSent(unit);
    ASSERT_EQ(sent.command, kCmdSettings);
    ASSERT_EQ(sent.payload.size(), kImageSize);
    EXPECT_EQ(sent.payload[c.byte], c.chosen);
    // The unit's answer decides what is shown: here it kept another value.
    unit.Settings().MarkSent(false);
    // Every chosen value here is 3, 4 or 5, so the unit reports 1 in each case.
    Report(unit, c.byte, c.chosen == 1 ? 2 : 1);
    unit.Settings().Report(unit.Settings().Reported(), true);
    EXPECT_EQ(model.Value(), c.chosen == 1 ? 2 : 1);
  }
}

TEST(DirectionModels, AFlipMakesAnythingButNormalNormal) {
  struct Case {
    std::int8_t from;
    std::int8_t to;
  };
  // Only 1 counts as normal: a flip turns 1 into -1, and anything else, -1, 0 or 5, into 1.
  const Case cases[] = {{1, -1}, {-1, 1}, {0, 1}, {5, 1}};
  for (const Case& c : cases) {
    Unit unit;
    SettingsImage image = StartImage();
    image[PitchDir] = image[RollDir] = image[YawDir] = c.from;
    unit.Settings().Report(image, false);
    DirectionModel corrections = CorrectionDirectionModel(unit);
    EXPECT_EQ(corrections.Normal(1), c.from == 1);
    corrections.Flip(1);  // roll
    EXPECT_EQ(corrections.Direction(1), c.to) << int(c.from);
    EXPECT_EQ(unit.Settings().Value(RollDir), c.to);
    // Flipping roll asks only the roll byte; pitch keeps its reported value and has no ask of its
    // own.
    EXPECT_EQ(unit.Settings().Value(PitchDir), c.from);  // the others stay
    EXPECT_EQ(unit.Settings().State(PitchDir), AskState::kNone);
    EXPECT_EQ(test::LastSent(unit).command, kCmdSettings);
    EXPECT_EQ(static_cast<std::int8_t>(test::LastSent(unit).payload[RollDir]), c.to);
  }
  // Only the first servo channel is set to an odd value, so the flip of the third shows the model
  // changes one channel and leaves a neighbour's 5 as it is.
  Unit unit;
  Report(unit, ServoDirCH1, 5);
  DirectionModel servos = ServoDirectionModel(unit);
  ASSERT_EQ(servos.Count(), 3u);
  servos.Flip(2);
  EXPECT_EQ(unit.Settings().Value(ServoDirCH3), -1);
  EXPECT_EQ(unit.Settings().Value(ServoDirCH1), 5);  // the others stay
}

TEST(LimitedSettings, EveryLimitedSettingIsHeldToTheRangeTheWizardKeeps) {
  // The ranges written out here, not taken from the byte table: a table
  // entry changed by mistake must show.
  struct Setting {
    const char* what;
    LimitedSettingsModel (*make)(Unit&);
    std::size_t field;
    ImageByte byte;
    int minimum, maximum;
  };
  const Setting settings[] = {
      {"aileron limit", SwashLimitModel, kAileronLimit, AileronLimit, 20, 125},
      {"elevator limit", SwashLimitModel, kElevatorLimit, ElevatorLimit, 20, 125},
      {"collective", CollectiveModel, 0, TotalCoefficient, -125, 125},
      {"tail neutral", TailModel, kTailNeutral, TailPoint, -125, 125},
      {"tail limit A", TailModel, kTailLimitA, TailLimitA, 20, 125},
      {"tail limit B", TailModel, kTailLimitB, TailLimitB, 20, 125},
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.what);
    Unit unit;
    unit.Settings().Report(StartImage(), false);
    LimitedSettingsModel model = s.make(unit);
    EXPECT_EQ(model.Byte(s.field), s.byte);
    EXPECT_EQ(model.Minimum(s.field), s.minimum);
    EXPECT_EQ(model.Maximum(s.field), s.maximum);
    struct Typed {
      int typed, stored;
    };
    // Integer halving: 20 to 125 gives 72, and -125 to 125 gives 0.
    const int middle = (s.minimum + s.maximum) / 2;
    // Out-of-range entries are clamped to the nearer bound, for example 19 becomes 20 and 126 or
    // 200 becomes 125; -128 is the lowest signed byte.
    const Typed typed[] = {
        {s.minimum - 1, s.minimum}, {-128, s.minimum},          {s.minimum, s.minimum},
        {s.maximum + 1, s.maximum}, {200, s.maximum},           {s.maximum, s.maximum},
        {middle, middle},
    };
    for (const Typed& t : typed) {
      SCOPED_TRACE(t.typed);
      // Each commit must send exactly one frame, even when the typed value is clamped to the value
      // already stored.
      const std::uint8_t counter = unit.Link().TxCounter;
      model.SetValue(s.field, t.typed);
      model.Commit(s.field);
      EXPECT_EQ(model.Value(s.field), t.stored);
      EXPECT_EQ(unit.Settings().Value(s.byte), t.stored);
      EXPECT_EQ(unit.Link().TxCounter, counter + 1);
      const test::ToolFrame sent = test::LastSent(unit);
      ASSERT_EQ(sent.payload.size(), kImageSize);
      EXPECT_EQ(static_cast<std::int8_t>(sent.payload[s.byte]), t.stored);
    }
  }
}

TEST(LimitedSettings, ADragMovesThePageAndAReleaseAsksAndSends) {
  Unit unit;
  Report(unit, AileronLimit, 80);
  LimitedSettingsModel limits = SwashLimitModel(unit);
  EXPECT_EQ(limits.Value(kAileronLimit), 80);
  // Dragging changes only what the page shows; the store and the link are untouched until release.
  limits.Drag(kAileronLimit, 90);
  EXPECT_EQ(limits.Value(kAileronLimit), 90);
  EXPECT_EQ(unit.Settings().Value(AileronLimit), 80);  // not yet
  // Reporting sent nothing, so the counter is still at its start.
  EXPECT_EQ(unit.Link().TxCounter, 0);
  limits.Release(kAileronLimit);
  EXPECT_EQ(unit.Settings().Value(AileronLimit), 90);
  // The frame was built and counted, but with no port no answer can confirm it.
  EXPECT_TRUE(limits.NotOnUnit(kAileronLimit));  // the port is closed
  EXPECT_EQ(unit.Link().TxCounter, 1);
  EXPECT_EQ(test::LastSent(unit).payload[AileronLimit], 90);

  // Reloaded, the page shows the store's: after the unit's answer, what
  // the unit holds.
  limits.SetValue(kElevatorLimit, 60);
  limits.Commit(kElevatorLimit);
  // The ask is marked sent, then a report based on the last report arrives: it holds 61 for the
  // elevator and still 80 for the aileron, so both asks are refused.
  unit.Settings().MarkSent(false);
  Report(unit, ElevatorLimit, 61);
  unit.Settings().Report(unit.Settings().Reported(), true);
  // A model holds its own copy of the values and picks up the store's only on Reload.
  EXPECT_EQ(limits.Value(kElevatorLimit), 60);  // until reloaded
  limits.Reload();
  EXPECT_EQ(limits.Value(kElevatorLimit), 61);
  EXPECT_EQ(limits.Value(kAileronLimit), 80);  // refused as well: the unit's
  EXPECT_FALSE(limits.NotOnUnit(kElevatorLimit));
}

TEST(PirouetteModel, TheCheckStartsAndStopsAndEveryControlFrameSaysSo) {
  Unit unit;
  Report(unit, OptimizationDir, 1);
  PirouetteModel model(unit);
  EXPECT_EQ(model.Check(), PirouetteCheck::kOff);
  struct Step {
    PirouetteCheck after;
    int byte3;
  };
  // The toggles go on, off and on again, so a restart is covered as well as a first start; each is
  // a seven-byte control frame whose fourth byte is 102 while running and 0 when off.
  for (const Step& s : {Step{PirouetteCheck::kRunning, 102}, Step{PirouetteCheck::kOff, 0},
                        Step{PirouetteCheck::kRunning, 102}}) {
    model.ToggleCheck();
    EXPECT_EQ(model.Check(), s.after);
    const test::ToolFrame sent = test::LastSent(unit);
    ASSERT_EQ(sent.command, kCmdControl);
    ASSERT_EQ(sent.payload.size(), 7u);
    EXPECT_EQ(sent.payload[3], s.byte3);
  }
  // The direction is a setting, so flipping it goes out as a settings frame and not a control
  // frame.
  model.FlipDirection();
  EXPECT_EQ(model.Direction(), -1);
  EXPECT_EQ(unit.Settings().Value(OptimizationDir), -1);
  EXPECT_EQ(test::LastSent(unit).command, kCmdSettings);
}

TEST(ReceiverModel, RowsAndCodesAndTheWiringShown) {
  struct Case {
    int row;
    int code;
    ReceiverWiring wiring;
  };
  // Rows match codes except that rows 5 and 6 give codes 6 and 5; rows 4 to 8 here are satellite
  // wiring.
  const Case cases[] = {
      {0, 0, ReceiverWiring::kConventional}, {1, 1, ReceiverWiring::kSBus},
      {4, 4, ReceiverWiring::kSatellite},    {5, 6, ReceiverWiring::kSatellite},
      {6, 5, ReceiverWiring::kSatellite},    {8, 8, ReceiverWiring::kSatellite},
  };
  for (const Case& c : cases) {
    Unit unit;
    // Each case starts from code 3, which none of the rows chosen here gives.
    Report(unit, ReceiverType, 3);
    ReceiverModel model(unit);
    model.Choose(c.row);
    EXPECT_EQ(unit.Settings().Value(ReceiverType), c.code) << c.row;
    EXPECT_EQ(test::LastSent(unit).payload[ReceiverType], c.code) << c.row;
    EXPECT_EQ(model.Wiring(), c.wiring) << c.row;
    // The mapping must work both ways, and a fresh model must find the row again from the store
    // alone.
    EXPECT_EQ(ReceiverModel::RowOfCode(c.code), c.row);
    EXPECT_EQ(ReceiverModel(unit).Row(), c.row);
  }
  Unit unit;
  // Code 12 has no row in the list.
  Report(unit, ReceiverType, 12);
  EXPECT_FALSE(ReceiverModel(unit).RowListed());
}

}  // namespace
}  // namespace velm
