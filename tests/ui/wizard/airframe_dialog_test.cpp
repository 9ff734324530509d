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

class AirframeDialog : public WizardFixture {
 protected:
  void OpenDialog() {
    if (!context->unit().port.IsOpen()) OpenPort();
    dialog = std::make_unique<AirframeDialog>(*context, nullptr);
    dialog->show();
    Pump(20);
  }
  QPushButton* Button(int id) const { return dialog->Form().ItemAs<QPushButton>(id); }
  QRadioButton* Radio(int id) const { return dialog->Form().ItemAs<QRadioButton>(id); }
  static int Byte(const SentFrame& f, ImageByte at) {
    return f.command == kCmdSettings ? static_cast<std::int8_t>(f.bytes[2 + at]) : -1000;
  }

  std::unique_ptr<AirframeDialog> dialog;
};

TEST_F(AirframeDialog, AHelicopterHasNoLayoutCheckedAndALayoutIsSentAtOnce) {
  context->unit().record.SwashPlateType = 2;
  OpenDialog();
  for (int id : {kIdPlusQuad, kIdXQuad, kIdAeroplane, kIdDeltaWing}) {
    EXPECT_FALSE(Radio(id)->isChecked()) << id;
  }
  EXPECT_EQ(dialog->LayoutIndex(), -1);
  Radio(kIdXQuad)->click();
  EXPECT_EQ(context->unit().record.SwashPlateType, 7);
  EXPECT_EQ(context->unit().image[SwashPlateType], 7);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], SwashPlateType), 7);
  EXPECT_EQ(context->router().NotifyWindow(), nullptr);  // it never takes the link
  SaveGrab(dialog->grab(), "airframe_dialog");
}

TEST_F(AirframeDialog, TrimsFollowTheOutputDirectionAndStopAt124) {
  context->unit().record.ServoDirCH1 = -1;
  context->unit().record.ServoAdjustCH2 = 120;
  context->unit().record.TailPoint = 3;
  OpenDialog();
  Button(1185)->click();  // CH1 up on a reversed output: down
  EXPECT_EQ(context->unit().record.ServoAdjustCH1, -1);
  EXPECT_EQ(Frames().size(), 1u);
  for (int i = 0; i < 20; ++i) Button(1186)->click();
  EXPECT_EQ(dialog->Trim(2), 124);
  EXPECT_EQ(dialog->Bar(2)->Value(), 124);
  auto frames = Frames();
  ASSERT_EQ(frames.size(), 20u);  // each click sends, also at the end
  EXPECT_EQ(Byte(frames.back(), ServoAdjustCH2), 124);
  Button(1023)->click();  // CH4 down: the tail point
  EXPECT_EQ(context->unit().image[TailPoint], 2);
  frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], TailPoint), 2);
}

TEST_F(AirframeDialog, DirectionsToggleFromNormalAndFromZero) {
  context->unit().record.YawDir = 1;
  context->unit().record.ServoDirCH3 = 0;
  OpenDialog();
  EXPECT_EQ(Button(1114)->text(), "偏航(正)");
  EXPECT_EQ(Button(1020)->text(), "舵机3(反)");
  Button(1114)->click();
  EXPECT_EQ(Button(1114)->text(), "偏航(反)");
  Button(1114)->click();
  EXPECT_EQ(Button(1114)->text(), "偏航(正)");
  EXPECT_EQ(context->unit().record.YawDir, 1);
  Button(1020)->click();  // from 0 the first click gives normal
  EXPECT_EQ(Button(1020)->text(), "舵机3(正)");
  EXPECT_EQ(context->unit().record.ServoDirCH3, 1);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(Byte(frames[0], YawDir), -1);
  EXPECT_EQ(Byte(frames[1], YawDir), 1);
  EXPECT_EQ(Byte(frames[2], ServoDirCH3), 1);
  EXPECT_FALSE(dialog->Form().Item(1177)->isVisible());
  EXPECT_FALSE(dialog->Form().Item(kIdAirframeCancel)->isVisible());
}

TEST_F(AirframeDialog, EveryWayOfClosingEndsTheCheckOnce) {
  enum How { kExit, kEnter, kEscape, kCloseBox };
  for (How how : {kExit, kEnter, kEscape, kCloseBox}) {
    SCOPED_TRACE(how);
    context->unit().link.ControlByte3 = kControlOptimizeStart;
    OpenDialog();
    if (how == kExit) Button(kIdAirframeExit)->click();
    if (how == kEnter) QTest::keyClick(dialog.get(), Qt::Key_Return);
    if (how == kEscape) QTest::keyClick(dialog.get(), Qt::Key_Escape);
    if (how == kCloseBox) dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), how == kExit || how == kEnter ? QDialog::Accepted
                                                              : QDialog::Rejected);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, kCmdControl);
    EXPECT_EQ(frames[0].bytes[5], 0);
    dialog.reset();
  }
}

}  // namespace
}  // namespace velm::test
