// The verified transfer of a whole set of settings, against the simulated
// unit over a real pseudo-terminal: backup first, then the frame, then the
// read-back; only what the unit reports back decides the verdict.
#include "settings_file/settings_transfer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/unit_frames.h"
#include "unit/sim_link.h"

namespace velm {
namespace {

class SettingsTransferTest : public test::SimLink {
 protected:
  // What the unit reported, with RollGainP 77 and YawGain 55.
  SettingsImage Target() const {
    SettingsImage target = unit.Settings().Reported();
    target[RollGainP] = 77;
    target[YawGain] = 55;
    return target;
  }
  // A backup step that writes nothing and says how it was called.
  BackupStep Backup(bool goOn = true) {
    return [this, goOn](BackupAction action, const SettingsImage& held) {
      backups.push_back({action, held, unit.Port().BytesWritten()});
      return TransferBackup{goOn, goOn ? "backup.ini" : ""};
    };
  }
  void Watch(SettingsTransfer& transfer) {
    transfer.SetOnVerdict([this](TransferVerdict v) { verdicts.push_back(v); });
  }
  bool NothingAsked() const { return !unit.Settings().AnyUnsent() && !unit.Settings().AnySent(); }

  struct BackupCall {
    BackupAction action;
    SettingsImage held;
    std::uint64_t bytesWritten;  // by the tool when the step was called
  };
  std::vector<BackupCall> backups;
  std::vector<TransferVerdict> verdicts;
};

TEST_F(SettingsTransferTest, TakenOnlyWhenTheUnitReportsEverySettingAsSent) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  ASSERT_TRUE(driver.PumpUntil([&] { return !unit.ReplyPending(); }));
  // A file's value was opened and not sent: the backup is of the unit's.
  const SettingsImage reported = unit.Settings().Reported();
  unit.Settings().Ask(PitchGain, 33);
  const SettingsImage target = Target();
  const std::uint64_t written = unit.Port().BytesWritten();

  SettingsTransfer transfer(unit);
  Watch(transfer);
  EXPECT_EQ(transfer.Start(target, BackupAction::kRestore, Backup(), 0), TransferVerdict::kRunning);
  // The backup came before any byte of the transfer went out, and holds
  // what the unit reported.
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].action, BackupAction::kRestore);
  EXPECT_EQ(backups[0].held, reported);
  EXPECT_EQ(backups[0].bytesWritten, written);
  EXPECT_EQ(transfer.BackupPath(), "backup.ini");
  EXPECT_GT(unit.Port().BytesWritten(), written);
  EXPECT_TRUE(verdicts.empty());

  ASSERT_TRUE(driver.PumpUntil([&] { return !transfer.Running(); }));
  EXPECT_EQ(transfer.Verdict(), TransferVerdict::kTaken);
  EXPECT_EQ(verdicts, std::vector<TransferVerdict>{TransferVerdict::kTaken});
  EXPECT_TRUE(transfer.NotTaken().empty());
  // What differs from what the unit held, in the image's order.
  ASSERT_EQ(transfer.Changes().size(), 2u);
  EXPECT_EQ(transfer.Changes()[0].byte, YawGain);
  EXPECT_EQ(transfer.Changes()[1].key, "RollGainP");
  EXPECT_EQ(transfer.Changes()[1].unitValue, kSimRollGainP);
  EXPECT_EQ(transfer.Changes()[1].newValue, 77);
  EXPECT_EQ(SimValue(RollGainP), 77);
  EXPECT_EQ(SimValue(YawGain), 55);
  EXPECT_EQ(unit.Settings().Values(), unit.Settings().Reported());
  EXPECT_EQ(unit.Settings().ReportedValue(RollGainP), 77);
  EXPECT_EQ(unit.Settings().ReportedValue(PitchGain), reported[PitchGain]);
  EXPECT_TRUE(NothingAsked());
  // Time passing after the verdict changes nothing.
  EXPECT_EQ(transfer.OnTick(1e9), TransferVerdict::kTaken);
  EXPECT_EQ(verdicts.size(), 1u);
}

