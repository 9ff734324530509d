#include "settings_file/settings_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "panel/panel_model.h"
#include "support/temp_folder.h"
#include "settings_file/setting_value.h"
#include "settings_file/settings_path.h"

namespace velm {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

namespace fs = std::filesystem;




bool IsReaderOnly(const char* key) {
  return std::strcmp(key, "DefaulParameters") == 0 || std::strcmp(key, "receiver type") == 0;
}

// The settings file's keys in the order the writer writes them.
const char* const kWriterOrder =
    "[section1] PitchAgility PitchGain RollAgility RollGain YawAgility YawRight YawGain "
    "[section2] FixMode ServoType SwashPlateType ServoDirCH1 ServoDirCH2 ServoDirCH3 ServoDirCH4 "
    "ServoAdjustCH1 ServoAdjustCH2 ServoAdjustCH3 AileronLimit ElevatorLimit TotalCoefficient "
    "PitchDir RollDir YawDir TailPoint TailLimitA TailLimitB OptimizationDir "
    "[section3] Acc1 Acc2 Acc3 Acc4 Acc5 Acc6 DeadBand1 DeadBand2 DeadBand3 DeadBand4 PitchGainD "
    "PitchGainI PitchGainP RollGainD RollGainI RollGainP SpinSpeed1 SpinSpeed2 SpinSpeed3 "
    "SpinSpeed4 TailCompsate1 TailCompsate2 TailGainD TailGainI TailGainP HardCoef RPMTotalGain "
    "RPMGainP RPMGainI RPMGainD RPMCompensate1 RPMCompensate2";

// The keys whose values are image bytes without a record field.
struct ImageKey {
  const char* key;
  ImageByte byte;
};
constexpr ImageKey kImageOnly[] = {
    {"HardCoef", HardCoef},
    {"RPMTotalGain", RPMTotalGain},
    {"RPMGainP", RPMGainP},
    {"RPMGainI", RPMGainI},
    {"RPMGainD", RPMGainD},
    {"RPMCompensate1", RPMCompensate1},
    {"RPMCompensate2", RPMCompensate2},
};

bool IsImageOnly(std::size_t byte) {
  return std::any_of(std::begin(kImageOnly), std::end(kImageOnly),
                     [&](const ImageKey& k) { return k.byte == byte; });
}

TEST(SettingsKeys, Section1KeysAreThePanelValuesInTheirOrder) {
  std::size_t panel = 0;
  for (const SettingsKey& k : SettingsKeys()) {
    if (k.home != KeyHome::Panel) continue;
    ASSERT_LT(panel, kPanelValueCount);
    EXPECT_STREQ(k.section, "section1");
    EXPECT_STREQ(k.key, PanelValues()[panel].name);
    EXPECT_EQ(k.slot, static_cast<int>(panel));
    EXPECT_EQ(k.member, PanelValues()[panel].recordField);
    ++panel;
  }
  EXPECT_EQ(panel, kPanelValueCount);
}

TEST(SettingValue, ReadsLikeAtoiAndKeepsTheLowByte) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"40", 40},
      {"-1", -1},
      {"300", 44},
      {"255", -1},
      {"-129", 127},
      {" \t+12", 12},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"0x10", 0},
      {"2147483647", -1},
      {"2147483648", -1},
      {"99999999999999999999", -1},
      {"-2147483648", 0},
      {"-99999999999999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingFromText(c.text), c.expected) << c.text;
  EXPECT_EQ(LeadingInteger("99999999999"), 2147483647);
  EXPECT_EQ(LeadingInteger("-99999999999"), -2147483647 - 1);
  EXPECT_EQ(SettingToText(-1), "-1");
  EXPECT_EQ(SettingToText(-128), "-128");
}

