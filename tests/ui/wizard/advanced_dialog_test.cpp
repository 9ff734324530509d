// The advanced settings dialog over an open port whose far end the test
// reads, and against the simulated unit for its reloads.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls/info_tip.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/advanced_template.h"
#include "link/frame_codec.h"
#include "sim/sim_runner.h"
#include "support/unit_frames.h"
#include "support/widget_grab.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

class AdvancedDialogTest : public WizardFixture {
 protected:
  void OpenDialog(const std::string& port = {}) {
    if (!context->unit().PortOpen()) OpenPort(port);
    dialog = std::make_unique<velm::AdvancedDialog>(*context, nullptr);
    dialog->show();
    Pump(20);
  }
  QLineEdit* Edit(int id) const { return dialog->Form().ItemAs<QLineEdit>(id); }
  QComboBox* List(int id) const { return dialog->Form().ItemAs<QComboBox>(id); }
  QRadioButton* Radio(int id) const { return dialog->Form().ItemAs<QRadioButton>(id); }
  void Choose(int listId, int row) {
    List(listId)->setCurrentIndex(row);
    emit List(listId)->activated(row);
  }
  void Ok() { dialog->Form().ItemAs<QPushButton>(kIdAdvancedOk)->click(); }
  int Value(ImageByte at) const { return context->unit().Settings().Value(at); }
  static int Byte(const SentFrame& f, ImageByte at) {
    return f.command == kCmdSettings ? static_cast<std::int8_t>(f.bytes[2 + at]) : -1000;
  }

  std::unique_ptr<velm::AdvancedDialog> dialog;

  // The dialog listens to the unit, which goes with the context.
  void TearDown() override {
    dialog.reset();
    WizardFixture::TearDown();
  }
};

TEST_F(AdvancedDialogTest, OpensWithTheUnitsValues) {
  unitImage[RollGainP] = 77;
  unitImage[HardCoef] = 33;
  unitImage[CollectiveCompZero] = -4;
  unitImage[AuxFunction] = 1;
  unitImage[Condition] = 2;
  unitImage[GovernorMode] = 2;
  OpenDialog();
  EXPECT_EQ(dialog->windowTitle(), "高级界面");
  EXPECT_EQ(Edit(1136)->text(), "77");
  EXPECT_EQ(Edit(1223)->text(), "33");
  EXPECT_EQ(Edit(1161)->text(), "-4");
  EXPECT_FALSE(Edit(1161)->isEnabled());
  EXPECT_EQ(List(kIdAuxList)->currentText(), "切换条件");
  EXPECT_EQ(List(kIdConditionList)->currentText(), "条件2");
  EXPECT_FALSE(List(kIdConditionList)->isEnabled());
  EXPECT_TRUE(Radio(kIdGovernorOn)->isChecked());
  EXPECT_EQ(Radio(kIdGovernorOn)->text(), "定速开启");
  for (int hidden : {1208, 1210, 1211, 1219, 1212, 1222, 1224, 1166, 1167, 1220}) {
    EXPECT_FALSE(dialog->Form().Item(hidden)->isVisible()) << hidden;
  }
  // The governor off button renames the other one; nothing is sent.
  Radio(kIdGovernorOff)->click();
  EXPECT_EQ(dialog->GovernorMode(), 0);
  EXPECT_EQ(Radio(kIdGovernorOn)->text(), "转速标定开启");
  EXPECT_TRUE(Frames().empty());
  SaveGrab(dialog->grab(), "advanced_dialog");
}

TEST_F(AdvancedDialogTest, WithoutALinkItSaysSoBesideTheButtons) {
  dialog = std::make_unique<velm::AdvancedDialog>(*context, nullptr);
  dialog->show();
  Pump(20);
  QLabel* line = dialog->LinkLine();
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), "VELM尚未连接！更改不会发送到陀螺仪。");
  for (QWidget* control : dialog->Form().Controls()) {
    if (control->isVisible() && control != line) {
      EXPECT_FALSE(control->geometry().intersects(line->geometry()))
          << dialog->Form().IdOf(control);
    }
  }
  SaveGrab(dialog->grab(), "advanced_dialog_without_link");
}

