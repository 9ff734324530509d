#include "settings_file/settings_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settings_file/settings_file.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

using test::TempFolder;
using test::WriteBytes;

// A unit as it comes from the factory, with its record read from its image.
struct Held {
  SettingsImage image;
  SettingsRecord record;
};
Held FactoryUnit() {
  Held h;
  LoadFactoryDefaults(h.image, h.record);
  CopyImageToRecord(h.image, h.record);
  return h;
}

std::vector<std::string> Keys(const std::vector<SettingChange>& changes) {
  std::vector<std::string> keys;
  for (const SettingChange& c : changes) keys.push_back(c.key);
  return keys;
}

TEST(SettingsDiff, ComparesWhatWouldBeSentWithWhatTheUnitHolds) {
  const Held unit = FactoryUnit();
  struct Case {
    const char* name;
    void (*change)(SettingsRecord&, SettingsImage&);
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"equal", [](SettingsRecord&, SettingsImage&) {}, {}},
      {"one key", [](SettingsRecord& r, SettingsImage&) { r.RollGainP = 99; }, {"RollGainP"}},
      // The agility bytes come from the SpinSpeed keys, the section1 key
      // alone sends nothing; the byte goes by the panel's key.
      {"agility by its spin-speed key",
       [](SettingsRecord& r, SettingsImage&) {
         r.PitchAgility = 1;
         r.SpinSpeed1 = 50;
       },
       {"PitchAgility"}},
      {"agility by the panel key alone", [](SettingsRecord& r, SettingsImage&) { r.RollAgility = 1; },
       {}},
      {"an image-only key", [](SettingsRecord&, SettingsImage& i) { i[RPMGainI] = 3; }, {"RPMGainI"}},
      {"a byte no key names", [](SettingsRecord&, SettingsImage& i) { i[Reserved4] = 7; },
       {"Reserved4"}},
      // The condition travels in control frames only.
      {"the condition", [](SettingsRecord&, SettingsImage& i) { i[Condition] = 1; }, {}},
      // Fields that never reach the image do not count.
      {"receiver type in the record",
       [](SettingsRecord& r, SettingsImage&) { r.ReceiverType = 4; }, {}},
      {"two keys, in the image's order",
       [](SettingsRecord& r, SettingsImage&) {
         r.TailGainP = 1;
         r.ServoAdjustCH1 = 5;
       },
       {"ServoAdjustCH1", "TailGainP"}},
  };
  for (const Case& c : cases) {
    SettingsRecord record = unit.record;
    SettingsImage image = unit.image;
    c.change(record, image);
    const auto changes = CompareSettings(unit.record, unit.image, record, image);
    EXPECT_EQ(Keys(changes), c.keys) << c.name;
  }

  SettingsRecord record = unit.record;
  record.RollGainP = 99;
  const auto one = CompareSettings(unit.record, unit.image, record, unit.image);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].byte, RollGainP);
  EXPECT_EQ(one[0].unitValue, unit.image[RollGainP]);
  EXPECT_EQ(one[0].newValue, 99);
}

TEST(SettingsDiff, EveryKeyOfAFileThatDiffersIsListedOnce) {
  const Held unit = FactoryUnit();
  SettingsRecord record = unit.record;
  SettingsImage image = unit.image;
  std::set<int> bytes;
  for (const SettingsField& f : SettingsFields()) {
    if (!f.key || !f.written || f.imageByte < 0) continue;
    // The section1 agility keys are overruled by their SpinSpeed keys.
    if (f.member && !f.toImage) continue;
    if (f.member) {
      record.*f.member = static_cast<std::int8_t>(record.*f.member + 1);
    } else {
      image[static_cast<std::size_t>(f.imageByte)] =
          static_cast<std::int8_t>(image[static_cast<std::size_t>(f.imageByte)] + 1);
    }
    bytes.insert(f.imageByte);
  }
  const auto changes = CompareSettings(unit.record, unit.image, record, image);
  ASSERT_EQ(changes.size(), bytes.size());
  for (const SettingChange& c : changes) {
    EXPECT_TRUE(bytes.count(c.byte)) << c.key;
    EXPECT_EQ(c.newValue, c.unitValue + 1) << c.key;
    EXPECT_FALSE(c.key.empty());
  }
  // In the image's order.
  EXPECT_TRUE(std::is_sorted(changes.begin(), changes.end(),
                             [](const SettingChange& a, const SettingChange& b) {
                               return a.byte < b.byte;
                             }));
}

TEST(SettingsDiff, AFileWithMissingKeysReadsThemAsZero) {
  TempFolder dir;
  const std::string path = dir / "few.ini";
  WriteBytes(path, "[section1]\r\nPitchGain=40\r\n[section3]\r\nRollGainP=80\r\n");
  const Held unit = FactoryUnit();
  SettingsRecord record = unit.record;
  SettingsImage image = unit.image;
  std::array<int, kPanelKeyCount> values{};
  ASSERT_TRUE(ReadSettingsFile(path, record, image, values).ok());
  const auto changes = CompareSettings(unit.record, unit.image, record, image);
  // Every byte a key sends that the unit holds other than 0 would change to
  // 0; the two keys the file has match the unit and are not listed.
  std::set<int> expected;
  for (const SettingsField& f : SettingsFields()) {
    if (!f.key || f.imageByte < 0) continue;
    const bool sent = f.member ? f.toImage : f.written;
    if (!sent || unit.image[static_cast<std::size_t>(f.imageByte)] == 0) continue;
    expected.insert(f.imageByte);
  }
  expected.erase(PitchGain);
  expected.erase(RollGainP);
  std::set<int> listed;
  for (const SettingChange& c : changes) {
    listed.insert(c.byte);
    EXPECT_EQ(c.newValue, 0) << c.key;
  }
  EXPECT_EQ(listed, expected);
  EXPECT_TRUE(listed.count(YawAgility));  // its SpinSpeed3 key is missing too
}

}  // namespace
}  // namespace velm
