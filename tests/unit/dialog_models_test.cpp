// The rules of the advanced and the airframe dialogs, on a unit that has
// reported its settings and whose port is closed (the frames are built all
// the same, and what is asked stays unsent).
#include <gtest/gtest.h>

#include "models/advanced_model.h"
#include "models/airframe_model.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

// Each image byte must have an advanced field; only ranged fields have their minimum and maximum
// checked.
TEST(AdvancedModel, EveryFieldHasItsRange) {
  struct Case {
    ImageByte byte;
    bool ranged;
    int minimum, maximum;
  };
  const Case cases[] = {
      {RollGainP, true, 10, 125},
      {RollGainI, true, 10, 125},
      {RollGainD, true, 0, 125},
      {PitchGainP, true, 10, 125},
      {PitchGainI, true, 10, 125},
      {PitchGainD, true, 0, 125},
      {Acc1, true, 7, 125},
      {Acc2, true, 7, 125},
      {Acc3, true, 7, 125},
      {Acc4, true, 7, 125},
      {Acc5, true, 7, 125},
      {Acc6, true, 7, 125},
      {DeadBand1, true, 0, 125},
      {DeadBand2, true, 0, 125},
      {DeadBand3, true, 0, 125},
      {DeadBand4, true, 0, 125},
      {HardCoef, true, 0, 125},
      {TailGainP, true, 10, 125},
      {TailGainI, true, 10, 125},
      {TailGainD, true, 0, 125},
      {TailCompsate1, true, -125, 125},
      {TailCompsate2, true, -125, 125},
      {RPMTotalGain, true, 0, 125},
      {RPMGainP, true, 0, 125},
      {RPMGainI, true, 0, 125},
      {RPMGainD, true, 0, 125},
      {RPMCompensate1, true, 0, 125},
      {RPMCompensate2, true, 0, 125},
      {CollectiveCompZero, false, 0, 0},
      {RPMCompensate3, false, 0, 0},
      {ExtraParam1, false, 0, 0},
      {ExtraParam6, false, 0, 0},
  };
  for (const Case& c : cases) {
    const AdvancedField* f = FindAdvancedField(c.byte);
    ASSERT_NE(f, nullptr) << c.byte;
    EXPECT_EQ(f->ranged, c.ranged) << c.byte;
    if (c.ranged) {
      EXPECT_EQ(f->Minimum(), c.minimum) << c.byte;
      EXPECT_EQ(f->Maximum(), c.maximum) << c.byte;
    }
  }
  EXPECT_EQ(FindAdvancedField(YawGain), nullptr);  // the main window's
}

TEST(AdvancedModel, OpensFromTheStoreAndAppliesEveryFieldInOneFrame) {
  Unit unit;
  SettingsImage reported = StartImage();
  reported[RollGainP] = 77;
  reported[HardCoef] = 33;
  reported[ExtraParam1] = 55;
  reported[GovernorMode] = 2;
  reported[AuxFunction] = 1;
  reported[Condition] = 2;
  reported[CollectiveCompZero] = -4;
  // The report fills the store; the fields below show what the model reads from it.
  unit.Settings().Report(reported, false);
  unit.Settings().Ask(TailGainP, 44);  // a file opened: asked, not sent
  AdvancedModel model(unit);
  EXPECT_EQ(model.Value(RollGainP), 77);
  EXPECT_EQ(model.Value(HardCoef), 33);
  EXPECT_EQ(model.Value(TailGainP), 44);
  // NotOnUnit marks a value that was asked for but has not yet been reported back.
  EXPECT_TRUE(model.NotOnUnit(TailGainP));
  EXPECT_FALSE(model.NotOnUnit(RollGainP));
  EXPECT_EQ(model.Value(CollectiveCompZero), -4);
  EXPECT_EQ(model.AuxIndex(), 1);
  // The condition list index is one below the stored code (2 shows as 1), as ChooseCondition(1)
  // storing 2 further down also shows.
  EXPECT_EQ(model.ConditionIndex(), 1);
  EXPECT_EQ(model.GovernorMode(), 2);

  // The unit reports a new value after the dialog read it: the field shows
  // it when reloaded, the others keep what was typed.
  reported[ExtraParam1] = 99;
  reported[HardCoef] = 34;
  unit.Settings().Report(reported, false);
  // A typed value that the reload below must not overwrite.
  model.SetValue(TailCompsate1, -125);
  model.Reload(HardCoef);
  EXPECT_EQ(model.Value(HardCoef), 34);
  // ExtraParam1 was not reloaded, so it keeps the 55 first read instead of the newly reported 99.
  EXPECT_EQ(model.Value(ExtraParam1), 55);

  model.SetValue(Acc5, 44);
  model.SetValue(CollectiveCompZero, 50);  // shown only: never asked for
  model.SetGovernorMode(1);
  model.SetAuxIndex(0);
  model.SetConditionIndex(0);
  // Apply gathers every field into the store and sends them together.
  model.Apply();
  const SettingsStore& store = unit.Settings();
  EXPECT_EQ(store.Value(TailCompsate1), -125);
  EXPECT_EQ(store.Value(Acc5), 44);
  EXPECT_EQ(store.Value(RollGainP), 77);
  EXPECT_EQ(store.Value(GovernorMode), 1);
  EXPECT_EQ(store.Value(ExtraParam1), 55);  // written back as it was read
  // CollectiveCompZero is written back unchanged, and nothing is asked for it.
  EXPECT_EQ(store.Value(CollectiveCompZero), -4);
  EXPECT_EQ(store.State(CollectiveCompZero), AskState::kNone);
  // The lists act at once, not on confirming.
  EXPECT_EQ(store.State(AuxFunction), AskState::kNone);
  EXPECT_EQ(store.State(Condition), AskState::kNone);
  // Although several fields changed, Apply sends a single frame.
  EXPECT_EQ(unit.Link().TxCounter, 1);  // one frame
  const test::ToolFrame sent = test::LastSent(unit);
  ASSERT_EQ(sent.command, kCmdSettings);
  ASSERT_EQ(sent.payload.size(), kImageSize);
  // Payload bytes are unsigned on the wire; casting back to int8_t recovers -125.
  EXPECT_EQ(static_cast<std::int8_t>(sent.payload[TailCompsate1]), -125);
  EXPECT_EQ(static_cast<std::int8_t>(sent.payload[CollectiveCompZero]), -4);
}