TEST_F(AdvancedDialogTest, OkRefusesTheFirstBadBoxAndSendsNothing) {
  struct Case {
    int edit;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {1136, "130", "滚转感度P：请填入一个在10和125之间的整数。"},
      {1159, "-126", "总距摇杆对尾桨补偿：请填入一个在-125和125之间的整数。"},
      {1142, "6", "加速性能：请填入一个在7和125之间的整数。"},
      {1213, "abc", "定速总感度：请键入一个整数。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    OpenDialog();
    messages->messages.clear();
    Edit(c.edit)->setText(QString::fromUtf8(c.text));
    Ok();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], QString::fromUtf8(c.message));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Edit(c.edit)->hasFocus());
    EXPECT_EQ(Edit(c.edit)->selectedText(), QString::fromUtf8(c.text));
    EXPECT_TRUE(Frames().empty());
    dialog.reset();
  }
}

TEST_F(AdvancedDialogTest, OkAsksForEveryBoxAndSendsOnce) {
  unitImage[ExtraParam1] = 55;
  unitImage[RPMCompensate3] = -9;
  unitImage[GovernorMode] = 1;
  OpenDialog();
  // The unit reports another value after the dialog read its settings: the
  // dialog follows it, and OK sends the unit's value back, not the old one.
  unitImage[ExtraParam1] = 77;
  Report();
  Edit(1159)->setText("-125");
  Edit(1136)->setText("90");
  Edit(1154)->setText("44");  // right pirouette braking is Acc5
  Edit(1223)->setText("15");
  Ok();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(Value(TailCompsate1), -125);
  EXPECT_EQ(Value(RollGainP), 90);
  EXPECT_EQ(Value(Acc5), 44);
  EXPECT_EQ(Value(HardCoef), 15);
  EXPECT_EQ(Value(GovernorMode), 1);
  EXPECT_EQ(Value(ExtraParam1), 77);
  EXPECT_EQ(Value(RPMCompensate3), -9);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], TailCompsate1), -125);
  EXPECT_EQ(Byte(frames[0], RollGainP), 90);
  EXPECT_EQ(Byte(frames[0], Acc5), 44);
  EXPECT_EQ(Byte(frames[0], ExtraParam1), 77);
  EXPECT_EQ(Byte(frames[0], RPMCompensate3), -9);
}

TEST_F(AdvancedDialogTest, TheListsAndTheZeroResetActAtOnce) {
  OpenDialog();
  Choose(kIdAuxList, 1);  // "切换条件"
  EXPECT_FALSE(List(kIdConditionList)->isEnabled());
  EXPECT_EQ(Value(AuxFunction), 1);
  auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], AuxFunction), 1);
  Choose(kIdAuxList, 0);
  EXPECT_TRUE(List(kIdConditionList)->isEnabled());
  Frames();

  Choose(kIdConditionList, 1);  // "条件2"
  frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].command, kCmdControl);
  EXPECT_EQ(frames[0].bytes[3], 2);  // the condition
  EXPECT_EQ(Value(Condition), 2);

  dialog->Form().ItemAs<QPushButton>(kIdZeroReset)->click();
  frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].bytes[2], 101);
  EXPECT_EQ(frames[1].bytes[2], 0);
  EXPECT_EQ(frames[1].mode, 30);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(AdvancedDialogTest, GovernorResetThenCancelLeavesTheUnitAlone) {
  unitImage[RPMGainP] = 99;
  unitImage[RPMTotalGain] = 88;
  OpenDialog();
  dialog->Form().ItemAs<QPushButton>(kIdGovernorReset)->click();
  EXPECT_EQ(Edit(1215)->text(), "20");
  EXPECT_EQ(Edit(1213)->text(), "30");
  dialog->reject();
  EXPECT_EQ(Value(RPMGainP), 99);
  EXPECT_EQ(Value(RPMTotalGain), 88);
  EXPECT_TRUE(Frames().empty());
}