TEST(SettingsFile, WritesEveryKeyInOrderAndReadsItBack) {
  TempFolder dir;
  const std::string path = dir / "heli.ini";

  // Distinct values, negative ones among them, in every record field and
  // image byte.
  SettingsRecord record;
  std::size_t count = 0;
  const RecordField* fields = RecordFields(&count);
  for (std::size_t i = 0; i < count; ++i) {
    record.*fields[i].member = static_cast<std::int8_t>(3 * static_cast<int>(i) - 100);
  }
  record.ServoDirCH1 = -1;
  SettingsImage image;
  for (std::size_t i = 0; i < kImageSize; ++i)
    image[i] = static_cast<std::int8_t>(100 - 3 * int(i));
  const std::array<int, 7> panel = {35, 100, 36, -1, 37, 38, 127};

  ASSERT_TRUE(WriteSettingsFile(path, record, image, panel));
  EXPECT_EQ(record.PitchAgility, 35);  // the panel's values went into the record
  EXPECT_EQ(record.RollGain, -1);

  // The text: each section, then its keys as key=value, CR LF throughout.
  std::istringstream order(kWriterOrder);
  std::string expected, word;
  while (order >> word) {
    if (word.front() == '[') {
      expected += (expected.empty() ? "" : "\r\n") + word + "\r\n";
      continue;
    }
    int value = 1000;
    if (const RecordField* f = FindRecordField(word.c_str())) value = record.*f->member;
    for (const ImageKey& k : kImageOnly) {
      if (word == k.key) value = image[k.byte];
    }
    expected += word + "=" + std::to_string(value) + "\r\n";
  }
  EXPECT_EQ(ReadBytes(path), expected);

  // Read back into fresh objects.
  SettingsRecord back;
  back.DefaulParameters = 5;
  back.ReceiverType = 5;
  back.AuxFunction = 9;
  SettingsImage backImage;
  backImage.bytes.fill(0x55);
  std::array<int, 7> backPanel{};
  ASSERT_TRUE(ReadSettingsFile(path, back, backImage, backPanel));
  EXPECT_EQ(backPanel, panel);
  for (std::size_t i = 0; i < count; ++i) {
    const RecordField& f = fields[i];
    if (!f.key) {
      EXPECT_EQ(back.*f.member, f.member == &SettingsRecord::AuxFunction ? 9 : 0) << i;
    } else if (IsReaderOnly(f.key)) {
      EXPECT_EQ(back.*f.member, 0) << f.key;  // never written, so missing
    } else {
      EXPECT_EQ(back.*f.member, record.*f.member) << f.key;
    }
  }
  for (std::size_t i = 0; i < kImageSize; ++i) {
    EXPECT_EQ(backImage[i], IsImageOnly(i) ? image[i] : 0x55) << i;
  }
  EXPECT_EQ(static_cast<std::uint8_t>(back.ServoDirCH1), 0xFF);
}

TEST(SettingsFile, ReadsValuesLikeAtoiKeepingTheLowByte) {
  TempFolder dir;
  const std::string path = dir / "odd.ini";
  WriteBytes(path,
             "[SECTION1]\n"
             "pitchgain = 300\n"
             "PitchAgility=-1\n"
             "YawGain=abc\n"
             "DefaulParameters=  +12xyz\n"
             "[section2]\n"
             "ServoDirCH1=-1\n"
             "FixMode=99999999999\n"
             "[section3]\n"
             "receiver type=5\n"
             "RPMGainP=-7\n");
  SettingsRecord record;
  SettingsImage image;
  std::array<int, 7> panel{};
  ASSERT_TRUE(ReadSettingsFile(path, record, image, panel));
  EXPECT_EQ(panel[1], 44);
  EXPECT_EQ(record.PitchGain, 44);
  EXPECT_EQ(panel[0], -1);
  EXPECT_EQ(static_cast<std::uint8_t>(record.PitchAgility), 0xFF);
  EXPECT_EQ(record.YawGain, 0);
  EXPECT_EQ(record.DefaulParameters, 12);
  EXPECT_EQ(record.ServoDirCH1, -1);
  EXPECT_EQ(record.FixMode, -1);  // overflow sticks at INT_MAX, low byte 0xFF
  EXPECT_EQ(record.ReceiverType, 5);
  EXPECT_EQ(image[RPMGainP], -7);
  EXPECT_EQ(image[ReceiverType], 0);  // the image takes only the seven image-only keys
}