TEST_F(SettingsTransferTest, AUnitThatDoesNotAnswerIsNoAnswerAndNeverTaken) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  ASSERT_TRUE(driver.PumpUntil([&] { return !unit.ReplyPending(); }));
  const int taken = SimStats().framesTaken;
  SimSilent(true);  // it takes the frames, and says nothing
  SettingsTransfer transfer(unit, {3000});
  Watch(transfer);
  EXPECT_EQ(transfer.Start(Target(), BackupAction::kUpload, Backup(), 1000),
            TransferVerdict::kRunning);
  // The settings frame and the query reached the unit, which took the
  // settings: still nobody knows it did.
  ASSERT_TRUE(SimTook(taken + 2));
  EXPECT_EQ(SimStats().settingsFramesTaken, 1);
  EXPECT_EQ(SimValue(RollGainP), 77);
  driver.PumpFor(50);
  EXPECT_EQ(transfer.Verdict(), TransferVerdict::kRunning);
  EXPECT_EQ(transfer.OnTick(3999), TransferVerdict::kRunning);
  EXPECT_TRUE(verdicts.empty());

  EXPECT_EQ(transfer.OnTick(4001), TransferVerdict::kNoAnswer);
  EXPECT_EQ(verdicts, std::vector<TransferVerdict>{TransferVerdict::kNoAnswer});
  // The windows show what the unit last reported, not what it may hold.
  EXPECT_EQ(unit.Settings().Value(RollGainP), kSimRollGainP);
  EXPECT_TRUE(NothingAsked());
  EXPECT_TRUE(transfer.NotTaken().empty());
}

TEST_F(SettingsTransferTest, ASettingTheUnitKeepsIsNotTakenWithWhatItKept) {
  sim::RunnerConfig config;
  config.unit.faults.keepByte = RollGainP;
  ASSERT_NO_FATAL_FAILURE(StartAndConnect(config));
  SettingsTransfer transfer(unit);
  Watch(transfer);
  EXPECT_EQ(transfer.Start(Target(), BackupAction::kRestore, Backup(), 0),
            TransferVerdict::kRunning);
  ASSERT_TRUE(driver.PumpUntil([&] { return !transfer.Running(); }));
  EXPECT_EQ(transfer.Verdict(), TransferVerdict::kNotTaken);
  EXPECT_EQ(verdicts, std::vector<TransferVerdict>{TransferVerdict::kNotTaken});
  ASSERT_EQ(transfer.NotTaken().size(), 1u);
  const SettingChange& refused = transfer.NotTaken()[0];
  EXPECT_EQ(refused.byte, RollGainP);
  EXPECT_EQ(refused.key, "RollGainP");
  EXPECT_EQ(refused.unitValue, kSimRollGainP);  // kept
  EXPECT_EQ(refused.newValue, 77);              // sent
  // The store holds what the unit reported: its own value, and the one it
  // took.
  EXPECT_EQ(unit.Settings().Value(RollGainP), kSimRollGainP);
  EXPECT_EQ(unit.Settings().Value(YawGain), 55);
  EXPECT_TRUE(NothingAsked());
}

TEST_F(SettingsTransferTest, NothingGoesOutWhenItCannotOrNeedNot) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  ASSERT_TRUE(driver.PumpUntil([&] { return !unit.ReplyPending(); }));
  // One unit, from connected to less and less of a link.
  struct Case {
    const char* what;
    std::function<void()> before;
    std::function<SettingsImage()> target;
    bool goOn;
    TransferVerdict verdict;
    std::size_t backups;
  };
  const Case cases[] = {
      {"the unit holds it all already", [] {}, [&] { return unit.Settings().Reported(); }, true,
       TransferVerdict::kSame, 0},
      {"the backup step says stop", [] {}, [&] { return Target(); }, false,
       TransferVerdict::kDeclined, 1},
      {"a loader has the line", [&] { unit.BeginLoader(); }, [&] { return Target(); }, true,
       TransferVerdict::kNotSent, 0},
      {"the link is closed", [&] { unit.EndLoader(); }, [&] { return Target(); }, true,
       TransferVerdict::kNotSent, 0},
      // Open, but the unit never answered the query.
      {"not connected yet",
       [&] {
         const int taken = SimStats().framesTaken;
         SimSilent(true);
         unit.StartSession();
         ASSERT_TRUE(SimTook(taken + 1));
       },
       [&] { return Target(); }, true, TransferVerdict::kNotSent, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    backups.clear();
    verdicts.clear();
    const SettingsImage target = c.target();
    const std::uint64_t written = unit.Port().BytesWritten();
    SettingsTransfer transfer(unit);
    Watch(transfer);
    EXPECT_EQ(transfer.Start(target, BackupAction::kRestore, Backup(c.goOn), 0), c.verdict);
    EXPECT_EQ(verdicts, std::vector<TransferVerdict>{c.verdict});
    EXPECT_EQ(backups.size(), c.backups);
    EXPECT_EQ(unit.Port().BytesWritten(), written);
    EXPECT_TRUE(NothingAsked());
    EXPECT_EQ(unit.Settings().Value(RollGainP), kSimRollGainP);
  }
  EXPECT_EQ(SimStats().settingsFramesTaken, 0);
}

