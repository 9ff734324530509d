// Backups before the actions that replace many settings, the comparison
// before settings are sent, and the offer to restore after an upgrade: the
// real main window against the simulated unit over a pseudo-terminal.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/png_button.h"
#include "link/traffic_tap.h"
#include "panel/changes_dialog.h"
#include "panel/restore_backup_dialog.h"
#include "settings_file/backup_store.h"
#include "sim/sim_runner.h"
#include "support/main_window_fixture.h"

namespace velm::test {
namespace {

namespace fs = std::filesystem;

// Notes, at the first byte the tool writes after Arm, how many backups the
// folder held then and when it was.
class FirstSend : public TrafficTap {
 public:
  explicit FirstSend(std::string folder) : folder_(std::move(folder)) {}
  void Arm() {
    seen_ = false;
    armed_ = true;
  }
  void OnTraffic(TrafficDirection direction, const std::uint8_t*, std::size_t) override {
    // Sends come from the window's thread, as the tool writes.
    if (direction != TrafficDirection::kSent || !armed_ || seen_) return;
    backups = static_cast<int>(BackupStore(folder_).List().size());
    at = fs::file_time_type::clock::now();
    seen_ = true;
  }
  bool Seen() const { return seen_; }

  int backups = -1;
  fs::file_time_type at;

 private:
  std::string folder_;
  std::atomic<bool> armed_{false};
  std::atomic<bool> seen_{false};
};

int Accept(QDialog&) { return QDialog::Accepted; }

// The rows of a table of changes: label, unit's value, new value.
std::vector<std::vector<QString>> Rows(const QTableWidget* table) {
  std::vector<std::vector<QString>> rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    rows.push_back({table->item(r, 0)->text(), table->item(r, 1)->text(), table->item(r, 2)->text()});
  }
  return rows;
}

class SafetyNetE2E : public MainWindowFixture {
 protected:
  // A unit holding an afternoon's setup, connected; backups go to `folder`
  // (a fresh one by default).
  void Connect(sim::RunnerConfig config = {}, std::string folder = {}) {
    ASSERT_TRUE(dir.isValid());
    folder_ = folder.empty() ? (dir.path() + QStringLiteral("/backups")).toStdString() : folder;
    tap = std::make_unique<FirstSend>(folder_);
    ASSERT_TRUE(runner.Start(config));
    runner.With([](sim::SimUnit& u) {
      u.Image()[RollGainP] = 66;
      u.Image()[TailGainI] = 21;
      u.Image()[ReceiverType] = 3;
      u.Image()[GovernorMode] = 1;
      u.Image()[AileronLimit] = 55;
      u.Image()[PitchAgility] = 52;
    });
    Open({runner.Path()}, [&](AppContext& ctx) { ctx.setBackups(BackupStore(folder_)); });
    context->unit().port.SetTrafficTap(tap.get());
    PressConnect();
    ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
    Settle();
    setup = UnitImage();
  }
  // Waits until the line is quiet: the unit has taken what the tool sent on
  // connecting and answered it, and the tool has read the answers. On a
  // busy machine that is later than the green lamps.
  void Settle() {
    using Clock = std::chrono::steady_clock;
    std::size_t last = 0;
    Clock::time_point since = Clock::now();
    WaitUntil([&] {
      std::size_t traffic = runner.Received().size();
      runner.With([&](sim::SimUnit& u) { traffic += static_cast<std::size_t>(u.Stats().framesSent); });
      if (traffic != last) {
        last = traffic;
        since = Clock::now();
      }
      return Clock::now() - since > std::chrono::milliseconds(300) &&
             context->unit().port.ReceiveQueue().Count() == 0;
    }, 5000);
  }
  void TearDown() override {
    if (context) context->unit().port.SetTrafficTap(nullptr);
    MainWindowFixture::TearDown();
  }