TEST(SettingsFile, MissingFileOrSectionReadsAsZero) {
  TempFolder dir;
  const std::string partial = dir / "partial.ini";
  WriteBytes(partial, "[section1]\r\nPitchGain=40\r\n[section2]\r\nTailLimitA=70\r\n");
  struct Case {
    std::string path;
    bool read;
    int pitchGain;
    int tailLimitA;
  };
  const Case cases[] = {{dir / "missing.ini", false, 0, 0}, {partial, true, 40, 70}};
  for (const Case& c : cases) {
    SettingsRecord record;  // start values, several of them not 0
    record.Condition = 2;
    SettingsImage image;
    image.bytes.fill(0x33);
    std::array<int, 7> panel = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(ReadSettingsFile(c.path, record, image, panel), c.read) << c.path;

    SettingsRecord expected{};
    std::size_t count = 0;
    const RecordField* fields = RecordFields(&count);
    for (std::size_t i = 0; i < count; ++i) {
      if (fields[i].key) expected.*fields[i].member = 0;
    }
    expected.Condition = 2;
    expected.PitchGain = static_cast<std::int8_t>(c.pitchGain);
    expected.TailLimitA = static_cast<std::int8_t>(c.tailLimitA);
    EXPECT_EQ(record, expected) << c.path;
    EXPECT_EQ(panel, (std::array<int, 7>{0, c.pitchGain, 0, 0, 0, 0, 0})) << c.path;
    for (std::size_t i = 0; i < kImageSize; ++i) {
      EXPECT_EQ(image[i], IsImageOnly(i) ? 0 : 0x33) << c.path << " byte " << i;
    }
  }
}

TEST(SettingsFile, SavingKeepsWhatItDoesNotName) {
  TempFolder dir;
  const std::string path = dir / "mine.ini";
  WriteBytes(path,
             "; \xC5\xE4\xD6\xC3 of my 450\r\n"
             "[section1]\r\n"
             "PitchGain=1\r\n"
             "MyNote = keep me\r\n"
             "\r\n"
             "[extra]\r\n"
             "foo=bar\r\n");
  SettingsRecord record;
  SettingsImage image;
  const std::array<int, 7> panel = {35, 40, 35, 40, 35, 35, 100};
  ASSERT_TRUE(WriteSettingsFile(path, record, image, panel));
  const std::string text = ReadBytes(path);
  EXPECT_EQ(text.rfind("; \xC5\xE4\xD6\xC3 of my 450\r\n"
                       "[section1]\r\n"
                       "PitchGain=40\r\n"
                       "MyNote = keep me\r\n"
                       "PitchAgility=35\r\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("YawGain=100\r\n\r\n[extra]\r\nfoo=bar\r\n\r\n[section2]\r\n"),
            std::string::npos)
      << text;
}

TEST(SettingsFile, AFailedSaveSaysSoAndLeavesWhatIsThere) {
  TempFolder dir;
  fs::create_directory(dir / "taken.ini");
  SettingsRecord record;
  SettingsImage image;
  const std::array<int, 7> panel{};
  EXPECT_FALSE(WriteSettingsFile(dir / "taken.ini", record, image, panel));
  EXPECT_TRUE(fs::is_directory(dir / "taken.ini"));
  EXPECT_FALSE(WriteSettingsFile(dir / "gone/heli.ini", record, image, panel));
  EXPECT_FALSE(fs::exists(dir / "gone"));
}

TEST(SettingsPath, TooShortPathsAndTheIniExtension) {
  EXPECT_TRUE(IsSettingsPathTooShort(""));
  EXPECT_TRUE(IsSettingsPathTooShort("a.in"));
  EXPECT_FALSE(IsSettingsPathTooShort("a.ini"));

  struct Case {
    const char* chosen;
    const char* saved;
  };
  const Case cases[] = {
      {"x", "x.ini"},
      {"/home/pilot/450.ini", "/home/pilot/450.ini"},
      {"/home/pilot/450.INI", "/home/pilot/450.INI.ini"},
      {"/home/pilot/450.in", "/home/pilot/450.in.ini"},
      {"/home/pilot/ini", "/home/pilot/ini.ini"},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsSavePath(c.chosen), c.saved) << c.chosen;
}

}  // namespace
}  // namespace velm