TEST_F(AdvancedDialogTest, TheZeroResetShowsTheNewZeroFromAnswersThatArriveTogether) {
  // The unit answers the two frames of the zero reset back to back, in one
  // write: the acknowledgement of the request, then its settings.
  OpenDialog();
  // Typed, not confirmed, in a box the pilot has left (the box being typed
  // in keeps its text: see below).
  dialog->Form().Item(kIdAdvancedCancel)->setFocus();
  Edit(1136)->setText("99");
  dialog->Form().ItemAs<QPushButton>(kIdZeroReset)->click();
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  const std::uint8_t first = frames[0].bytes[10];  // the control frame's counter
  const std::uint8_t second = frames[1].bytes[10];
  Bytes settings(kImageSize, 0);
  settings[CollectiveCompZero] = static_cast<std::uint8_t>(-7);
  settings[RollGainP] = 66;
  Bytes answers = UnitFrame(10, kCmdAck, first, {}, true);
  const Bytes s2 = UnitFrame(10, kCmdSettings, second, settings, true);
  answers.insert(answers.end(), s2.begin(), s2.end());
  pty.Write(answers);
  ASSERT_TRUE(WaitUntil([&] { return Edit(1161)->text() == "-7"; }));
  EXPECT_EQ(Edit(1136)->text(), "66");  // the typed text gave way to the unit's value
  EXPECT_EQ(Value(CollectiveCompZero), -7);
  // The answer settles the request: nothing further goes to the unit.
  EXPECT_FALSE(context->unit().ReplyPending());
  EXPECT_TRUE(Frames().empty());
}

TEST_F(AdvancedDialogTest, AReloadLeavesTheBoxBeingTypedInAlone) {
  OpenDialog();
  QApplication::setActiveWindow(dialog.get());
  QLineEdit* typed = Edit(1136);
  typed->setFocus();
  ASSERT_TRUE(WaitUntil([&] { return typed->hasFocus(); }));
  typed->selectAll();
  QTest::keyClicks(typed, "99");
  Edit(1139)->setText("55");  // not being typed in: gives way
  dialog->Form().ItemAs<QPushButton>(kIdZeroReset)->click();
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  Bytes settings(kImageSize, 20);  // every value in its range
  settings[RollGainP] = 66;
  settings[PitchGainP] = 67;
  settings[CollectiveCompZero] = 9;
  pty.Write(UnitFrame(10, kCmdSettings, frames[1].bytes[10], settings, true));
  ASSERT_TRUE(WaitUntil([&] { return Edit(1161)->text() == "9"; }));
  EXPECT_EQ(Edit(1139)->text(), "67");
  EXPECT_EQ(typed->text(), "99");
  // Confirmed, the typed value is the one written.
  Ok();
  EXPECT_EQ(Value(RollGainP), 99);
}

TEST_F(AdvancedDialogTest, TheZeroResetAgainstTheSimulatedUnitKeepsTheLineQuietAfterwards) {
  sim::SimRunner runner;
  ASSERT_TRUE(runner.Start(sim::RunnerConfig{}));
  runner.With([](sim::SimUnit& u) { u.Image()[RollGainP] = 66; });
  OpenDialog(runner.Path());
  // Typed, not confirmed, in a box the pilot has left (the box being typed
  // in keeps its text: see below).
  dialog->Form().Item(kIdAdvancedCancel)->setFocus();
  Edit(1136)->setText("99");
  // The unit measures the zero again and reports its settings; nothing
  // else asks it.
  dialog->Form().ItemAs<QPushButton>(kIdZeroReset)->click();
  ASSERT_TRUE(WaitUntil([&] { return Edit(1161)->text() == "12"; }));
  EXPECT_EQ(Edit(1136)->text(), "66");
  // Quiet again: the unit's answer brings no further request.
  Pump(200);
  int before = 0;
  runner.With([&](sim::SimUnit& u) { before = u.Stats().framesTaken; });
  Pump(500);
  int after = 0;
  runner.With([&](sim::SimUnit& u) { after = u.Stats().framesTaken; });
  EXPECT_EQ(after, before);
  // A second press measures a new zero, and it is shown.
  dialog->Form().ItemAs<QPushButton>(kIdZeroReset)->click();
  EXPECT_TRUE(WaitUntil([&] { return Edit(1161)->text() == "13"; }));
  EXPECT_NE(dialog->Tips(), nullptr);
}

}  // namespace
}  // namespace velm::test
