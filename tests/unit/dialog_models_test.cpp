// The rules of the advanced and the airframe dialogs, on a unit whose port
// is closed (the frames are built all the same).
#include <gtest/gtest.h>

#include "models/advanced_model.h"
#include "models/airframe_model.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

test::ToolFrame Sent(const Unit& unit) {
  return test::ReadToolFrame(unit.link.TransmitBuffer);
}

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
      EXPECT_EQ(f->minimum, c.minimum) << c.byte;
      EXPECT_EQ(f->maximum, c.maximum) << c.byte;
    }
  }
  EXPECT_EQ(FindAdvancedField(YawGain), nullptr);  // the main window's
}

TEST(AdvancedModel, OpensFromTheRecordOrTheImageAndAppliesInOrder) {
  Unit unit;
  unit.record.RollGainP = 77;
  unit.image[RollGainP] = 11;  // the record is the source of this one
  unit.image[HardCoef] = 33;   // and the image of this one
  unit.image[ExtraParam1] = 55;
  unit.image[GovernorMode] = 2;
  unit.record.AuxFunction = 1;
  unit.record.Condition = 2;
  unit.record.CollectiveCompZero = -4;
  AdvancedModel model(unit);
  EXPECT_EQ(model.Value(RollGainP), 77);
  EXPECT_EQ(model.Value(HardCoef), 33);
  EXPECT_EQ(model.Value(CollectiveCompZero), -4);
  EXPECT_EQ(model.AuxIndex(), 1);
  EXPECT_EQ(model.ConditionIndex(), 1);
  EXPECT_EQ(model.GovernorMode(), 2);

  unit.image[ExtraParam1] = 99;  // changed after the dialog read it
  model.SetValue(TailCompsate1, -125);
  model.SetValue(Acc5, 44);
  model.SetValue(CollectiveCompZero, 50);  // shown only: never written
  model.SetGovernorMode(1);
  model.SetAuxIndex(0);
  model.SetConditionIndex(0);
  model.Apply();
  EXPECT_EQ(unit.image[TailCompsate1], -125);
  EXPECT_EQ(unit.image[Acc5], 44);
  EXPECT_EQ(unit.image[RollGainP], 77);
  EXPECT_EQ(unit.image[GovernorMode], 1);
  EXPECT_EQ(unit.image[ExtraParam1], 55);  // written back as it was read
  EXPECT_EQ(unit.image[CollectiveCompZero], 0);
  EXPECT_EQ(unit.record.TailCompsate1, -125);
  EXPECT_EQ(unit.record.Acc5, 44);
  EXPECT_EQ(unit.record.CollectiveCompZero, -4);
  EXPECT_EQ(unit.record.AuxFunction, 1);  // not written on confirming
  EXPECT_EQ(unit.record.Condition, 2);
  EXPECT_EQ(unit.link.TxCounter, 1);  // one frame
  const test::ToolFrame sent = Sent(unit);
  ASSERT_EQ(sent.command, kCmdSettings);
  ASSERT_EQ(sent.payload.size(), kImageSize);
  EXPECT_EQ(static_cast<std::int8_t>(sent.payload[TailCompsate1]), -125);
}

TEST(AdvancedModel, ListsAndTheZeroResetActAtOnce) {
  Unit unit;
  AdvancedModel model(unit);
  model.ChooseAux(1);
  EXPECT_EQ(unit.image[AuxFunction], 1);
  EXPECT_EQ(unit.record.AuxFunction, 1);
  test::ToolFrame sent = Sent(unit);
  ASSERT_EQ(sent.payload.size(), kImageSize);
  EXPECT_EQ(sent.payload[AuxFunction], 1);

  model.ChooseCondition(1);
  EXPECT_EQ(unit.record.Condition, 2);
  sent = Sent(unit);
  ASSERT_EQ(sent.command, kCmdControl);
  ASSERT_EQ(sent.payload.size(), 7u);
  EXPECT_EQ(sent.payload[1], 2);

  model.ResetCollectiveZero();
  EXPECT_EQ(unit.link.LinkMode, kModeSettings);  // the settings come back with the new zero
  EXPECT_EQ(unit.link.ControlByte0, 0);

  unit.image[RPMGainP] = 99;
  model.ResetGovernor();
  EXPECT_EQ(model.Value(RPMGainP), 20);
  EXPECT_EQ(model.Value(RPMGainI), 80);
  EXPECT_EQ(model.Value(RPMTotalGain), 30);
  EXPECT_EQ(unit.image[RPMGainP], 99);  // nothing written until confirmed
}

