// Backups before the actions that replace many settings, the comparison
// before settings are sent, and the offer to restore after an upgrade: the
// real main window against the simulated unit over a pseudo-terminal.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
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
#include "panel/setting_labels.h"
#include "settings_file/backup_store.h"
#include "sim/sim_runner.h"
#include "support/main_window_fixture.h"
#include "support/widget_grab.h"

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
    context->unit().SetTrafficTap(tap.get());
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
             context->unit().Port().ReceiveQueue().Count() == 0;
    });
  }
  void TearDown() override {
    if (context) context->unit().SetTrafficTap(nullptr);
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
  // What the tool says the unit holds (what it last reported), the same way.
  SettingsImage Held() const {
    SettingsImage image = context->unit().Settings().Reported();
    image[Condition] = 0;
    return image;
  }
  // The transfer under way has its verdict.
  bool TransferDone() const { return !view->Transfers().Running(); }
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
  bool AnyMessageIs(const char* text) {
    for (const auto& m : messages->messages) {
      if (m.text == QString::fromUtf8(text)) return true;
    }
    return false;
  }
  // "恢复备份…" with the backup in row `row` of the list chosen (0: the newest).
  void RestoreBackup(int row) {
    messages->dialogAnswers.push_back([row](QDialog& d) {
      auto& dialog = static_cast<RestoreBackupDialog&>(d);
      dialog.List()->selectRow(row);
      return dialog.Chosen() ? QDialog::Accepted : QDialog::Rejected;
    });
    frame->OnCommand(kCmdRestoreBackup);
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
         context->unit().Settings().Ask(RollGainP, 90);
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
         messages->answers.push_back(true);  // the question before the upgrade
         Button(kIdFirmwareStart)->click();
       },
       "固件更新完成！VELM已确认收到全部8个数据包。请按“连接”重新连接VELM。"},
  };
  std::size_t count = 0;
  for (const Action& a : actions) {
    SCOPED_TRACE(a.name);
    const SettingsImage before = UnitImage();
    tap->Arm();
    a.run();
    ASSERT_TRUE(WaitUntil([&] { return tap->Seen(); }));
    EXPECT_EQ(tap->backups, static_cast<int>(count + 1)) << "the backup is there at the first byte";
    if (a.done) {
      ASSERT_TRUE(WaitUntil([&] { return LastMessageIs(a.done); }));
    }
    // The unit has taken what was sent, and said so, before the next action
    // starts.
    ASSERT_TRUE(WaitUntil([&] { return TransferDone() && UnitImage() == Held(); }));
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
    std::size_t questions = 1;  // the backup's among them, last
  };
  const Case cases[] = {
      {"reset all", [&] { Button(kIdResetAll)->click(); }},
      {"preset", [&] { view->PresetButton(0)->click(); }},
      {"upload",
       [&] {
         context->unit().Settings().Ask(RollGainP, 91);
         messages->dialogAnswers.push_back(Accept);
         frame->OnCommand(kCmdUploadSettings);
       }},
      {"firmware",
       [&] {
         ChooseFirmware(300);
         messages->answers.push_back(true);  // the question before the upgrade
         Button(kIdFirmwareStart)->click();
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t asked = messages->questions.size();
    const std::size_t received = runner.Received().size();
    const std::vector<int> shown = ShownValues();
    tap->Arm();
    c.run();  // no answer queued for the backup's question: the pilot says no
    ASSERT_EQ(messages->questions.size(), asked + c.questions);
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
  EXPECT_TRUE(WaitUntil([&] { return tap->Seen(); }));
  EXPECT_TRUE(WaitUntil([&] { return UnitImage()[RollGainP] != 66; }));
}

TEST_F(SafetyNetE2E, AnUploadShowsWhatChangesAndSendsOnlyWhenTold) {
  Connect();
  Unit& unit = context->unit();
  unit.Settings().Ask(RollGainP, 90);
  unit.Settings().Ask(TailGainI, 30);
  const SettingsImage image = unit.Settings().Values();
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
  // Cancelled: nothing sent, nothing backed up, the values shown as they were.
  Pump(200);
  EXPECT_EQ(UnitImage(), setup);
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(unit.Settings().Values(), image);
  EXPECT_TRUE(messages->messages.empty());

  messages->dialogAnswers.push_back(Accept);
  frame->OnCommand(kCmdUploadSettings);
  ASSERT_TRUE(WaitUntil([&] { return LastMessageIs("配置文件上传完成！"); }));
  EXPECT_EQ(UnitImage()[RollGainP], 90);
  EXPECT_EQ(UnitImage()[TailGainI], 30);
  EXPECT_EQ(Held(), UnitImage());  // said once the unit reported them back

  // The same again: nothing differs, so nothing is sent and no dialog shown.
  const std::size_t received = runner.Received().size();
  frame->OnCommand(kCmdUploadSettings);
  EXPECT_EQ(messages->dialogs.size(), 2u);
  EXPECT_TRUE(WaitUntil(
      [&] { return LastMessageIs("配置文件中的设置与VELM中的相同，没有发送任何数据。"); }));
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
  ASSERT_TRUE(WaitUntil([&] { return TransferDone(); }));
  view->PresetButton(4)->click();
  ASSERT_TRUE(
      WaitUntil([&] { return TransferDone() && Backups().size() == 2 && UnitImage() == Held(); }));
  const SettingsImage afterPreset = UnitImage();
  std::vector<std::vector<QString>> rows;
  messages->dialogAnswers.push_back([&](QDialog& d) {
    auto& dialog = static_cast<RestoreBackupDialog&>(d);
    EXPECT_EQ(dialog.List()->rowCount(), 2);
    // A unit without a USB identity: nothing to filter by, every backup listed.
    EXPECT_FALSE(dialog.OnlyThisUnit()->isEnabled());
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
  ASSERT_TRUE(WaitUntil([&] { return LastMessageIs("备份已恢复！"); }));
  EXPECT_EQ(UnitImage(), setup);
  EXPECT_EQ(Held(), setup);
  EXPECT_TRUE(WaitUntil([&] { return view->Panel().Value(kPitchAgility) == 52; }));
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
  EXPECT_TRUE(WaitUntil([&] {
    return messages->messages.back().text.contains(QString::fromUtf8("没有发送任何数据"));
  }));
  EXPECT_EQ(Backups().size(), 3u);
}

TEST_F(SafetyNetE2E, AfterAnUpgradeToFactorySettingsTheOldOnesAreOffered) {
  for (const bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restored" : "declined");
    sim::RunnerConfig config;
    config.unit.factorySettingsAfterUpgrade = true;
    Connect(config);
    ChooseFirmware(1000);
    messages->answers.push_back(true);  // the question before the upgrade
    Button(kIdFirmwareStart)->click();
    ASSERT_TRUE(WaitUntil([&] {
      return !messages->messages.empty() &&
             messages->messages.back().text.startsWith(QString::fromUtf8("固件更新完成！"));
    })) << (messages->messages.empty() ? std::string("no message")
                                       : messages->messages.back().text.toStdString())
        << ", questions " << messages->questions.size();
    // Said done once the loader had acknowledged the end: the unit has it.
    int uploads = 0;
    runner.With([&](sim::SimUnit& u) { uploads = u.Stats().firmwareUploads; });
    ASSERT_EQ(uploads, 1);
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
      // The bytes at the far end are the pilot's again, and said so once the
      // unit reported them back.
      ASSERT_TRUE(WaitUntil([&] { return LastMessageIs("升级前的设置已恢复！"); }));
      EXPECT_EQ(UnitImage(), setup);
      EXPECT_EQ(Held(), setup);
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

// The unit answers a restore in a way that confirms less than was sent: it
// keeps one setting of its own, or never reports back. Neither is called
// done; the pilot sees what the unit did not take, and the tool goes by what
// the unit reported.
TEST_F(SafetyNetE2E, ARestoreTheUnitDidNotConfirmIsNeverCalledDone) {
  enum Fault { kKeepsOne, kSilent };
  for (const Fault fault : {kKeepsOne, kSilent}) {
    SCOPED_TRACE(fault == kKeepsOne ? "keeps the pitch agility" : "silent");
    Connect({}, dir.filePath(QStringLiteral("backups%1").arg(fault)).toStdString());
    // "全部重置" backs up the afternoon's setup and puts the factory
    // settings in its place.
    Button(kIdResetAll)->click();
    ASSERT_TRUE(WaitUntil([&] { return TransferDone() && Backups().size() == 1; }));
    const SettingsImage factory = UnitImage();
    ASSERT_EQ(Held(), factory);
    ASSERT_NE(factory[PitchAgility], setup[PitchAgility]);
    runner.With([&](sim::SimUnit& u) {
      if (fault == kKeepsOne) u.Faults().keepByte = PitchAgility;
      if (fault == kSilent) u.Faults().silent = true;
    });

    std::vector<std::vector<QString>> notTaken;
    RestoreBackup(0);
    messages->dialogAnswers.push_back([&](QDialog& d) {
      notTaken = Rows(static_cast<ChangesDialog&>(d).Table());
      return QDialog::Accepted;
    });
    // The verdict is told once the event that settled it is over: the list
    // of what was not taken, or the message that the unit did not answer.
    ASSERT_TRUE(WaitUntil([&] {
      return TransferDone() &&
             (fault == kKeepsOne ? messages->dialogs.size() == 2 : !messages->messages.empty());
    }));
    EXPECT_FALSE(AnyMessageIs("备份已恢复！"));
    // What the tool now knows the unit holds.
    SettingsImage known = factory;
    if (fault == kKeepsOne) {
      ASSERT_EQ(messages->dialogs.size(), 2u);
      EXPECT_EQ(messages->dialogs[1], QStringLiteral("notTakenDialog"));
      const std::vector<std::vector<QString>> kept = {{SettingLabel(PitchAgility),
                                                       QString::number(factory[PitchAgility]),
                                                       QString::number(setup[PitchAgility])}};
      EXPECT_EQ(notTaken, kept);
      known = setup;
      known[PitchAgility] = factory[PitchAgility];
      EXPECT_EQ(UnitImage(), known);
      EXPECT_TRUE(frame->StatusText().startsWith("VELM没有接受"))
          << frame->StatusText().toStdString();
    } else {
      EXPECT_TRUE(messages->messages.back().text.contains("VELM没有回报它的设置"))
          << messages->messages.back().text.toStdString();
      EXPECT_EQ(messages->dialogs.size(), 1u);  // the list only
    }
    // The store and the panel show what the unit reported, nothing waits
    // to be sent, and nothing is marked.
    EXPECT_EQ(Held(), known);
    EXPECT_FALSE(context->unit().Settings().AnySent());
    EXPECT_FALSE(context->unit().Settings().AnyUnsent());
    EXPECT_EQ(context->unit().Settings().Value(PitchAgility), known[PitchAgility]);
    EXPECT_TRUE(WaitUntil([&] {
      return EditText(kPitchAgility) == QString::number(known[PitchAgility]) &&
             !view->PanelParts().Marked(kPitchAgility);
    }));

    if (fault == kKeepsOne) {
      // The backup list compares with what the unit holds, and the next
      // backup (before another reset) holds it, not what was sent.
      std::vector<std::vector<QString>> rows;
      messages->dialogAnswers.push_back([&](QDialog& d) {
        auto& dialog = static_cast<RestoreBackupDialog&>(d);
        dialog.List()->selectRow(1);  // the first reset's, of the setup
        rows = Rows(dialog.Changes());
        return QDialog::Rejected;
      });
      frame->OnCommand(kCmdRestoreBackup);
      const std::vector<std::vector<QString>> differs = {{SettingLabel(PitchAgility),
                                                          QString::number(factory[PitchAgility]),
                                                          QString::number(setup[PitchAgility])}};
      EXPECT_EQ(rows, differs);
      Button(kIdResetAll)->click();
      ASSERT_TRUE(WaitUntil([&] { return TransferDone() && Backups().size() == 3; }));
      EXPECT_EQ(Backups()[0].action, BackupAction::kResetAll);
      EXPECT_EQ(BackupImage(Backups()[0].path), known);
    }
    TearDown();
    runner.Stop();
  }
}

// After a bulk action the status line names the backup of what was there,
// and "撤销" beside it sends that backup back, verified like any restore;
// the offer goes with the link.
TEST_F(SafetyNetE2E, ABulkActionIsUndoneWithOneClick) {
  Connect();
  EXPECT_FALSE(frame->UndoButton()->isVisible());
  Button(kIdResetAll)->click();
  ASSERT_TRUE(WaitUntil([&] { return TransferDone() && UnitImage() == Held(); }));
  ASSERT_NE(UnitImage(), setup);
  ASSERT_EQ(Backups().size(), 1u);
  // The offer follows the verdict once the pilot has been told, an event later.
  ASSERT_TRUE(WaitUntil([&] { return frame->UndoButton()->isVisible(); }))
      << frame->StatusText().toStdString();
  EXPECT_TRUE(frame->StatusText().contains(QString::fromStdString(Backups()[0].name)))
      << frame->StatusText().toStdString();
  EXPECT_FALSE(frame->UndoButton()->accessibleName().isEmpty());
  Pump(100);  // the status line and the panel are drawn at most so often
  SaveGrab(frame->grab(), QStringLiteral("main_window_undo"));

  frame->UndoButton()->click();
  ASSERT_TRUE(WaitUntil([&] { return LastMessageIs("已撤销：VELM已恢复为之前的设置！"); }))
      << (messages->messages.empty() ? std::string("no message")
                                     : messages->messages.back().text.toStdString());
  EXPECT_EQ(UnitImage(), setup);
  EXPECT_EQ(Held(), setup);
  // The undo is itself a restore: backed up first, and undoable in turn.
  ASSERT_EQ(Backups().size(), 2u);
  EXPECT_EQ(Backups()[0].action, BackupAction::kRestore);
  EXPECT_TRUE(frame->UndoButton()->isVisible());

  runner.HangUp();
  ASSERT_TRUE(WaitUntil([&] { return !view->LampsGreen(); }));
  EXPECT_FALSE(frame->UndoButton()->isVisible());
}

// A backup cut short is listed as damaged, with its reason, and cannot be
// chosen for a restore; a file whose name the tool cannot vouch for is
// listed by its name; the folder opens in the file manager.
TEST_F(SafetyNetE2E, ADamagedBackupIsListedAndNeverRestored) {
  Connect();
  Button(kIdResetAll)->click();
  ASSERT_TRUE(WaitUntil([&] { return TransferDone() && Backups().size() == 1; }));
  const std::string good = Backups()[0].path;
  {
    QFile whole(QString::fromStdString(good));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    QFile cut(QString::fromStdString(good));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const qsizetype image = bytes.indexOf("image=");
    ASSERT_GT(image, 0);
    cut.write(bytes.left(image + 40));  // cut short inside its copy of the settings
    cut.close();
    QFile own(QString::fromStdString(folder_) + QStringLiteral("/velm-99999999-999999-my setup.ini"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(bytes);
  }
  const SettingsImage before = UnitImage();
  const std::size_t sent = runner.Received().size();
  bool damagedRow = false;
  bool restorable = true;
  QString byName;
  QString note;
  messages->dialogAnswers.push_back([&](QDialog& d) {
    auto& dialog = static_cast<RestoreBackupDialog&>(d);
    for (int row = 0; row < dialog.List()->rowCount(); ++row) {
      const QString name = dialog.List()->item(row, 0)->text();
      if (name.contains(QStringLiteral("my setup"))) byName = name;
      if (dialog.List()->item(row, 1)->text().contains(QString::fromUtf8("已损坏"))) {
        damagedRow = !dialog.List()->item(row, 1)->toolTip().isEmpty();
        dialog.List()->selectRow(row);
        restorable = dialog.RestoreButton()->isEnabled();
        note = dialog.Note()->text();
      }
    }
    dialog.findChild<QPushButton*>(QStringLiteral("openBackupFolder"))->click();
    return dialog.Chosen() ? QDialog::Accepted : QDialog::Rejected;
  });
  frame->OnCommand(kCmdRestoreBackup);
  EXPECT_TRUE(damagedRow) << "the damaged backup, with its reason";
  EXPECT_FALSE(restorable);
  EXPECT_FALSE(note.isEmpty());
  EXPECT_EQ(byName, QStringLiteral("velm-99999999-999999-my setup.ini"));
  ASSERT_EQ(messages->openedFolders.size(), 1u);
  EXPECT_EQ(messages->openedFolders[0], QString::fromStdString(folder_));
  Pump(300);
  EXPECT_EQ(runner.Received().size(), sent) << "nothing of a damaged backup is sent";
  EXPECT_EQ(UnitImage(), before);
}

// The offer to bring back the settings from before an upgrade is kept in
// the configuration: quit before the unit is connected again, start again,
// connect, and it is made, once.
TEST_F(SafetyNetE2E, TheOfferAfterAnUpgradeOutlivesARestartAndIsMadeOnce) {
  const QString config = dir.filePath(QStringLiteral("velm.conf"));
  const std::string folder = dir.filePath(QStringLiteral("backups")).toStdString();
  auto start = [&] {
    Open({runner.Path()}, [&](AppContext& ctx) {
      ctx.setBackups(BackupStore(folder));
      ctx.settings().UseStore(std::make_unique<QSettings>(config, QSettings::IniFormat));
    });
  };
  sim::RunnerConfig unit;
  unit.unit.factorySettingsAfterUpgrade = true;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(runner.Start(unit));
  runner.With([](sim::SimUnit& u) { u.Image()[RollGainP] = 66; });
  start();
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  Settle();
  setup = UnitImage();
  ChooseFirmware(1000);
  messages->answers.push_back(true);  // the question before the upgrade
  Button(kIdFirmwareStart)->click();
  ASSERT_TRUE(WaitUntil([&] {
    return !messages->messages.empty() &&
           messages->messages.back().text.startsWith(QString::fromUtf8("固件更新完成！"));
  }));
  ASSERT_TRUE(WaitUntil([&] {
    int uploads = 0;
    runner.With([&](sim::SimUnit& u) { uploads = u.Stats().firmwareUploads; });
    return uploads == 1;
  }));
  ASSERT_NE(UnitImage(), setup);

  // Quit, start again, connect: the offer comes, once.
  TearDown();
  start();
  messages->dialogAnswers.push_back(Accept);
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return !messages->dialogs.empty(); }));
  EXPECT_EQ(messages->dialogs[0], QStringLiteral("restoreAfterUpgradeDialog"));
  ASSERT_TRUE(WaitUntil([&] { return LastMessageIs("升级前的设置已恢复！"); }));
  EXPECT_EQ(UnitImage(), setup);

  TearDown();
  start();
  PressConnect();
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  Settle();
  EXPECT_TRUE(messages->dialogs.empty());
}

}  // namespace
}  // namespace velm::test