  // What the simulated unit holds, the condition left out (only control
  // frames carry it).
  SettingsImage UnitImage() {
    SettingsImage image;
    runner.With([&](sim::SimUnit& u) { image = u.Image(); });
    image[Condition] = 0;
    return image;
  }
  // What the tool says the unit holds, the same way.
  SettingsImage Held() const {
    SettingsImage image = context->unit().held.value_or(SettingsImage{});
    image[Condition] = 0;
    return image;
  }
  std::vector<BackupEntry> Backups() const { return BackupStore(folder_).List(); }
  SettingsImage BackupImage(const std::string& path) {
    SettingsRecord record;
    SettingsImage image;
    std::array<int, kPanelKeyCount> values{};
    EXPECT_TRUE(ReadBackup(path, record, image, values).ok()) << path;
    SettingsImage sent = ImageToSend(record, image);
    sent[Condition] = 0;
    return sent;
  }
  // Picks a firmware file of n bytes with the open button.
  void ChooseFirmware(std::size_t n) {
    const QString path = dir.filePath(QStringLiteral("fw.bin"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(static_cast<qsizetype>(n), '\x5A'));
    f.close();
    messages->fileAnswers.push_back(path);
    Button(kIdFirmwareOpen)->click();
  }
  bool LastMessageIs(const char* text) {
    return !messages->messages.empty() && messages->messages.back().text == QString::fromUtf8(text);
  }

  QTemporaryDir dir;
  sim::SimRunner runner;
  std::unique_ptr<FirstSend> tap;
  SettingsImage setup;
  std::string folder_;
};

TEST_F(SafetyNetE2E, EachActionBacksUpTheUnitOnceBeforeItsFirstByte) {
  Connect();
  struct Action {
    const char* name;
    BackupAction action;
    std::function<void()> run;
    const char* done;  // the message that ends it, if any
  };
  const Action actions[] = {
      {"upload", BackupAction::kUpload,
       [&] {
         context->unit().record.RollGainP = 90;
         messages->dialogAnswers.push_back(Accept);
         frame->OnCommand(kCmdUploadSettings);
       },
       "配置文件上传完成！"},
      {"preset", BackupAction::kPreset, [&] { view->PresetButton(3)->click(); }, nullptr},
      {"reset all", BackupAction::kResetAll, [&] { Button(kIdResetAll)->click(); }, nullptr},
      {"restore", BackupAction::kRestore,
       [&] {
         // The newest backup: the settings before the reset.
         messages->dialogAnswers.push_back([](QDialog& d) {
           auto& dialog = static_cast<RestoreBackupDialog&>(d);
           dialog.List()->selectRow(0);
           return dialog.Chosen() ? QDialog::Accepted : QDialog::Rejected;
         });
         frame->OnCommand(kCmdRestoreBackup);
       },
       "备份已恢复！"},
      {"firmware", BackupAction::kFirmware,
       [&] {
         ChooseFirmware(1000);
         Button(kIdFirmwareStart)->click();
       },
       "固件更新完成！"},
  };
  std::size_t count = 0;
  for (const Action& a : actions) {
    SCOPED_TRACE(a.name);
    const SettingsImage before = UnitImage();
    tap->Arm();
    a.run();
    ASSERT_TRUE(WaitUntil([&] { return tap->Seen(); }, 5000));
    EXPECT_EQ(tap->backups, static_cast<int>(count + 1)) << "the backup is there at the first byte";
    if (a.done) {
      ASSERT_TRUE(WaitUntil([&] { return LastMessageIs(a.done); }, 10000));
    }
    // The unit has taken what was sent before the next action starts.
    ASSERT_TRUE(WaitUntil([&] { return UnitImage() == Held(); }, 5000));
    Pump(100);
    const auto list = Backups();
    ASSERT_EQ(list.size(), ++count);
    EXPECT_EQ(list[0].action, a.action);
    EXPECT_EQ(list[0].firmwareVersion, 400);
    EXPECT_LE(fs::last_write_time(list[0].path), tap->at);
    EXPECT_EQ(BackupImage(list[0].path), before) << "the backup holds what the unit had";
  }
  // The restore brought back the settings from before the reset: the
  // upgrade's backup, made after it, holds them.
  const auto list = Backups();
  EXPECT_EQ(BackupImage(list[0].path), BackupImage(list[2].path));
  EXPECT_NE(BackupImage(list[1].path), BackupImage(list[2].path));
}

TEST_F(SafetyNetE2E, ABackupThatCannotBeWrittenAsksAndNoSendsNothing) {
  ASSERT_TRUE(dir.isValid());
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Connect({}, (dir.path() + QStringLiteral("/file/backups")).toStdString());
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"reset all", [&] { Button(kIdResetAll)->click(); }},
      {"preset", [&] { view->PresetButton(0)->click(); }},
      {"upload",
       [&] {
         context->unit().record.RollGainP = 91;
         messages->dialogAnswers.push_back(Accept);
         frame->OnCommand(kCmdUploadSettings);
       }},
      {"firmware",
       [&] {
         ChooseFirmware(300);
         Button(kIdFirmwareStart)->click();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t asked = messages->questions.size();
    const std::size_t received = runner.Received().size();
    const std::vector<int> shown = ShownValues();
    tap->Arm();
    c.run();  // no answer queued: the pilot says no
    ASSERT_EQ(messages->questions.size(), asked + 1);
    EXPECT_TRUE(messages->questions.back().contains(QString::fromUtf8("备份无法保存")))
        << messages->questions.back().toStdString();
    EXPECT_TRUE(messages->questions.back().contains(dir.filePath(QStringLiteral("file"))));
    Pump(300);
    EXPECT_FALSE(tap->Seen());
    EXPECT_EQ(runner.Received().size(), received);
    EXPECT_EQ(UnitImage(), setup);
    EXPECT_EQ(ShownValues(), shown);
    EXPECT_TRUE(Button(kIdFirmwareStart)->isEnabled());
  }
  // "Yes" goes on without one.
  messages->answers.push_back(true);
  tap->Arm();
  Button(kIdResetAll)->click();
  EXPECT_TRUE(WaitUntil([&] { return tap->Seen(); }, 5000));
  EXPECT_TRUE(WaitUntil([&] { return UnitImage()[RollGainP] != 66; }, 5000));
}

TEST_F(SafetyNetE2E, AnUploadShowsWhatChangesAndSendsOnlyWhenTold) {
  Connect();
  Unit& unit = context->unit();
  unit.record.RollGainP = 90;
  unit.record.TailGainI = 30;
  const SettingsImage image = unit.image;
  std::vector<std::vector<QString>> rows;
  QString intro;
  messages->dialogAnswers.push_back([&](QDialog& d) {
    auto& dialog = static_cast<ChangesDialog&>(d);
    rows = Rows(dialog.Table());
    intro = dialog.findChild<QLabel*>(QStringLiteral("changesIntro"))->text();
    EXPECT_EQ(dialog.SendButton()->text(), QString::fromUtf8("上传"));
    EXPECT_EQ(dialog.CancelButton()->text(), QString::fromUtf8("取消"));
    EXPECT_EQ(dialog.Table()->horizontalHeaderItem(2)->text(), QString::fromUtf8("文件中的值"));
    return QDialog::Rejected;
  });
  frame->OnCommand(kCmdUploadSettings);
  ASSERT_EQ(messages->dialogs, std::vector<QString>{QStringLiteral("changesDialog")});
  const std::vector<std::vector<QString>> expected = {
      {QString::fromUtf8("尾旋翼感度I"), "21", "30"},
      {QString::fromUtf8("滚转感度P"), "66", "90"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(intro.contains('2'));
  // Cancelled: nothing sent, nothing backed up, the working image as it was.
  Pump(200);
  EXPECT_EQ(UnitImage(), setup);
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(unit.image, image);
  EXPECT_TRUE(messages->messages.empty());

  messages->dialogAnswers.push_back(Accept);
  frame->OnCommand(kCmdUploadSettings);
  ASSERT_TRUE(WaitUntil([&] { return UnitImage()[RollGainP] == 90; }));
  EXPECT_EQ(UnitImage()[TailGainI], 30);
  EXPECT_TRUE(LastMessageIs("配置文件上传完成！"));

  // The same again: nothing differs, so nothing is sent and no dialog shown.
  const std::size_t received = runner.Received().size();
  frame->OnCommand(kCmdUploadSettings);
  EXPECT_EQ(messages->dialogs.size(), 2u);
  EXPECT_TRUE(LastMessageIs("配置文件中的设置与VELM中的相同，没有发送任何数据。"));
  Pump(200);
  EXPECT_EQ(runner.Received().size(), received);
  EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SafetyNetE2E, TheBackupListComparesAndRestores) {
  Connect();
  // No backups yet: the list says so and nothing can be restored.
  messages->dialogAnswers.push_back([](QDialog& d) {
    auto& dialog = static_cast<RestoreBackupDialog&>(d);
    EXPECT_EQ(dialog.List()->rowCount(), 0);
    EXPECT_EQ(dialog.Note()->text(), QString::fromUtf8("还没有备份。"));
    EXPECT_FALSE(dialog.RestoreButton()->isEnabled());
    return QDialog::Rejected;
  });
  frame->OnCommand(kCmdRestoreBackup);
  ASSERT_EQ(messages->dialogs.size(), 1u);

  Button(kIdResetAll)->click();
  Pump(100);
  view->PresetButton(1)->click();
  ASSERT_TRUE(WaitUntil([&] { return Backups().size() == 2 && UnitImage() == Held(); }));
  const SettingsImage afterPreset = UnitImage();
  std::vector<std::vector<QString>> rows;
  messages->dialogAnswers.push_back([&](QDialog& d) {
    auto& dialog = static_cast<RestoreBackupDialog&>(d);
    EXPECT_EQ(dialog.List()->rowCount(), 2);
    // Newest first: the preset's backup, then the reset's.
    EXPECT_EQ(dialog.List()->item(0, 1)->text(), QString::fromUtf8("预设参数"));
    EXPECT_EQ(dialog.List()->item(1, 1)->text(), QString::fromUtf8("全部重置"));
    EXPECT_EQ(dialog.List()->item(1, 2)->text(), QStringLiteral("V4.00"));
    dialog.List()->selectRow(1);
    rows = Rows(dialog.Changes());
    EXPECT_TRUE(dialog.Note()->text().contains(QString::number(rows.size())));
    return QDialog::Accepted;
  });
  frame->OnCommand(kCmdRestoreBackup);
  const std::vector<QString> rollP = {QString::fromUtf8("滚转感度P"),
                                      QString::number(afterPreset[RollGainP]), "66"};
  EXPECT_NE(std::find(rows.begin(), rows.end(), rollP), rows.end());
  const std::vector<QString> receiver = {QString::fromUtf8("接收机类型"), "0", "3"};
  EXPECT_NE(std::find(rows.begin(), rows.end(), receiver), rows.end());
  // Everything the unit had before the reset is back, also what no settings
  // file carries (the receiver, the governor).
  ASSERT_TRUE(WaitUntil([&] { return UnitImage() == setup; }));
  EXPECT_TRUE(LastMessageIs("备份已恢复！"));
  EXPECT_EQ(view->Panel().Value(kPitchAgility), 52);
  ASSERT_EQ(Backups().size(), 3u);
  EXPECT_EQ(Backups()[0].action, BackupAction::kRestore);

  // Without the unit: nothing is sent, and the pilot is told.
  runner.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !view->LampsGreen(); }));
  messages->dialogAnswers.push_back([](QDialog& d) {
    static_cast<RestoreBackupDialog&>(d).List()->selectRow(1);
    return QDialog::Accepted;
  });
  frame->OnCommand(kCmdRestoreBackup);
  EXPECT_TRUE(messages->messages.back().text.contains(QString::fromUtf8("没有发送任何数据")));
  EXPECT_EQ(Backups().size(), 3u);
}

TEST_F(SafetyNetE2E, AfterAnUpgradeToFactorySettingsTheOldOnesAreOffered) {
  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restored" : "declined");
    sim::RunnerConfig config;
    config.unit.factorySettingsAfterUpgrade = true;
    Connect(config);
    ChooseFirmware(1000);
    Button(kIdFirmwareStart)->click();
    ASSERT_TRUE(WaitUntil([&] { return LastMessageIs("固件更新完成！"); }))
        << (messages->messages.empty() ? std::string("no message")
                                       : messages->messages.back().text.toStdString())
        << ", questions " << messages->questions.size();
    // The tool does not wait for the loader's answer to the end; the unit
    // takes it a moment later.
    ASSERT_TRUE(WaitUntil([&] {
      int uploads = 0;
      runner.With([&](sim::SimUnit& u) { uploads = u.Stats().firmwareUploads; });
      return uploads == 1;
    }, 5000));
    EXPECT_NE(UnitImage(), setup);
    EXPECT_TRUE(messages->dialogs.empty()) << "not before the unit is connected again";

    std::vector<std::vector<QString>> rows;
    messages->dialogAnswers.push_back([&](QDialog& d) {
      rows = Rows(static_cast<ChangesDialog&>(d).Table());
      return restore ? QDialog::Accepted : QDialog::Rejected;
    });
    PressConnect();
    ASSERT_TRUE(WaitUntil([&] { return !messages->dialogs.empty(); }));
    EXPECT_EQ(messages->dialogs[0], QStringLiteral("restoreAfterUpgradeDialog"));
    const std::vector<QString> rollP = {QString::fromUtf8("滚转感度P"), "80", "66"};
    EXPECT_NE(std::find(rows.begin(), rows.end(), rollP), rows.end());
    if (restore) {
      // The bytes at the far end are the pilot's again.
      ASSERT_TRUE(WaitUntil([&] { return UnitImage() == setup; }));
      EXPECT_TRUE(LastMessageIs("升级前的设置已恢复！"));
      EXPECT_EQ(Backups()[0].action, BackupAction::kRestore);
    } else {
      Pump(300);
      EXPECT_NE(UnitImage(), setup);
    }
    // Offered once: connecting again asks no more.
    PressConnect();
    Pump(500);
    EXPECT_EQ(messages->dialogs.size(), 1u);
    TearDown();
    runner.Stop();
  }
}

}  // namespace
}  // namespace velm::test
