/*
 * Tests reading and writing the settings file. A file maps keys in three sections onto a
 * SettingsRecord, the SettingsImage bytes that have no record field, and the seven panel values.
 * The tests cover how the field table lines up with the panel values, the atoi-like text
 * conversion that keeps only the low byte, and the exact key order and CR LF layout of a write.
 * They also check that missing keys read as zero, that files which are not settings files leave
 * every output untouched, that saving merges into text already there, and that failed saves leave
 * the disk as it was. The last test checks how a chosen path becomes the path that is saved.
 */
#include "settings_file/settings_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "models/panel_model.h"
#include "settings_file/private_profile.h"
#include "settings_file/setting_value.h"
#include "settings_file/settings_path.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

namespace fs = std::filesystem;

// The reader accepts these two keys, but the writer never writes them, so a file that was written
// and then read back leaves them at zero.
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
bool IsImageOnly(std::size_t byte) {
  // A keyed field without a record member is read straight into its image byte; these are the only
  // image bytes a read touches, and every other byte keeps what it held.
  for (const SettingsField& f : SettingsFields()) {
    if (f.key && !f.member && f.imageByte == static_cast<int>(byte)) return true;
  }
  return false;
}

// Fields with a panel slot must appear in the table in panel order, all in section1, each matching
// the panel value's name and image byte, and PanelField must return that same table entry.
TEST(SettingsKeys, Section1KeysAreThePanelValuesInTheirOrder) {
  std::size_t panel = 0;
  for (const SettingsField& f : SettingsFields()) {
    if (f.panelSlot < 0) continue;
    ASSERT_LT(panel, kPanelValueCount);
    EXPECT_STREQ(f.section, "section1");
    EXPECT_STREQ(f.key, PanelValues()[panel].name);
    EXPECT_EQ(f.panelSlot, static_cast<int>(panel));
    EXPECT_EQ(&PanelField(panel), &f);
    EXPECT_EQ(f.imageByte, static_cast<int>(PanelValues()[panel].imageByte));
    ++panel;
  }
  EXPECT_EQ(panel, kPanelValueCount);
}

TEST(SettingValue, ReadsLikeAtoiAndKeepsTheLowByte) {
  struct Case {
    const char* text;
    int expected;
  };
  // 300 keeps its low byte 44 (300 - 256), 255 becomes -1, and -129 becomes 127. Overflow
  // saturates first, so "2147483648" sticks at INT_MAX, whose low byte is 0xFF (-1), and the
  // negative side sticks at INT_MIN, whose low byte is 0. "0x10" stops at the x and reads 0.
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
  // LeadingInteger saturates at the int range rather than wrapping.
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
  const auto fields = SettingsFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].member) {
      record.*fields[i].member = static_cast<std::int8_t>(3 * static_cast<int>(i) - 100);
    }
  }
  // A direction of -1 is written out and must come back as the byte 0xFF.
  record.ServoDirCH1 = -1;
  SettingsImage image;
  for (std::size_t i = 0; i < kImageSize; ++i)
    image[i] = static_cast<std::int8_t>(100 - 3 * int(i));
  // The panel values include -1 and 127, the signed byte's edges in use; writing copies all seven
  // into the record's section1 fields.
  const std::array<int, 7> panel = {35, 100, 36, -1, 37, 38, 127};

  ASSERT_TRUE(WriteSettingsFile(path, record, image, panel).ok());
  EXPECT_EQ(record.PitchAgility, 35);  // the panel's values went into the record
  EXPECT_EQ(record.RollGain, -1);

  // The text: each section, then its keys as key=value, CR LF throughout.
  std::istringstream order(kWriterOrder);
  std::string expected, word;
  // Builds the expected text from kWriterOrder: every section header after the first is preceded
  // by an empty CR LF line, and each key carries its record value or, for image-only keys, its
  // image byte.
  while (order >> word) {
    if (word.front() == '[') {
      expected += (expected.empty() ? "" : "\r\n") + word + "\r\n";
      continue;
    }
    // 1000 cannot come from an int8, so a key missing from the field table would make the
    // comparison fail visibly.
    int value = 1000;
    if (const SettingsField* f = FindSettingsField(word)) {
      value = f->member ? record.*f->member : image[static_cast<std::size_t>(f->imageByte)];
    }
    expected += word + "=" + std::to_string(value) + "\r\n";
  }
  EXPECT_EQ(ReadBytes(path), expected);

  // Read back into fresh objects.
  SettingsRecord back;
  // These start out non-zero: AuxFunction has no key and must keep 9, while the two reader-only
  // keys are missing from a written file and must read as 0.
  back.DefaulParameters = 5;
  back.ReceiverType = 5;
  back.AuxFunction = 9;
  SettingsImage backImage;
  // Filling with 0x55 exposes which image bytes the reader writes: only the image-only ones.
  backImage.bytes.fill(0x55);
  std::array<int, 7> backPanel{};
  ASSERT_TRUE(ReadSettingsFile(path, back, backImage, backPanel).ok());
  EXPECT_EQ(backPanel, panel);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const SettingsField& f = fields[i];
    if (!f.member) continue;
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
  // Section and key names are matched whatever their case, and spaces around '=' are allowed, so
  // "pitchgain = 300" lands in PitchGain as 44 and in panel slot 1.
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
  ASSERT_TRUE(ReadSettingsFile(path, record, image, panel).ok());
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