TEST_F(SettingsTransferTest, TheLinkLostBeforeTheAnswerIsLost) {
  ASSERT_NO_FATAL_FAILURE(StartAndConnect());
  ASSERT_TRUE(driver.PumpUntil([&] { return !unit.ReplyPending(); }));
  const int taken = SimStats().framesTaken;
  SimSilent(true);
  SettingsTransfer transfer(unit);
  Watch(transfer);
  EXPECT_EQ(transfer.Start(Target(), BackupAction::kResetAll, Backup(), 0),
            TransferVerdict::kRunning);
  ASSERT_TRUE(SimTook(taken + 2));
  runner.HangUp();
  ASSERT_TRUE(driver.PumpUntil([&] { return !transfer.Running(); }));
  EXPECT_EQ(transfer.Verdict(), TransferVerdict::kLost);
  EXPECT_EQ(verdicts, std::vector<TransferVerdict>{TransferVerdict::kLost});
  EXPECT_EQ(unit.State(), LinkState::kLost);
  EXPECT_EQ(unit.Settings().Value(RollGainP), kSimRollGainP);
  EXPECT_TRUE(NothingAsked());
}

// A unit played by hand that answers the query with a status frame first:
// the condition it carries decides nothing; the settings that follow do.
TEST(SettingsTransferByHand, AStatusFrameAnsweringTheQueryDecidesNothing) {
  test::PtyPair pty;
  ASSERT_TRUE(pty.ok());
  Unit unit;
  test::UnitDriver driver(unit);
  ASSERT_TRUE(unit.Connect(1, pty.path()).ok());
  // The connect sequence: settings, then status.
  SettingsImage held = StartImage();
  held[RollGainP] = 60;
  held[Condition] = 1;
  std::uint8_t counter = unit.Link().TxCounter;
  pty.Write(test::SettingsFrame(counter, held));
  ASSERT_TRUE(driver.PumpUntil([&] { return unit.State() == LinkState::kWaitingForStatus; }));
  pty.Write(test::StatusFrame(unit.Link().TxCounter, 400, 1));
  ASSERT_TRUE(driver.PumpUntil([&] { return unit.Connected(); }));
  unit.ChooseCondition(2);

  SettingsImage target = held;
  target[RollGainP] = 77;
  SettingsTransfer transfer(unit);
  ASSERT_EQ(transfer.Start(target, BackupAction::kRestore, {}, 0), TransferVerdict::kRunning);
  // The answer to the query: a status frame with the new condition.
  pty.Write(test::StatusFrame(unit.Link().TxCounter, 400, 2));
  driver.PumpFor(200);
  EXPECT_TRUE(transfer.Running());
  // Then the settings, which took every value: taken.
  held[RollGainP] = 77;
  held[Condition] = 2;
  pty.Write(test::SettingsFrame(unit.Link().TxCounter, held));
  ASSERT_TRUE(driver.PumpUntil([&] { return !transfer.Running(); }));
  EXPECT_EQ(transfer.Verdict(), TransferVerdict::kTaken);
}

}  // namespace
}  // namespace velm
