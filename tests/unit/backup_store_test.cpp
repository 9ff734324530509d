#include "settings_file/backup_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "settings_file/settings_diff.h"
#include "support/temp_folder.h"

namespace velm {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

namespace fs = std::filesystem;

// 03:15 UTC on 14 December 2026.
constexpr std::time_t kMorning = 1797218100;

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

// Runs with TZ set to `zone`, and puts the old one back.
class Zone {
 public:
  explicit Zone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    had_ = std::getenv("TZ") != nullptr;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~Zone() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(BackupStore, ABackupIsASettingsFileThatReadsBackToTheUnitsSettings) {
  TempFolder dir;
  Zone zone("UTC");
  const BackupStore store(dir / "backups");
  const SettingsImage held = PilotsImage();
  const BackupResult saved = store.Save(BackupAction::kResetAll, held, 400, kMorning);
  ASSERT_TRUE(saved.ok());
  // UTC in the name, with the sequence, so names sort across time zones.
  EXPECT_EQ(fs::path(saved.path).filename(), "velm-20261214T031500Z-000001-reset-all.ini");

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
  EXPECT_EQ(list[0].origin, BackupOrigin::kOwn);
  EXPECT_EQ(list[0].when, "2026-12-14 03:15:00");
  EXPECT_EQ(list[0].sequence, 1u);
  EXPECT_EQ(list[0].action, BackupAction::kResetAll);
  EXPECT_EQ(list[0].firmwareVersion, 400);
  EXPECT_EQ(list[0].damage, BackupDamage::kNone);
}

TEST(BackupStore, EachBackupSaysWhichUnitItWasMadeOf) {
  TempFolder dir;
  const BackupStore store(dir / "backups");
  const BackupUnit units[] = {
      {"usb:10c4:ea60:0001", "450 练习机"},
      {"usb:0403:6001@1-1.4", ""},                  // known by place, not named
      {"usb:10c4:ea60:0002", "\"Trex\" ; 700=F3C"},  // quotes, ';' and '=' kept
      {"", ""},                                      // a port without identity
  };
  for (const BackupUnit& unit : units) {
    ASSERT_TRUE(store.Save(BackupAction::kUpload, PilotsImage(), 400, kMorning, unit).ok());
  }
  const auto list = store.List();
  ASSERT_EQ(list.size(), std::size(units));
  for (std::size_t i = 0; i < std::size(units); ++i) {
    const BackupEntry& e = list[std::size(units) - 1 - i];  // newest first
    EXPECT_EQ(e.origin, BackupOrigin::kOwn) << i;
    EXPECT_EQ(e.unit.identity, units[i].identity) << i;
    EXPECT_EQ(e.unit.name, units[i].name) << i;
  }
}

TEST(BackupStore, TheListShowsTheTimeOfWritingInTheLocalZone) {
  TempFolder dir;
  const BackupStore store(dir / "b");
  {
    Zone tokyo("Asia/Tokyo");
    ASSERT_TRUE(store.Save(BackupAction::kUpload, PilotsImage(), 400, kMorning).ok());
  }
  Zone angeles("America/Los_Angeles");
  EXPECT_EQ(store.List()[0].when, "2026-12-13 19:15:00");
}

TEST(BackupStore, AHandEditedBackupRestoresByItsKeysOverItsImage) {
  TempFolder dir;
  const BackupStore store(dir / "backups");
  const SettingsImage held = PilotsImage();
  const BackupResult saved = store.Save(BackupAction::kUpload, held, std::nullopt, kMorning);
  ASSERT_TRUE(saved.ok());
  std::string text = ReadBytes(saved.path);
  // A key changed by hand wins over the copy of the image; a key taken out
  // keeps the image's value (not 0).
  const std::string key = "RollGainP=" + std::to_string(held[RollGainP]);
  ASSERT_NE(text.find(key), std::string::npos);
  text.replace(text.find(key), key.size(), "RollGainP=12");
  const std::string gone = "TailGainP=" + std::to_string(held[TailGainP]) + "\r\n";
  ASSERT_NE(text.find(gone), std::string::npos);
  text.erase(text.find(gone), gone.size());
  WriteBytes(saved.path, text);
  SettingsRecord record;
  SettingsImage image;
  std::array<int, kPanelKeyCount> values{};
  ASSERT_TRUE(ReadBackup(saved.path, record, image, values).ok());
  SettingsImage expected = held;
  expected[RollGainP] = 12;
  EXPECT_EQ(ImageToSend(record, image), expected);
}

// The damaged copies of a backup: none is ever read as settings, each says
// why, and the list shows it.
TEST(BackupStore, ADamagedBackupIsRefusedWithItsReason) {
  TempFolder dir;
  const BackupStore store(dir / "b");
  const BackupResult saved = store.Save(BackupAction::kPreset, PilotsImage(), 400, kMorning);
  ASSERT_TRUE(saved.ok());
  const std::string whole = ReadBytes(saved.path);
  const std::size_t image = whole.find("image=") + 6;
  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
    SettingsFileStatus status;
    BackupDamage reason;
  };
  const Case cases[] = {
      {"cut before its image", [&](std::string t) { return t.substr(0, image - 8); },
       SettingsFileStatus::Damaged, BackupDamage::kNoImage},
      {"cut inside the image",
       [&](std::string t) { return t.substr(0, image + 40); }, SettingsFileStatus::Damaged,
       BackupDamage::kBrokenImage},
      {"a digit of the image changed",
       [&](std::string t) {
         t[image + 10] = t[image + 10] == '0' ? '1' : '0';
         return t;
       },
       SettingsFileStatus::Damaged, BackupDamage::kWrongCheck},
      {"a letter in the image",
       [&](std::string t) {
         t[image + 3] = 'x';
         return t;
       },
       SettingsFileStatus::Damaged, BackupDamage::kBrokenImage},
      {"empty", [](std::string) { return std::string(); }, SettingsFileStatus::Damaged,
       BackupDamage::kNoImage},
  };
  for (const Case& c : cases) {
    WriteBytes(saved.path, c.damage(whole));
    SettingsRecord record;
    record.RollGainP = 55;
    SettingsImage image2;
    image2[RollGainP] = 55;
    std::array<int, kPanelKeyCount> values{};
    const SettingsFileResult r = ReadBackup(saved.path, record, image2, values);
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.damage, c.reason) << c.what;
    // Nothing of it was taken.
    EXPECT_EQ(record.RollGainP, 55) << c.what;
    EXPECT_EQ(image2[RollGainP], 55) << c.what;
    // The list shows it, damaged, and it is never a reason to prune.
    const auto list = store.List();
    ASSERT_EQ(list.size(), 1u) << c.what;
    EXPECT_EQ(list[0].damage, c.reason) << c.what;
    // What would be sent says the same.
    SettingsImage target;
    EXPECT_EQ(ReadSettingsTarget(saved.path, PilotsImage(), true, target).status, c.status)
        << c.what;
  }
  // Cut short after its own section, a backup still has everything: the
  // copy of the image comes first, and no key that was cut off reads as 0.
  WriteBytes(saved.path, whole.substr(0, 300));
  {
    SettingsRecord record;
    SettingsImage image2;
    std::array<int, kPanelKeyCount> values{};
    ASSERT_TRUE(ReadBackup(saved.path, record, image2, values).ok());
    EXPECT_EQ(ImageToSend(record, image2), PilotsImage());
  }
  // An ordinary settings file keeps its rules: missing keys read as 0.
  WriteBytes(dir / "plain.ini", "[section3]\r\nRollGainP=40\r\n");
  SettingsRecord record;
  SettingsImage image3;
  std::array<int, kPanelKeyCount> values{};
  ASSERT_TRUE(ReadBackup(dir / "plain.ini", record, image3, values).ok());
  EXPECT_EQ(record.RollGainP, 40);
  EXPECT_EQ(record.TailGainP, 0);
}

