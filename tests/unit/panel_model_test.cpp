/*
 * Tests PanelModel over a Unit whose settings store already holds a reported start image. It
 * covers sliders that mirror their values, and Release and Commit, which ask the store for a value
 * and build a settings frame. It also covers presets, which build an image and set the baseline
 * that ResetMainRotor and ResetTailRotor restore, and Refresh, which copies the store's values
 * back into the model. Sent() decodes the frame last written to the link's transmit buffer, so
 * each call shows the latest frame built.
 */
#include "models/panel_model.h"

#include <gtest/gtest.h>

#include "support/unit_frames.h"

namespace velm {
namespace {

// A unit that has reported its settings, on a closed port: requests build
// their frames without sending them, and what is asked stays unsent.
class PanelModelTest : public ::testing::Test {
 protected:
  // The report comes before any test step, so the store holds the start values that resets and
  // Refresh read back when no preset has been chosen.
  void SetUp() override { unit.Settings().Report(reported, false); }
  test::ToolFrame Sent() const { return test::ReadToolFrame(unit.Link().TransmitBuffer); }

  SettingsImage reported = StartImage();
  Unit unit;
  // Declared after unit, so unit is constructed before the model that binds to it; swapping the
  // two would hand the model an unconstructed Unit.
  PanelModel m{unit};
};

TEST(PanelModel, SlidersMirrorTheirValues) {
  Unit unit;
  PanelModel m(unit);
  // Position and value mirror inside each value's range: for pitch agility, 15 and 60 swap (they
  // add to 75); for yaw gain, position 10 gives 125.
  EXPECT_EQ(PanelModel::ValueForPosition(kPitchAgility, 15), 60);  // top
  EXPECT_EQ(PanelModel::ValueForPosition(kPitchAgility, 60), 15);  // bottom
  EXPECT_EQ(PanelModel::ValueForPosition(kYawGain, 10), 125);
  m.SetValue(kPitchAgility, 60);
  EXPECT_EQ(m.SliderPosition(kPitchAgility), 15);
  EXPECT_STREQ(PanelValues()[kYawRight].name, "YawRight");
  EXPECT_EQ(PanelValues()[kYawRight].imageByte, std::size_t{YawRight});
}

TEST_F(PanelModelTest, AReleaseAsksAndSendsAndACommitClampsFirst) {
  m.SetValue(kPitchAgility, 44);
  m.Release(kPitchAgility);
  EXPECT_EQ(unit.Settings().Value(PitchAgility), 44);
  EXPECT_TRUE(m.NotOnUnit(kPitchAgility));  // the port is closed
  EXPECT_EQ(unit.Link().TxCounter, 1);
  // Even though only one value was released, the frame carries the whole settings image.
  ASSERT_EQ(Sent().payload.size(), kImageSize);
  EXPECT_EQ(Sent().payload[PitchAgility], 44);

  struct Case {
    std::size_t index;
    int typed, stored;
  };
  // Commit clamps before it stores: 70 becomes 60 and 3 becomes 15 for pitch agility, 126 becomes
  // 125 for pitch gain, and -5 becomes 10 for yaw gain, while 77 passes unchanged.
  const Case cases[] = {{kPitchAgility, 70, 60}, {kPitchAgility, 3, 15}, {kPitchGain, 126, 125},
                        {kYawGain, -5, 10},      {kRollGain, 77, 77}};
  for (const Case& c : cases) {
    const PanelValueSpec& v = PanelValues()[c.index];
    SCOPED_TRACE(v.name);
    // Each case reads the counter afresh, because every commit builds exactly one frame whether or
    // not it clamped.
    const std::uint8_t counter = unit.Link().TxCounter;
    m.SetValue(c.index, c.typed);
    m.Commit(c.index);
    EXPECT_EQ(m.Value(c.index), c.stored);
    EXPECT_EQ(unit.Settings().Value(v.imageByte), c.stored);
    EXPECT_EQ(unit.Link().TxCounter, counter + 1);
    // Payload bytes are compared as signed, the way the image stores them.
    EXPECT_EQ(static_cast<std::int8_t>(Sent().payload[v.imageByte]), c.stored);
  }
}

TEST(PanelModel, APresetWritesItsBlockOverWhatItIsGiven) {
  SettingsImage from = StartImage();
  from[TotalCoefficient] = 55;
  from[RPMCompensate3] = 17;
  from[Condition] = 2;
  from[ServoDirCH1] = -1;
  struct Case {
    ImageByte byte;
    int beginner, extreme;
  };
  const Case cases[] = {
      {YawGain, 70, 100},        {DeadBand3, 80, 40},  {YawAgility, 30, 45},
      {TotalCoefficient, 55, 70},  // only Extreme 3D writes it
      {RPMCompensate3, 17, 17},  // no preset writes it
      {Condition, 2, 2},         {ServoDirCH1, -1, -1},
  };
  // Bytes outside a preset's block keep what the given image held, such as 55 in TotalCoefficient
  // under Beginner, while Extreme 3D overwrites that byte with 70.
  const SettingsImage beginner = PanelModel::PresetImage(kBeginner, from);
  const SettingsImage extreme = PanelModel::PresetImage(kExtreme3D, from);
  for (const Case& c : cases) {
    EXPECT_EQ(beginner[c.byte], c.beginner) << ByteSpec(c.byte).name;
    EXPECT_EQ(extreme[c.byte], c.extreme) << ByteSpec(c.byte).name;
  }
}

TEST_F(PanelModelTest, AChosenPresetIsTheResetsBaselineAndSendsNothingItself) {
  m.ChoosePreset(kExtreme3D);
  // Choosing a preset stores its index (4 here) and copies its seven panel values into the
  // baseline.
  EXPECT_EQ(m.SelectedPreset(), 4);
  EXPECT_EQ((std::array<std::int8_t, 7>{60, 40, 60, 40, 45, 45, 100}), m.Baseline());
  // The window sends the preset through the verified transfer.
  EXPECT_EQ(unit.Link().TxCounter, 0);
  EXPECT_FALSE(unit.Settings().AnyUnsent());

  // Moving the pitch values, then resetting the main rotor.
  m.SetValue(kPitchAgility, 20);
  m.Commit(kPitchAgility);
  m.SetValue(kPitchGain, 99);
  m.Release(kPitchGain);
  m.SetValue(kYawGain, 50);
  // ResetMainRotor restores the first four baseline values (pitch agility 60, pitch gain 40, roll
  // agility 60, roll gain 40), stores them and sends a frame; the tail values keep what was set.
  m.ResetMainRotor();
  EXPECT_EQ(m.Value(kPitchAgility), 60);
  EXPECT_EQ(m.Value(kPitchGain), 40);
  EXPECT_EQ(m.Value(kYawGain), 50);  // the tail is not touched
  EXPECT_EQ(unit.Settings().Value(PitchGain), 40);
  EXPECT_EQ(unit.Settings().Value(RollAgility), 60);
  EXPECT_EQ(Sent().payload[PitchAgility], 60);
  m.ResetTailRotor();
  EXPECT_EQ(unit.Settings().Value(YawGain), 100);
  EXPECT_EQ(unit.Settings().Value(YawRight), 45);
}

// With no preset chosen the baseline is the reported start values, and the selected preset stays
// -1.
TEST_F(PanelModelTest, ResetsBeforeAnyPresetUseTheStartBaseline) {
  for (std::size_t i = 0; i < 7; ++i) m.SetValue(i, 50);
  m.ResetMainRotor();
  EXPECT_EQ(m.Value(kPitchAgility), 15);
  EXPECT_EQ(m.Value(kPitchGain), 10);
  EXPECT_EQ(m.Value(kRollGain), 10);
  EXPECT_EQ(m.Value(kYawAgility), 50);  // the tail is not touched
  m.ResetTailRotor();
  EXPECT_EQ(m.Value(kYawAgility), 15);
  EXPECT_EQ(m.Value(kYawGain), 10);
  EXPECT_EQ(unit.Settings().Value(YawGain), 10);
  EXPECT_EQ(m.SelectedPreset(), -1);
}

TEST_F(PanelModelTest, RefreshShowsTheStoreAndSendsNothing) {
  SettingsImage report = reported;
  report[RollGain] = 77;
  unit.Settings().Report(report, false);
  // Asked values are in the store but unsent, so Refresh shows 90 for yaw gain and NotOnUnit marks
  // it.
  unit.Settings().Ask(YawGain, 90);  // a file opened: asked, not sent
  m.SetValue(kRollGain, 12);
  m.SetValue(kYawGain, 12);
  m.Refresh();
  EXPECT_EQ(m.Value(kRollGain), 77);
  EXPECT_EQ(m.Value(kYawGain), 90);
  EXPECT_TRUE(m.NotOnUnit(kYawGain));
  EXPECT_FALSE(m.NotOnUnit(kRollGain));
  EXPECT_EQ(unit.Link().TxCounter, 0);
  // One value alone.
  m.SetValue(kRollGain, 12);
  m.SetValue(kYawGain, 12);
  // Refresh with an index reloads that value alone; yaw gain keeps the 12 set above.
  m.Refresh(kRollGain);
  EXPECT_EQ(m.Value(kRollGain), 77);
  EXPECT_EQ(m.Value(kYawGain), 12);
}

}  // namespace
}  // namespace velm