TEST(AdvancedModel, AnAnswerReloadsAndQuietsTheUnitOnce) {
  Unit unit;
  unit.record.RollGainP = 40;
  AdvancedModel model(unit);
  unit.AskForSettings();  // waiting for the answer
  unit.image[RollGainP] = 66;
  unit.image[CollectiveCompZero] = 12;
  unit.image[AuxFunction] = 1;  // the record keeps its own
  unit.image[ReceiverType] = 3;
  EXPECT_FALSE(model.OnAnswer());  // the reply is still pending
  EXPECT_EQ(model.Value(RollGainP), 40);

  unit.link.ReplyPending = false;
  EXPECT_TRUE(model.OnAnswer());
  EXPECT_EQ(model.Value(RollGainP), 66);
  EXPECT_EQ(model.Value(CollectiveCompZero), 12);
  EXPECT_EQ(unit.record.CollectiveCompZero, 12);
  EXPECT_EQ(unit.record.AuxFunction, 0);
  EXPECT_EQ(unit.record.ReceiverType, 0);
  EXPECT_EQ(unit.link.LinkMode, kModeQuiet);
  const auto counter = unit.link.TxCounter;

  // Quiet already: the next answer brings no further query.
  unit.link.ReplyPending = false;
  EXPECT_TRUE(model.OnAnswer());
  EXPECT_EQ(unit.link.TxCounter, counter);
}

TEST(AirframeModel, LayoutsAreSwashTypesSixToNine) {
  struct Case {
    AirframeLayout layout;
    int code;
  };
  const Case cases[] = {{AirframeLayout::kPlusQuad, 6},
                        {AirframeLayout::kXQuad, 7},
                        {AirframeLayout::kAeroplane, 8},
                        {AirframeLayout::kDeltaWing, 9}};
  for (const Case& c : cases) {
    Unit unit;
    AirframeModel model(unit);
    EXPECT_FALSE(model.Layout().has_value());  // a helicopter
    model.ChooseLayout(c.layout);
    EXPECT_EQ(unit.record.SwashPlateType, c.code);
    EXPECT_EQ(unit.image[SwashPlateType], c.code);
    EXPECT_EQ(Sent(unit).command, kCmdSettings);
    EXPECT_EQ(AirframeModel(unit).Layout(), c.layout);
  }
  Unit unit;
  unit.record.SwashPlateType = 12;
  EXPECT_FALSE(AirframeModel(unit).Layout().has_value());
}

TEST(AirframeModel, TrimsFollowTheOutputsDirectionToTheEdges) {
  struct Case {
    int output;
    int up;
    int direction;
    int from;
    int to;
  };
  const Case cases[] = {
      {1, +1, 1, 0, 1},     {2, +1, -1, 0, -1},   {3, -1, -1, 5, 6},      {4, +1, 0, 7, 7},
      {4, +1, 1, 123, 124}, {4, +1, 1, 124, 124}, {1, -1, 1, -124, -124},
  };
  constexpr std::int8_t SettingsRecord::*kTrims[4] = {
      &SettingsRecord::ServoAdjustCH1, &SettingsRecord::ServoAdjustCH2,
      &SettingsRecord::ServoAdjustCH3, &SettingsRecord::TailPoint};
  constexpr ImageByte kBytes[4] = {ServoAdjustCH1, ServoAdjustCH2, ServoAdjustCH3, TailPoint};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "output " << c.output << " from " << c.from);
    Unit unit;
    const std::size_t i = static_cast<std::size_t>(c.output - 1);
    unit.record.*kTrims[i] = static_cast<std::int8_t>(c.from);
    unit.record.ServoDirCH1 = unit.record.ServoDirCH2 = unit.record.ServoDirCH3 =
        unit.record.ServoDirCH4 = static_cast<std::int8_t>(c.direction);
    AirframeModel model(unit);
    model.StepTrim(c.output, c.up);
    EXPECT_EQ(model.Trim(c.output), c.to);
    EXPECT_EQ(unit.record.*kTrims[i], c.to);
    EXPECT_EQ(unit.image[kBytes[i]], c.to);
    EXPECT_EQ(unit.link.TxCounter, 1);
  }
}

TEST(AirframeModel, DirectionsAndTheEndOfTheCheck) {
  Unit unit;
  unit.record.YawDir = 1;
  unit.record.PitchDir = 1;
  AirframeModel model(unit);
  ASSERT_EQ(model.Directions().Count(), 7u);
  model.Directions().Flip(kServo4);
  model.Directions().Flip(kYawCorrection);
  EXPECT_EQ(unit.image[ServoDirCH4], -1);
  EXPECT_EQ(unit.image[YawDir], -1);
  EXPECT_EQ(unit.image[PitchDir], 0);  // the others stay as they were
  unit.StartPirouetteCheck();
  model.EndCheck();
  const test::ToolFrame sent = Sent(unit);
  ASSERT_EQ(sent.command, kCmdControl);
  ASSERT_EQ(sent.payload.size(), 7u);
  EXPECT_EQ(sent.payload[3], 0);
}

}  // namespace
}  // namespace velm
