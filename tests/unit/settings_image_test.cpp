/*
 * Tests the settings image, a fixed array of signed bytes, and the settings record, the struct
 * mirroring it. They cover start values, factory defaults, copies in both directions between the
 * two, and the field table that ties each record member to an image byte and a text key. They also
 * check that BuildFrame leaves the condition byte out of a settings frame.
 */
#include "link/settings_image.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <algorithm>
#include <string>

#include "link/frame_codec.h"

namespace velm {
namespace {

// A fresh image is all zeros while a fresh record already holds nonzero start values, so the two
// disagree until one is copied into the other.
TEST(SettingsImage, StartsAllZeroAndRecordHasItsStartValues) {
  SettingsImage image;
  for (std::size_t i = 0; i < kImageSize; ++i) EXPECT_EQ(image[i], 0) << i;

  SettingsRecord r;
  EXPECT_EQ(r.TailLimitA, 20);
  EXPECT_EQ(r.ElevatorLimit, 20);
  EXPECT_EQ(r.Acc1, 7);
  EXPECT_EQ(r.Acc6, 7);
  EXPECT_EQ(r.DeadBand4, 0);
  EXPECT_EQ(r.TailGainI, 10);
  EXPECT_EQ(r.PitchGainP, 10);
  EXPECT_EQ(r.RollGainD, 0);
  EXPECT_EQ(r.SpinSpeed4, 15);
  EXPECT_EQ(r.OptimizationDir, 1);
  EXPECT_EQ(r.ServoDirCH1, 1);
  EXPECT_EQ(r.ServoDirCH4, 1);
  EXPECT_EQ(r.YawGain, 0);
  EXPECT_EQ(r.TotalCoefficient, 0);
}

TEST(SettingsImage, FactoryDefaultsFollowTheTableAndKeepThreeBytes) {
  SettingsImage image;
  SettingsRecord record;
  // These three bytes are set to odd values so the test can see that LoadFactoryDefaults leaves
  // them untouched while it rewrites the table bytes.
  image[ExtraParam1] = 33;
  image[Condition] = 2;
  image[RPMCompensate3] = -7;
  LoadFactoryDefaults(image, record);

  struct Case {
    ImageByte at;
    int value;
  };
  const Case cases[] = {
      {ServoDirCH1, -1}, {ServoDirCH2, 1},   {ServoDirCH4, -1},  {Reserved10, 1},
      {TailLimitA, 70},  {AileronLimit, 80}, {SwashPlateType, 2}, {FixMode, 1},
      {OptimizationDir, -1}, {YawGain, 100}, {TailGainD, 25},     {RollGainI, 120},
      {RollExtra2, 9},   {PitchExtra2, 9},   {Acc1, 125},         {Acc2, 40},
      {Acc5, 25},        {RPMGainI, 80},     {DeadBand3, 60},     {DeadBand1, 40},
      {PitchAgility, 35}, {ExtraParam5, 10}, {HardCoef, 20},      {ExtraParam6, 20},
      {TotalCoefficient, 70}, {RPMCompensate1, 60}, {RPMCompensate2, 40}, {RPMTotalGain, 30},
      {ExtraParam1, 33}, {Condition, 2},     {RPMCompensate3, -7}, {ReceiverType, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(image[c.at], c.value) << int(c.at);
  EXPECT_EQ(record.TotalCoefficient, 70);

  // The condition never travels in a settings frame.
  LinkVariables link;
  BuildFrame(30, 30, image, link);
  // Image byte i sits at TransmitBuffer[2 + i], so this checks the slot for Condition, which reads
  // 0 although the image holds 2.
  EXPECT_EQ(link.TransmitBuffer[2 + Condition], 0);
}

TEST(SettingsImage, CopyImageToRecordFillsBothMirrorsAndTheKeylessFields) {
  SettingsImage image;
  // Each byte holds its own index plus one, so every record field shows which byte it was read
  // from; PitchAgility and SpinSpeed1 both read PitchAgility's byte.
  for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::int8_t>(i + 1);
  SettingsRecord r;
  // DefaulParameters has no image byte, so the copy must leave the 99 in place.
  r.DefaulParameters = 99;
  CopyImageToRecord(image, r);
  EXPECT_EQ(r.PitchAgility, PitchAgility + 1);
  EXPECT_EQ(r.SpinSpeed1, PitchAgility + 1);
  EXPECT_EQ(r.YawRight, YawRight + 1);
  EXPECT_EQ(r.SpinSpeed4, YawRight + 1);
  EXPECT_EQ(r.Acc1, Acc1 + 1);
  EXPECT_EQ(r.DeadBand3, DeadBand3 + 1);
  EXPECT_EQ(r.ReceiverType, ReceiverType + 1);
  EXPECT_EQ(r.AuxFunction, AuxFunction + 1);
  EXPECT_EQ(r.Condition, Condition + 1);
  EXPECT_EQ(r.CollectiveCompZero, CollectiveCompZero + 1);
  EXPECT_EQ(r.DefaulParameters, 99);
}

TEST(SettingsImage, RoundTripThroughTheRecordLeavesTheImageAlone) {
  SettingsImage image;
  // A full round trip must give back every byte, including bytes the record fills from two members
  // and bytes it never writes.
  for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::int8_t>(3 * i - 100);
  const SettingsImage before = image;
  SettingsRecord r;
  CopyImageToRecord(image, r);
  CopyRecordToImage(r, image);
  EXPECT_EQ(image, before);
}

TEST(SettingsImage, CopyRecordToImageWritesExactlyItsBytes) {
  SettingsRecord r;
  for (const SettingsField& f : SettingsFields()) {
    // Every member is set to 50, so each byte the record writes reads 50 and each byte it skips
    // keeps its -3.
    if (f.member) r.*f.member = 50;
  }
  r.PitchAgility = 20;  // SpinSpeed1 wins for byte 65
  r.SpinSpeed1 = 44;
  r.ReceiverType = 5;

  SettingsImage image;
  for (std::size_t i = 0; i < kImageSize; ++i) image[i] = -3;
  CopyRecordToImage(r, image);

  const std::set<int> written = {0,  1,  2,  3,  6,  7,  8,  9,  12, 13, 14, 15, 16, 17, 18, 19,
                                 27, 29, 30, 32, 33, 34, 35, 38, 39, 40, 41, 44, 45, 46, 47, 50,
                                 51, 52, 53, 54, 55, 59, 60, 61, 62, 63, 64, 65, 66, 70, 72, 73};
  for (int i = 0; i < static_cast<int>(kImageSize); ++i) {
    // PitchAgility's byte is checked on its own because it is the one shared byte in this test,
    // and it must end up holding SpinSpeed1's 44.
    if (i == PitchAgility) {
      EXPECT_EQ(image[i], 44);
    } else if (written.count(i)) {
      EXPECT_EQ(image[i], 50) << i;
    } else {
      EXPECT_EQ(image[i], -3) << "byte " << i << " must stay";
    }
  }
}

// Members must be unique and keys unique, and each field must be found by its key or, when it has
// no key, by its member. Image-only fields need a byte and must not be written back by toImage.
TEST(SettingsImage, EveryKeyIsListedOnceAndFoundByName) {
  std::set<std::string> keys;
  std::vector<std::int8_t SettingsRecord::*> members;
  int keyless = 0;
  int imageOnly = 0;
  for (const SettingsField& f : SettingsFields()) {
    if (f.member) {
      EXPECT_EQ(std::count(members.begin(), members.end(), f.member), 0);
      members.push_back(f.member);
    }
    if (!f.key) {
      ++keyless;
      EXPECT_EQ(FieldOfMember(f.member), &f);
      continue;
    }
    if (!f.member) {
      ++imageOnly;
      EXPECT_GE(f.imageByte, 0) << f.key;
      EXPECT_FALSE(f.toImage) << f.key;
    }
    EXPECT_TRUE(keys.insert(f.key).second) << f.key;
    EXPECT_EQ(FindSettingsField(f.key), &f);
  }
  EXPECT_EQ(keyless, 3);
  EXPECT_EQ(imageOnly, 7);
  // The count is 61 keys in all.
  EXPECT_EQ(keys.size(), 8u + 20u + 26u + 7u);
  EXPECT_NE(FindSettingsField("receiver type"), nullptr);
  // Lookup matches the key text, so the spaced key is found and the member's name is not.
  EXPECT_EQ(FindSettingsField("ReceiverType"), nullptr);
  // The main panel's seven values, in the order of the preset baseline.
  const char* panel[] = {"PitchAgility", "PitchGain", "RollAgility", "RollGain",
                         "YawAgility",   "YawRight",  "YawGain"};
  for (std::size_t i = 0; i < kPanelKeyCount; ++i) EXPECT_STREQ(PanelField(i).key, panel[i]);
}

}  // namespace
}  // namespace velm