TEST(SettingsFile, AMissingSectionOrKeyReadsAsZero) {
  TempFolder dir;
  const std::string partial = dir / "partial.ini";
  WriteBytes(partial, "[section1]\r\nPitchGain=40\r\n[section2]\r\nTailLimitA=70\r\n");
  // Condition keeps 2 below, which shows the reader leaves fields without a key alone and zeroes
  // every keyed field the file lacks.
  SettingsRecord record;  // start values, several of them not 0
  record.Condition = 2;
  SettingsImage image;
  image.bytes.fill(0x33);
  std::array<int, 7> panel = {1, 2, 3, 4, 5, 6, 7};
  ASSERT_TRUE(ReadSettingsFile(partial, record, image, panel).ok());

  SettingsRecord expected{};
  for (const SettingsField& f : SettingsFields()) {
    if (f.key && f.member) expected.*f.member = 0;
  }
  expected.Condition = 2;
  expected.PitchGain = 40;
  expected.TailLimitA = 70;
  EXPECT_EQ(record, expected);
  EXPECT_EQ(panel, (std::array<int, 7>{0, 40, 0, 0, 0, 0, 0}));
  for (std::size_t i = 0; i < kImageSize; ++i) {
    // Image-only bytes missing from the file become 0; all other bytes keep 0x33.
    EXPECT_EQ(image[i], IsImageOnly(i) ? 0 : 0x33) << "byte " << i;
  }
}