// The folder over clocks and names: a reported backup is never missing,
// nothing the tool did not write is removed, and the newest hundred of its
// own stay, oldest first out by their sequence.
TEST(BackupStore, PruningKeepsTheNewestOwnAndNothingElseWhateverTheClockSays) {
  struct Case {
    const char* what;
    // Sets the folder up, then gives the times the backups are written at.
    std::function<void(const std::string& folder)> before;
    std::function<std::time_t(int i)> clock;
    const char* zone;
  };
  const std::time_t day = 24 * 3600;
  const Case cases[] = {
      {"a steady clock", [](const std::string&) {},
       [](int i) { return kMorning + 60 * i; }, "UTC"},
      {"the clock goes back a year half way", [](const std::string&) {},
       [&](int i) { return i < 60 ? kMorning + 60 * i : kMorning - 365 * day + 60 * i; }, "UTC"},
      {"the clock jumps forward and back", [](const std::string&) {},
       [&](int i) { return i % 2 ? kMorning + 3650 * day : kMorning + i; }, "UTC"},
      {"all in the same second", [](const std::string&) {}, [](int) { return kMorning; },
       "Asia/Tokyo"},
      {"a hundred files of an earlier version named in the future",
       [](const std::string& folder) {
         for (int i = 0; i < 100; ++i) {
           char name[64];
           std::snprintf(name, sizeof name, "/velm-2099%02d%02d-000001-manual.ini", 1 + i % 12,
                         1 + i % 28);
           WriteBytes(folder + name + std::to_string(i), "x");  // not .ini: not even listed
           WriteBytes(folder + name, "[backup]\r\naction=manual\r\n");
         }
       },
       [](int i) { return kMorning + i; }, "UTC"},
  };
  const SettingsImage held = PilotsImage();
  for (const Case& c : cases) {
    TempFolder dir;
    const std::string folder = dir / "b";
    fs::create_directories(folder);
    // The pilot's own files, some of them look-alikes.
    const char* foreign[] = {"velm-20200101-000000-my tuned setup.ini",
                             "velm-99999999-999999-x.ini", "velm-settings.ini",
                             "velm-20261214T031500Z-000050-manual.ini", "notes.txt"};
    for (const char* f : foreign) WriteBytes(folder + "/" + f, "[section1]\r\nPitchGain=9\r\n");
    c.before(folder);
    std::set<std::string> reported;
    for (int i = 0; i < 130; ++i) {
      Zone zone(i % 3 == 0 ? c.zone : "America/Los_Angeles");
      const BackupResult saved =
          BackupStore(folder).Save(BackupAction::kRestore, held, 400, c.clock(i));
      ASSERT_TRUE(saved.ok()) << c.what << " " << i;
      // The backup just reported is there, and was not one already there.
      EXPECT_TRUE(fs::exists(saved.path)) << c.what << " " << i;
      EXPECT_TRUE(reported.insert(saved.path).second) << c.what << " " << i;
    }
    for (const char* f : foreign) EXPECT_TRUE(fs::exists(folder + "/" + f)) << c.what << " " << f;
    const auto list = BackupStore(folder).List();
    std::size_t own = 0;
    for (const BackupEntry& e : list) own += e.origin == BackupOrigin::kOwn;
    EXPECT_EQ(own, BackupStore::kKept) << c.what;
    // The newest hundred by sequence are the last hundred written.
    ASSERT_EQ(list[0].origin, BackupOrigin::kOwn) << c.what;
    EXPECT_EQ(*list[0].sequence, 130u) << c.what;
    EXPECT_EQ(*list[BackupStore::kKept - 1].sequence, 31u) << c.what;
    // Files it cannot trust are listed by name, without a time.
    bool strayListed = false;
    for (const BackupEntry& e : list) {
      if (e.name == "velm-99999999-999999-x.ini") {
        strayListed = true;
        EXPECT_EQ(e.origin, BackupOrigin::kUnknown);
        EXPECT_TRUE(e.when.empty());
      }
    }
    EXPECT_TRUE(strayListed) << c.what;
  }
}