// ChooseAux sends the whole settings image, whereas ChooseCondition sends a 7-byte control frame
// that carries the stored code in byte 1.
TEST(AdvancedModel, ListsAndTheZeroResetActAtOnce) {
  Unit unit;
  unit.Settings().Report(StartImage(), false);
  AdvancedModel model(unit);
  model.ChooseAux(1);
  EXPECT_EQ(unit.Settings().Value(AuxFunction), 1);
  test::ToolFrame sent = test::LastSent(unit);
  ASSERT_EQ(sent.payload.size(), kImageSize);
  EXPECT_EQ(sent.payload[AuxFunction], 1);

  model.ChooseCondition(1);
  EXPECT_EQ(unit.Settings().Value(Condition), 2);
  sent = test::LastSent(unit);
  ASSERT_EQ(sent.command, kCmdControl);
  ASSERT_EQ(sent.payload.size(), 7u);
  EXPECT_EQ(sent.payload[1], 2);

  model.ResetCollectiveZero();
  // Switching the link to settings mode brings the unit's settings back, including the new zero.
  EXPECT_EQ(unit.Link().LinkMode, kModeSettings);  // the settings come back with the new zero
  EXPECT_EQ(unit.Link().ControlByte0, 0);

  unit.Settings().Ask(RPMGainP, 99);
  model.ResetGovernor();
  // ResetGovernor changes only the dialog's values (20, 80, 30); the store keeps the asked 99
  // until Apply.
  EXPECT_EQ(model.Value(RPMGainP), 20);
  EXPECT_EQ(model.Value(RPMGainI), 80);
  EXPECT_EQ(model.Value(RPMTotalGain), 30);
  EXPECT_EQ(unit.Settings().Value(RPMGainP), 99);  // nothing asked until confirmed
}

TEST(AirframeModel, LayoutsAreSwashTypesSixToNine) {
  struct Code {
    int code;
    std::optional<AirframeLayout> layout;
  };
  // Only codes 6 to 9 are airframe layouts; every other code, including negative ones, has none.
  const Code codes[] = {
      {0, std::nullopt},  {1, std::nullopt},  {5, std::nullopt},  // helicopters
      {6, AirframeLayout::kPlusQuad},         {7, AirframeLayout::kXQuad},
      {8, AirframeLayout::kAeroplane},        {9, AirframeLayout::kDeltaWing},
      {10, std::nullopt}, {12, std::nullopt}, {-1, std::nullopt},
  };
  for (const Code& c : codes) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(AirframeModel::LayoutOfCode(c.code), c.layout);
    if (c.layout) {
      EXPECT_EQ(AirframeModel::CodeOfLayout(*c.layout), c.code);
    }
    // What the store holds is what the dialog shows.
    Unit unit;
    SettingsImage image = StartImage();
    // The code is stored as a signed byte, so -1 is a valid stored value for this check.
    image[SwashPlateType] = static_cast<std::int8_t>(c.code);
    unit.Settings().Report(image, false);
    EXPECT_EQ(AirframeModel(unit).Layout(), c.layout);
  }
  // Choosing each layout through the model stores its code and sends a settings frame at once.
  for (int l = 0; l < kAirframeLayouts; ++l) {
    const auto layout = static_cast<AirframeLayout>(l);
    SCOPED_TRACE(l);
    Unit unit;
    unit.Settings().Report(StartImage(), false);
    AirframeModel model(unit);
    model.ChooseLayout(layout);
    EXPECT_EQ(model.Layout(), layout);
    EXPECT_EQ(unit.Settings().Value(SwashPlateType), AirframeModel::CodeOfLayout(layout));
    ASSERT_EQ(test::LastSent(unit).command, kCmdSettings);
    EXPECT_EQ(test::LastSent(unit).payload[SwashPlateType], AirframeModel::CodeOfLayout(layout));
  }
}