TEST(SettingsFile, WhatIsNoSettingsFileChangesNothing) {
  TempFolder dir;
  WriteBytes(dir / "other.ini", "[Desktop Entry]\r\nName=Radio\r\nPitchGain=40\r\n");
  WriteBytes(dir / "notes.txt", "PitchGain=40, remember to check the tail\n");
  WriteBytes(dir / "empty.ini", "");
  // Far above any settings file: its size alone refuses it, unread.
  WriteBytes(dir / "huge.ini", "[section1]\nPitchGain=40\n" + std::string(kProfileFileLimit, '\n'));
  fs::create_directory(dir / "folder.ini");
  ASSERT_EQ(mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
  struct Case {
    const char* name;
    SettingsFileStatus status;
  };
  // A file with no settings section is refused even when it holds a known key (other.ini,
  // notes.txt), and so is an empty file.
  const Case cases[] = {
      {"other.ini", SettingsFileStatus::NoSettings}, {"notes.txt", SettingsFileStatus::NoSettings},
      {"empty.ini", SettingsFileStatus::NoSettings}, {"huge.ini", SettingsFileStatus::TooLarge},
      {"folder.ini", SettingsFileStatus::NotRegular}, {"fifo.ini", SettingsFileStatus::NotRegular},
      {"missing.ini", SettingsFileStatus::Missing},
  };
  for (const Case& c : cases) {
    SettingsRecord record;
    record.PitchGain = 77;
    SettingsImage image;
    image.bytes.fill(0x33);
    std::array<int, 7> panel = {1, 2, 3, 4, 5, 6, 7};
    const SettingsRecord recordBefore = record;
    const SettingsImage imageBefore = image;
    const auto panelBefore = panel;
    // A FIFO with no writer must not hang the read.
    EXPECT_EQ(ReadSettingsFile(dir / c.name, record, image, panel).status, c.status) << c.name;
    // Every refusal must leave all three outputs exactly as they were given.
    EXPECT_EQ(record, recordBefore) << c.name;
    EXPECT_EQ(image, imageBefore) << c.name;
    EXPECT_EQ(panel, panelBefore) << c.name;
  }
}

TEST(SettingsFile, AnUnreadableFileChangesNothing) {
  TempFolder dir;
  const std::string path = dir / "locked.ini";
  WriteBytes(path, "[section1]\r\nPitchGain=40\r\n");
  fs::permissions(path, fs::perms::none);
  // Root reads anything; the child drops to an ordinary user first.
  const int answer = test::InChild([&] {
    // Root passes permission checks, so the read runs in a child process that has first dropped to
    // an ordinary user.
    if (!test::DropRoot()) return test::kChildSetupFailed;
    SettingsRecord record;
    SettingsImage image;
    std::array<int, 7> panel{};
    const SettingsFileResult r = ReadSettingsFile(path, record, image, panel);
    // Untouched means still equal to the default-constructed record and the all-zero panel.
    const bool untouched = record == SettingsRecord{} && panel == std::array<int, 7>{};
    return r.status == SettingsFileStatus::Unreadable && r.error == EACCES && untouched ? 0 : 1;
  });
  if (answer == test::kChildSetupFailed) GTEST_SKIP() << "cannot drop root in a child here";
  EXPECT_EQ(answer, 0);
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
  ASSERT_TRUE(WriteSettingsFile(path, record, image, panel).ok());
  const std::string text = ReadBytes(path);
  // rfind with position 0 is a starts-with check. The non-UTF-8 comment stays byte for byte,
  // PitchGain is updated where it stands, the unknown MyNote line is kept, and the missing
  // section1 keys follow it.
  EXPECT_EQ(text.rfind("; \xC5\xE4\xD6\xC3 of my 450\r\n"
                       "[section1]\r\n"
                       "PitchGain=40\r\n"
                       "MyNote = keep me\r\n"
                       "PitchAgility=35\r\n",
                       0),
            0u)
      << text;
  // Keys missing from section1 go at that section's end, before its blank line; the [extra]
  // section survives; and sections absent from the file are appended after it, each preceded by a
  // blank line.
  EXPECT_NE(text.find("YawGain=100\r\n\r\n[extra]\r\nfoo=bar\r\n\r\n[section2]\r\n"),
            std::string::npos)
      << text;
}

TEST(SettingsFile, AFailedSaveSaysWhyAndLeavesWhatIsThere) {
  TempFolder dir;
  fs::create_directory(dir / "taken.ini");
  // Notepad's "Unicode": UTF-16 with its byte-order mark.
  const std::string utf16("\xFF\xFE[\0s\0]\0\r\0\n\0", 12);
  WriteBytes(dir / "unicode.ini", utf16);
  WriteBytes(dir / "huge.ini", std::string(kProfileFileLimit + 1, ';'));
  struct Case {
    const char* name;
    SettingsFileStatus status;
  };
  const Case cases[] = {
      {"taken.ini", SettingsFileStatus::NotRegular},
      {"unicode.ini", SettingsFileStatus::NotText},
      {"huge.ini", SettingsFileStatus::TooLarge},
      {"gone/heli.ini", SettingsFileStatus::WriteFailed},
  };
  SettingsRecord record;
  SettingsImage image;
  const std::array<int, 7> panel{};
  for (const Case& c : cases) {
    const std::string path = dir / c.name;
    // A snapshot taken before the save, so a refused save can be shown to leave the existing bytes
    // unchanged.
    const std::string before = fs::is_regular_file(path) ? ReadBytes(path) : std::string();
    const SettingsFileResult r = WriteSettingsFile(path, record, image, panel);
    EXPECT_EQ(r.status, c.status) << c.name;
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(ReadBytes(path), before) << c.name;
    }
  }
  // A folder that does not exist fails with ENOENT, and no folder is created for it.
  EXPECT_EQ(WriteSettingsFile(dir / "gone/heli.ini", record, image, panel).error, ENOENT);
  EXPECT_TRUE(fs::is_directory(dir / "taken.ini"));
  EXPECT_FALSE(fs::exists(dir / "gone"));
  // No temporary or partial file is left behind by any of the failed saves.
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"taken.ini", "unicode.ini", "huge.ini"}));
}

TEST(SettingsPath, TooShortPathsAndTheIniExtension) {
  EXPECT_TRUE(IsSettingsPathTooShort(""));
  // Four characters, as in "a.in", is too short, while five, as in "a.ini", passes.
  EXPECT_TRUE(IsSettingsPathTooShort("a.in"));
  EXPECT_FALSE(IsSettingsPathTooShort("a.ini"));

  struct Case {
    const char* chosen;
    const char* saved;
  };
  // Only an exact lower-case ".ini" ending is kept as it is; ".INI", ".in" and a bare "ini" all
  // get ".ini" appended.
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
