#include "models/panel_model.h"

#include <gtest/gtest.h>

namespace velm {
namespace {

TEST(PanelModel, SlidersMirrorTheirValues) {
  Unit unit;
  PanelModel m(unit);
  EXPECT_EQ(PanelModel::ValueForPosition(kPitchAgility, 15), 60);  // top
  EXPECT_EQ(PanelModel::ValueForPosition(kPitchAgility, 60), 15);  // bottom
  EXPECT_EQ(PanelModel::ValueForPosition(kYawGain, 10), 125);
  m.SetValue(kPitchAgility, 60);
  EXPECT_EQ(m.SliderPosition(kPitchAgility), 15);
  EXPECT_STREQ(PanelValues()[kYawRight].name, "YawRight");
  EXPECT_EQ(PanelValues()[kYawRight].imageByte, std::size_t{YawRight});
}

TEST(PanelModel, ReleaseWritesOnlyTheImageAndCommitClampsIntoBoth) {
  Unit unit;
  PanelModel m(unit);
  m.SetValue(0, 44);
  m.Release(0);
  EXPECT_EQ(unit.image[PitchAgility], 44);
  EXPECT_EQ(unit.record.PitchAgility, 0);
  EXPECT_EQ(unit.link.TxCounter, 1);

  struct Case {
    std::size_t index;
    int typed, stored;
  };
  const Case cases[] = {{0, 70, 60}, {0, 3, 15}, {1, 126, 125}, {6, -5, 10}, {3, 77, 77}};
  for (const Case& c : cases) {
    m.SetValue(c.index, c.typed);
    m.Commit(c.index);
    const PanelValueSpec& v = PanelValues()[c.index];
    EXPECT_EQ(m.Value(c.index), c.stored);
    EXPECT_EQ(unit.image[v.imageByte], c.stored) << v.name;
    EXPECT_EQ(unit.record.*v.recordField, c.stored) << v.name;
  }
  EXPECT_EQ(unit.link.TransmitBuffer[2 + PitchAgility], 15);
}

TEST(PanelModel, PresetsWriteTheirBlockAndBaseline) {
  Unit unit;
  PanelModel m(unit);
  unit.image[TotalCoefficient] = 55;
  unit.image[RPMCompensate3] = 17;
  unit.image[Condition] = 2;
  unit.image[ServoDirCH1] = -1;

  m.ApplyPreset(kBeginner);
  EXPECT_EQ(m.SelectedPreset(), 0);
  EXPECT_EQ(unit.image[YawGain], 70);
  EXPECT_EQ(unit.image[DeadBand3], 80);
  EXPECT_EQ(unit.image[TotalCoefficient], 55);  // only Extreme 3D writes it
  EXPECT_EQ(unit.image[RPMCompensate3], 17);
  EXPECT_EQ(unit.image[Condition], 2);
  EXPECT_EQ(unit.image[ServoDirCH1], -1);
  EXPECT_EQ(unit.record.YawGain, 70);
  EXPECT_EQ(unit.record.SpinSpeed1, 30);
  EXPECT_EQ(unit.record.TotalCoefficient, 55);
  EXPECT_EQ(unit.record.Acc5, 20);

  m.ApplyPreset(kExtreme3D);
  EXPECT_EQ(unit.image[TotalCoefficient], 70);
  EXPECT_EQ(m.Value(0), 60);
  EXPECT_EQ((std::array<std::int8_t, 7>{60, 40, 60, 40, 45, 45, 100}), m.Baseline());
  EXPECT_EQ(unit.link.TransmitBuffer[2 + PitchAgility], 60);  // sent

  // Moving the pitch values, then resetting the main rotor.
  m.SetValue(0, 20);
  m.Commit(0);
  m.SetValue(1, 99);
  m.Release(1);
  m.ResetMainRotor();
  EXPECT_EQ(m.Value(0), 60);
  EXPECT_EQ(m.Value(1), 40);
  EXPECT_EQ(unit.image[PitchGain], 40);
  EXPECT_EQ(unit.record.PitchAgility, 60);
}

TEST(PanelModel, ResetsBeforeAnyPresetUseTheStartBaseline) {
  Unit unit;
  PanelModel m(unit);
  for (std::size_t i = 0; i < 7; ++i) m.SetValue(i, 50);
  m.ResetMainRotor();
  EXPECT_EQ(m.Value(0), 15);
  EXPECT_EQ(m.Value(1), 10);
  EXPECT_EQ(m.Value(3), 10);
  EXPECT_EQ(m.Value(4), 50);  // the tail is not touched
  m.ResetTailRotor();
  EXPECT_EQ(m.Value(4), 15);
  EXPECT_EQ(m.Value(6), 10);
  EXPECT_EQ(unit.image[YawGain], 10);
  EXPECT_EQ(m.SelectedPreset(), -1);
}

TEST(PanelModel, ResetAllRestoresFactorySettingsAndShowsThem) {
  Unit unit;
  PanelModel m(unit);
  unit.image[Condition] = 2;
  unit.image[RPMCompensate3] = 9;
  m.ApplyPreset(4);
  m.ResetAll();
  const int expected[7] = {35, 40, 35, 40, 35, 35, 100};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(m.Value(i), expected[i]) << i;
  EXPECT_EQ(unit.image[Condition], 2);
  EXPECT_EQ(unit.image[RPMCompensate3], 9);
  EXPECT_EQ(unit.record.TotalCoefficient, 70);
  EXPECT_EQ(m.SelectedPreset(), 4);  // the selection stays
  EXPECT_EQ(m.Baseline()[0], 60);
  EXPECT_EQ(unit.link.TransmitBuffer[2 + YawGain], 100);

  // Refresh takes what the unit reported, without sending.
  const std::uint8_t counter = unit.link.TxCounter;
  unit.image[RollGain] = 77;
  m.Refresh();
  EXPECT_EQ(m.Value(3), 77);
  EXPECT_EQ(unit.record.RollGain, 77);
  EXPECT_EQ(unit.link.TxCounter, counter);
}

}  // namespace
}  // namespace velm