TEST(AirframeModel, EachOfTheFourOutputsStepsInItsOwnDirectionToTheSharedLimit) {
  // The fourth output is the tail's neutral point, with the fourth servo's
  // direction; the three swash servos point the other way, so a step that
  // read another output's direction would go the wrong way.
  constexpr ImageByte kTrims[4] = {ServoAdjustCH1, ServoAdjustCH2, ServoAdjustCH3, TailPoint};
  constexpr ImageByte kDirections[4] = {ServoDirCH1, ServoDirCH2, ServoDirCH3, ServoDirCH4};
  struct Case {
    int output;
    int up;
    int direction;
    int from;
    int to;
  };
  // The cases expect the trim to move by up times direction and to stop at ±124. For example,
  // output 3 stepping down with direction -1 goes from 5 to 6, and direction 0 leaves 7 unchanged.
  const Case cases[] = {
      {1, +1, 1, 0, 1},       {2, +1, -1, 0, -1},     {3, -1, -1, 5, 6},
      {4, +1, 1, 7, 8},       {4, +1, -1, 7, 6},      {4, +1, 0, 7, 7},
      {4, +1, 1, 123, 124},   {4, +1, 1, 124, 124},   {4, -1, 1, -124, -124},
      {4, -1, -1, 124, 124},  {1, -1, 1, -124, -124}, {3, +1, 1, 124, 124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "output " << c.output << " up " << c.up << " dir "
                                    << c.direction << " from " << c.from);
    const std::size_t i = static_cast<std::size_t>(c.output - 1);
    Unit unit;
    SettingsImage image = StartImage();
    // The other outputs get the opposite direction, or 1 when the case's direction is 0, so
    // reading the wrong output's direction would give a different result.
    const int others = c.direction == 0 ? 1 : -c.direction;
    for (std::size_t k = 0; k < 4; ++k) {
      image[kDirections[k]] = static_cast<std::int8_t>(k == i ? c.direction : others);
    }
    image[kTrims[i]] = static_cast<std::int8_t>(c.from);
    unit.Settings().Report(image, false);
    AirframeModel model(unit);
    model.StepTrim(c.output, c.up);
    EXPECT_EQ(model.Trim(c.output), c.to);
    EXPECT_EQ(unit.Settings().Value(kTrims[i]), c.to);
    // Only the stepped trim may change; every other trim is expected to stay at 0.
    for (std::size_t k = 0; k < 4; ++k) {
      if (k != i) {
        EXPECT_EQ(unit.Settings().Value(kTrims[k]), 0) << "output " << k + 1;
      }
    }
    // One frame, carrying it.
    EXPECT_EQ(unit.Link().TxCounter, 1);
    // The single frame sent carries the new trim value at that output's byte.
    EXPECT_EQ(static_cast<std::int8_t>(test::LastSent(unit).payload[kTrims[i]]), c.to);
  }
  EXPECT_EQ(ServoTrimModel::kTrimLimit, 124);
}

TEST(AirframeModel, DirectionsAndTheEndOfTheCheck) {
  Unit unit;
  SettingsImage image = StartImage();
  image[YawDir] = 1;
  image[PitchDir] = 1;
  unit.Settings().Report(image, false);
  AirframeModel model(unit);
  // The direction list has 7 entries; Flip negates the stored direction in the store right away.
  ASSERT_EQ(model.Directions().Count(), 7u);
  model.Directions().Flip(kServo4);
  model.Directions().Flip(kYawCorrection);
  EXPECT_EQ(unit.Settings().Value(ServoDirCH4), -1);
  EXPECT_EQ(unit.Settings().Value(YawDir), -1);
  EXPECT_EQ(unit.Settings().Value(PitchDir), 1);  // the others stay as they were
  // Flipping two entries leaves every other entry's value and ask state as they were.
  EXPECT_EQ(unit.Settings().State(PitchDir), AskState::kNone);
  unit.StartPirouetteCheck();
  // Ending the check sends a 7-byte control frame with byte 3 cleared.
  model.EndCheck();
  const test::ToolFrame sent = test::LastSent(unit);
  ASSERT_EQ(sent.command, kCmdControl);
  ASSERT_EQ(sent.payload.size(), 7u);
  EXPECT_EQ(sent.payload[3], 0);
}

}  // namespace
}  // namespace velm
