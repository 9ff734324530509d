// The multirotor and fixed-wing dialog, opened over an open port whose far
// end the test reads.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "controls/channel_bar.h"
#include "dialogs/airframe_dialog.h"
#include "dialogs/airframe_template.h"
#include "link/frame_codec.h"
#include "support/widget_grab.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

// Each test opens the dialog over the fixture's port and reads back the frames the tool wrote; the
// helpers look up controls by template id.
class AirframeDialogTest : public WizardFixture {
 protected:
  // The port is opened only when it is closed, so a test may call this again after a reset without
  // reopening it; Pump lets the dialog show and load the unit's settings before anything is
  // checked.
  void OpenDialog() {
    if (!context->unit().PortOpen()) OpenPort();
    dialog = std::make_unique<velm::AirframeDialog>(*context, nullptr);
    dialog->show();
    Pump(20);
  }
  QPushButton* Button(int id) const { return dialog->Form().ItemAs<QPushButton>(id); }
  QRadioButton* Radio(int id) const { return dialog->Form().ItemAs<QRadioButton>(id); }
  // The value the tool now holds for the unit, as opposed to what went over the wire.
  int Value(ImageByte at) const { return context->unit().Settings().Value(at); }
  // The settings image starts at wire byte 2. The int8 cast brings negatives back signed, and
  // -1000 marks a frame that is not a settings frame, so a wrong frame kind fails any comparison.
  static int Byte(const SentFrame& f, ImageByte at) {
    return f.command == kCmdSettings ? static_cast<std::int8_t>(f.bytes[2 + at]) : -1000;
  }

  std::unique_ptr<velm::AirframeDialog> dialog;

  // The dialog listens to the unit, which goes with the context.
  void TearDown() override {
    dialog.reset();
    WizardFixture::TearDown();
  }
};

TEST_F(AirframeDialogTest, AHelicopterHasNoLayoutCheckedAndALayoutIsSentAtOnce) {
  // Code 2 is a helicopter, which matches none of the four layout buttons.
  unitImage[SwashPlateType] = 2;
  OpenDialog();
  for (int id : {kIdPlusQuad, kIdXQuad, kIdAeroplane, kIdDeltaWing}) {
    EXPECT_FALSE(Radio(id)->isChecked()) << id;
  }
  EXPECT_EQ(dialog->LayoutIndex(), -1);
  // A click sends at once, with no OK: the held value becomes 7 and exactly one settings frame
  // carries it.
  Radio(kIdXQuad)->click();
  EXPECT_EQ(Value(SwashPlateType), 7);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], SwashPlateType), 7);
  SaveGrab(dialog->grab(), "airframe_dialog");
}

TEST_F(AirframeDialogTest, EachLayoutIsItsCodeBothWays) {
  struct Layout {
    int radio;
    int code;
  };
  // Radio button to layout code: plus quad 6, X quad 7, aeroplane 8, delta wing 9.
  const Layout layouts[] = {{kIdPlusQuad, 6}, {kIdXQuad, 7}, {kIdAeroplane, 8}, {kIdDeltaWing, 9}};
  OpenDialog();
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.code);
    Radio(l.radio)->click();
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Byte(frames[0], SwashPlateType), l.code);
  }
  // What the unit reports shows as its layout; the codes beside the four,
  // and a helicopter's, as none.
  struct Reported {
    int code;
    int index;  // -1: no layout
  };
  // Only 6 to 9 select a button. 2, 5, 10 and -1 all show as index -1, with every button
  // unchecked.
  const Reported reports[] = {{2, -1}, {5, -1}, {6, 0}, {7, 1}, {8, 2}, {9, 3}, {10, -1}, {-1, -1}};
  for (const Reported& r : reports) {
    SCOPED_TRACE(r.code);
    unitImage[SwashPlateType] = static_cast<std::int8_t>(r.code);
    Report();
    EXPECT_EQ(dialog->LayoutIndex(), r.index);
    for (std::size_t k = 0; k < std::size(layouts); ++k) {
      EXPECT_EQ(Radio(layouts[k].radio)->isChecked(), static_cast<int>(k) == r.index) << k;
    }
  }
  // Reports only redraw the dialog; none of them sends anything back to the unit.
  EXPECT_TRUE(Frames().empty());
}