// Two tools writing at the same moment into one folder (two processes, the
// same second, the same action) get a file each.
TEST(BackupStore, TwoWritersAtOnceGetTwoFiles) {
  TempFolder dir;
  const std::string folder = dir / "b";
  const SettingsImage held = PilotsImage();
  constexpr int kWriters = 2;
  constexpr int kEach = 40;
  int pipes[kWriters][2];
  pid_t pids[kWriters];
  for (int w = 0; w < kWriters; ++w) {
    ASSERT_EQ(pipe(pipes[w]), 0);
    pids[w] = fork();
    if (pids[w] == 0) {
      close(pipes[w][0]);
      std::string paths;
      for (int i = 0; i < kEach; ++i) {
        const BackupResult r = BackupStore(folder).Save(BackupAction::kManual, held, 400, kMorning);
        if (!r.ok()) _exit(1);
        paths += r.path + "\n";
      }
      const ssize_t n = write(pipes[w][1], paths.data(), paths.size());
      _exit(n == static_cast<ssize_t>(paths.size()) ? 0 : 1);
    }
    close(pipes[w][1]);
  }
  std::set<std::string> all;
  for (int w = 0; w < kWriters; ++w) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipes[w][0], buffer, sizeof buffer)) > 0) text.append(buffer, buffer + n);
    close(pipes[w][0]);
    int status = 0;
    waitpid(pids[w], &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      EXPECT_TRUE(all.insert(text.substr(at, end - at)).second) << "reported twice";
      at = end + 1;
    }
  }
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kWriters * kEach));
  for (const std::string& p : all) {
    SettingsRecord record;
    SettingsImage image;
    std::array<int, kPanelKeyCount> values{};
    EXPECT_TRUE(ReadBackup(p, record, image, values).ok()) << p;
  }
  // Nothing half-written is left beside them.
  for (const auto& e : fs::directory_iterator(folder)) {
    EXPECT_EQ(e.path().extension(), ".ini") << e.path();
  }
}

TEST(BackupStore, AFolderThatCannotBeMadeIsReported) {
  TempFolder dir;
  WriteBytes(dir / "file", "x");
  const BackupStore store(dir / "file/backups");
  const BackupResult r = store.Save(BackupAction::kResetAll, PilotsImage(), 400, kMorning);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.file.status, SettingsFileStatus::WriteFailed);
  EXPECT_NE(r.file.error, 0);
  EXPECT_TRUE(store.List().empty());
  EXPECT_FALSE(BackupStore().Enabled());
}

}  // namespace
}  // namespace velm
