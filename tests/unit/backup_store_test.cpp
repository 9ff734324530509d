#include "settings_file/backup_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings_file/settings_diff.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

namespace fs = std::filesystem;

// Noon on 14 December 2026, local time.
std::time_t Noon() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 14;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// A unit with settings of its own in every byte.
SettingsImage PilotsImage() {
  SettingsImage image;
  SettingsRecord record;
  LoadFactoryDefaults(image, record);
  for (std::size_t i = 0; i < kImageSize; ++i) {
    image[i] = static_cast<std::int8_t>(image[i] + static_cast<int>(i % 7) - 3);
  }
  image[ReceiverType] = 4;
  image[AuxFunction] = 1;
  image[Condition] = 1;
  return image;
}

TEST(BackupStore, ABackupIsASettingsFileThatReadsBackToTheUnitsSettings) {
  TempFolder dir;
  const BackupStore store(dir / "backups");
  const SettingsImage held = PilotsImage();
  const BackupResult saved = store.Save(BackupAction::kResetAll, held, 400, Noon());
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(fs::path(saved.path).filename(), "velm-20261214-120000-reset-all.ini");

  // The whole image comes back, also the bytes no settings key carries.
  SettingsRecord record;
  SettingsImage image;
  std::array<int, kPanelKeyCount> values{};
  ASSERT_TRUE(ReadBackup(saved.path, record, image, values).ok());
  EXPECT_EQ(ImageToSend(record, image), held);
  EXPECT_EQ(values[1], held[PitchGain]);

  // Any settings reader takes it: the keys are those of a saved file.
  SettingsRecord plain;
  SettingsImage plainImage;
  ASSERT_TRUE(ReadSettingsFile(saved.path, plain, plainImage, values).ok());
  EXPECT_EQ(plain.RollGainP, held[RollGainP]);

  const auto list = store.List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].when, "2026-12-14 12:00:00");
  EXPECT_EQ(list[0].action, BackupAction::kResetAll);
  EXPECT_EQ(list[0].firmwareVersion, 400);
}

TEST(BackupStore, AHandEditedBackupRestoresByItsKeys) {
  TempFolder dir;
  const BackupStore store(dir / "backups");
  const SettingsImage held = PilotsImage();
  const BackupResult saved = store.Save(BackupAction::kUpload, held, std::nullopt, Noon());
  ASSERT_TRUE(saved.ok());
  std::string text = ReadBytes(saved.path);
  // A key changed by hand wins over the copy of the image.
  const std::string key = "RollGainP=" + std::to_string(held[RollGainP]);
  ASSERT_NE(text.find(key), std::string::npos);
  text.replace(text.find(key), key.size(), "RollGainP=12");
  WriteBytes(saved.path, text);
  SettingsRecord record;
  SettingsImage image;
  std::array<int, kPanelKeyCount> values{};
  ASSERT_TRUE(ReadBackup(saved.path, record, image, values).ok());
  SettingsImage expected = held;
  expected[RollGainP] = 12;
  EXPECT_EQ(ImageToSend(record, image), expected);

  // A damaged copy of the image is left out; the keys still restore.
  const std::size_t at = text.find("image=");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 8, "image=zz");
  WriteBytes(saved.path, text);
  SettingsRecord r2;
  SettingsImage i2;
  ASSERT_TRUE(ReadBackup(saved.path, r2, i2, values).ok());
  EXPECT_EQ(r2.RollGainP, 12);
  EXPECT_EQ(i2[ReceiverType], 0);

  // A file that is no settings file changes nothing.
  WriteBytes(saved.path, "[other]\r\nx=1\r\n");
  SettingsRecord r3 = r2;
  EXPECT_EQ(ReadBackup(saved.path, r3, i2, values).status, SettingsFileStatus::NoSettings);
  EXPECT_EQ(r3, r2);
  EXPECT_EQ(store.List()[0].firmwareVersion, std::nullopt);
}

TEST(BackupStore, KeepsTheNewestHundredNewestFirst) {
  TempFolder dir;
  const BackupStore store(dir / "backups");
  const SettingsImage held = PilotsImage();
  ASSERT_TRUE(store.Save(BackupAction::kPreset, held, 400, Noon()).ok());
  // Files of the pilot's own in the folder are neither listed nor removed.
  WriteBytes(dir / "backups/notes.txt", "mine");
  WriteBytes(dir / "backups/velm-settings.ini", "[section1]\r\n");
  for (int i = 1; i <= 101; ++i) {
    ASSERT_TRUE(store.Save(BackupAction::kFirmware, held, 400, Noon() + 60 * i).ok());
  }
  const auto list = store.List();
  ASSERT_EQ(list.size(), BackupStore::kKept);
  EXPECT_EQ(list.front().when, "2026-12-14 13:41:00");  // 101 minutes after noon
  EXPECT_EQ(list.back().when, "2026-12-14 12:02:00");   // noon and 12:01 are gone
  EXPECT_TRUE(fs::exists(dir / "backups/notes.txt"));
  EXPECT_TRUE(fs::exists(dir / "backups/velm-settings.ini"));

  // Two in the same second: both kept, the later first.
  TempFolder other;
  const BackupStore same(other / "b");
  const auto first = same.Save(BackupAction::kUpload, held, 400, Noon());
  const auto second = same.Save(BackupAction::kUpload, held, 400, Noon());
  const auto third = same.Save(BackupAction::kRestore, held, 400, Noon());
  ASSERT_TRUE(first.ok() && second.ok() && third.ok());
  EXPECT_EQ(fs::path(second.path).filename(), "velm-20261214-120000-upload-2.ini");
  const auto three = same.List();
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].path, third.path);
  EXPECT_EQ(three[1].path, second.path);
  EXPECT_EQ(three[1].action, BackupAction::kUpload);
  EXPECT_EQ(three[2].path, first.path);
}

TEST(BackupStore, AFolderThatCannotBeMadeIsReported) {
  TempFolder dir;
  WriteBytes(dir / "file", "x");
  const BackupStore store(dir / "file/backups");
  const BackupResult r = store.Save(BackupAction::kResetAll, PilotsImage(), 400, Noon());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.file.status, SettingsFileStatus::WriteFailed);
  EXPECT_NE(r.file.error, 0);
  EXPECT_TRUE(store.List().empty());
  EXPECT_FALSE(BackupStore().Enabled());
}

}  // namespace
}  // namespace velm