TEST_F(AirframeDialogTest, TrimsFollowTheOutputDirectionAndStopAt124) {
  unitImage[ServoDirCH1] = -1;
  unitImage[ServoAdjustCH2] = 120;
  unitImage[TailPoint] = 3;
  OpenDialog();
  // With CH1 reversed (direction -1), "up" moves the trim from 0 down to -1.
  Button(1185)->click();  // CH1 up on a reversed output: down
  EXPECT_EQ(Value(ServoAdjustCH1), -1);
  EXPECT_EQ(Frames().size(), 1u);
  // From 120, the trim reaches 124 after four clicks and then stays there.
  for (int i = 0; i < 20; ++i) Button(1186)->click();
  EXPECT_EQ(dialog->Trim(2), 124);
  EXPECT_EQ(dialog->Bar(2)->Value(), 124);
  auto frames = Frames();
  // The clamp does not stop the sending: all 20 clicks each write a frame, and the last one
  // carries 124.
  ASSERT_EQ(frames.size(), 20u);  // each click sends, also at the end
  EXPECT_EQ(Byte(frames.back(), ServoAdjustCH2), 124);
  // CH4's down button steps TailPoint from 3 to 2 rather than a servo trim.
  Button(1023)->click();  // CH4 down: the tail point
  EXPECT_EQ(Value(TailPoint), 2);
  frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], TailPoint), 2);
}

TEST_F(AirframeDialogTest, DirectionsToggleFromNormalAndFromZero) {
  unitImage[YawDir] = 1;
  unitImage[ServoDirCH3] = 0;
  OpenDialog();
  EXPECT_EQ(Button(1114)->text(), "偏航(正)");
  EXPECT_EQ(Button(1020)->text(), "舵机3(反)");
  Button(1114)->click();
  EXPECT_EQ(Button(1114)->text(), "偏航(反)");
  Button(1114)->click();
  EXPECT_EQ(Button(1114)->text(), "偏航(正)");
  EXPECT_EQ(Value(YawDir), 1);
  Button(1020)->click();  // from 0 the first click gives normal
  EXPECT_EQ(Button(1020)->text(), "舵机3(正)");
  EXPECT_EQ(Value(ServoDirCH3), 1);
  const auto frames = Frames();
  // In order: yaw to reversed (-1), yaw back to normal (1), then servo 3 set to normal (1).
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(Byte(frames[0], YawDir), -1);
  EXPECT_EQ(Byte(frames[1], YawDir), 1);
  EXPECT_EQ(Byte(frames[2], ServoDirCH3), 1);
  EXPECT_FALSE(dialog->Form().Item(1177)->isVisible());
  EXPECT_FALSE(dialog->Form().Item(kIdAirframeCancel)->isVisible());
}

// The port persists across the four rounds. The check is started before the dialog opens, and its
// frames are drained, so the only frame left is the one closing sends.
TEST_F(AirframeDialogTest, EveryWayOfClosingEndsTheCheckOnce) {
  enum How { kExit, kEnter, kEscape, kCloseBox };
  for (How how : {kExit, kEnter, kEscape, kCloseBox}) {
    SCOPED_TRACE(how);
    if (!context->unit().PortOpen()) OpenPort();
    context->unit().StartPirouetteCheck();  // a check left running
    Frames();
    OpenDialog();
    if (how == kExit) Button(kIdAirframeExit)->click();
    if (how == kEnter) QTest::keyClick(dialog.get(), Qt::Key_Return);
    if (how == kEscape) QTest::keyClick(dialog.get(), Qt::Key_Escape);
    if (how == kCloseBox) dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    // Exit and Enter accept the dialog; Escape and the close box reject it.
    EXPECT_EQ(dialog->result(), how == kExit || how == kEnter ? QDialog::Accepted
                                                              : QDialog::Rejected);
    const auto frames = Frames();
    // Whichever way it closes, exactly one control frame goes out, with byte 5 at 0 to end the
    // check.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, kCmdControl);
    EXPECT_EQ(frames[0].bytes[5], 0);
    // A fresh dialog is needed for each round, and it must be gone before the next OpenDialog.
    dialog.reset();
  }
}

}  // namespace
}  // namespace velm::test
