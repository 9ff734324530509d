// Where a value stands: each advanced box says its range before a value is
// refused, a refusal names its box and puts the pilot there, the trims show
// their numbers, the pirouette check counts its seconds; and messages carry
// the icon of what they say.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "controls/channel_bar.h"
#include "controls/framework/main_window.h"
#include "controls/info_tip.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/advanced_template.h"
#include "dialogs/airframe_dialog.h"
#include "dialogs/airframe_template.h"
#include "help/gallery_windows.h"
#include "help/window_texts.h"
#include "models/advanced_model.h"
#include "panel/error_texts.h"
#include "support/recording_message_service.h"
#include "wizard/pirouette_page.h"
#include "wizard/servo_trim_page.h"
#include "wizard/setup_wizard.h"
#include "wizard/wizard_templates.h"

namespace velm::test {
namespace {

using Icon = MessageService::Icon;

// Each test gets its own GalleryWindows, so messages and windows from one test never reach
// another.
class ValueHelp : public ::testing::Test {
 protected:
  RecordingMessageService& Messages() {
    // The cast is unchecked: it relies on the gallery's context supplying a
    // RecordingMessageService.
    return static_cast<RecordingMessageService&>(gallery.Context().messages());
  }
  GalleryWindows gallery;
};

TEST_F(ValueHelp, EveryAdvancedBoxSaysItsRangeInItsTipAndToScreenReaders) {
  AdvancedDialog dialog(gallery.Context(), nullptr);
  int ranged = 0;
  // Walks every advanced box; boxes without a range must keep the range text out of their tip.
  for (const AdvancedEdit& e : AdvancedEdits()) {
    auto* edit = dialog.Form().ItemAs<QLineEdit>(e.editId);
    ASSERT_NE(edit, nullptr);
    const AdvancedField* f = FindAdvancedField(e.byte);
    ASSERT_NE(f, nullptr);
    // With Minimum() 10 and Maximum() 125 this reads "范围：10 到 125", the value checked for box 1136
    // below.
    const QString range = QStringLiteral("范围：%1 到 %2").arg(f->Minimum()).arg(f->Maximum());
    SCOPED_TRACE(edit->accessibleName().toStdString());
    if (!f->ranged) {
      EXPECT_FALSE(dialog.Tips()->ToolText(edit).contains(QStringLiteral("范围")));
      // The continue also keeps unranged fields out of the count.
      continue;
    }
    ++ranged;
    EXPECT_EQ(edit->accessibleDescription(), range);
    // Under what the tip explains, when it explains something.
    EXPECT_TRUE(dialog.Tips()->ToolText(edit).endsWith(range))
        << dialog.Tips()->ToolText(edit).toStdString();
  }
  // Pins the number of ranged fields, so giving a range to a field or taking one away fails here.
  EXPECT_EQ(ranged, 28);
  // The gains' tips keep their explanation above the range.
  auto* rollP = dialog.Form().ItemAs<QLineEdit>(1136);
  // startsWith here and endsWith above together require the explanation first and the range
  // appended last.
  EXPECT_TRUE(
      dialog.Tips()->ToolText(rollP).startsWith(QStringLiteral("相当于滚转的角速率反馈系数")));
  EXPECT_EQ(rollP->accessibleDescription(), QStringLiteral("范围：10 到 125"));
}

TEST_F(ValueHelp, ARefusedValueNamesItsBoxAndPutsThePilotThere) {
  struct Case {
    int editId;
    const char* typed;
    const char* says;
  } cases[] = {
      {1136, "200", "滚转感度P：请填入一个在10和125之间的整数。"},
      {1156, "-1", "尾旋翼传感器死区：请填入一个在0和125之间的整数。"},
      {1215, "abc", "定速感度P：请键入一个整数。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A fresh dialog per case, so focus or selection left by the previous refusal cannot satisfy
    // this one.
    AdvancedDialog dialog(gallery.Context(), nullptr);
    dialog.show();
    dialog.activateWindow();
    // Focus is only reported inside the active window; without this wait the hasFocus check below
    // could fail for reasons unrelated to the refusal.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* edit = dialog.Form().ItemAs<QLineEdit>(c.editId);
    edit->setText(QString::fromUtf8(c.typed));
    // Cleared just before OK, so only messages raised by this click are counted.
    Messages().messages.clear();
    dialog.Form().ItemAs<QPushButton>(kIdAdvancedOk)->click();
    // One refused value gives exactly one warning; the dialog stays open, the box gets focus and
    // its whole text is selected, so typing replaces the bad value.
    ASSERT_EQ(Messages().messages.size(), 1u);
    EXPECT_EQ(Messages().messages[0].text, QString::fromUtf8(c.says));
    EXPECT_EQ(Messages().messages[0].icon, Icon::kWarning);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.typed));
  }
}

TEST_F(ValueHelp, TheTrimsShowTheirNumbersBesideTheirBars) {
  SetupWizard wizard(gallery.Context(), nullptr);
  wizard.ShowPage(8);
  auto* page = dynamic_cast<ServoTrimPage*>(wizard.Page(8));
  ASSERT_NE(page, nullptr);
  // Channels 1 to 3 on wizard page 8; each value label must sit to the left of its bar, vertically
  // within half a bar's height and horizontally within 12 px.
  for (int c = 1; c <= 3; ++c) {
    ASSERT_NE(page->Value(c), nullptr);
    EXPECT_EQ(page->Value(c)->text(), QString::number(page->Trim(c)));
    // Beside its bar, where the eye is.
    const QRect bar = page->Bar(c)->geometry();
    const QRect value = page->Value(c)->geometry();
    EXPECT_LT(std::abs(value.center().y() - bar.center().y()), bar.height() / 2);
    EXPECT_LT(std::abs(value.right() - bar.left()), 12);
  }
  const int before = page->Trim(2);
  // Three steps up and one down net +2: a trim of 5 becomes 7 in the label text, the bar and the
  // accessible name alike.
  for (int i = 0; i < 3; ++i) page->Form().ItemAs<QPushButton>(kIdTrimUpCh2)->click();
  page->Form().ItemAs<QPushButton>(kIdTrimDownCh2)->click();
  EXPECT_EQ(page->Trim(2), before + 2);
  EXPECT_EQ(page->Value(2)->text(), QString::number(before + 2));
  EXPECT_EQ(page->Bar(2)->Value(), before + 2);
  EXPECT_EQ(page->Value(2)->accessibleName(), QStringLiteral("舵机微调 CH2 %1").arg(before + 2));

  AirframeDialog airframe(gallery.Context(), nullptr);
  for (int c = 1; c <= 4; ++c) {
    ASSERT_NE(airframe.Value(c), nullptr);
    EXPECT_EQ(airframe.Value(c)->text(), QString::number(airframe.Trim(c)));
    const QRect bar = airframe.Bar(c)->geometry();
    // On the airframe dialog the number sits to the right of its bar instead: its left edge is
    // within 12 px of the bar's right.
    EXPECT_LT(std::abs(airframe.Value(c)->geometry().left() - bar.right()), 12);
  }
  const int outputFour = airframe.Trim(4);
  // One step down on output 4 must show outputFour - 1 in both the text and the accessible name.
  airframe.Form().ItemAs<QPushButton>(kIdTrimDown4)->click();
  EXPECT_EQ(airframe.Value(4)->text(), QString::number(outputFour - 1));
  EXPECT_EQ(airframe.Value(4)->accessibleName(),
            QStringLiteral("舵机微调 CH4 %1").arg(outputFour - 1));
  airframe.show();
  SaveGrabFor(&airframe, QStringLiteral("zh_airframe_trims"));
}

TEST_F(ValueHelp, ThePirouetteCheckCountsItsSecondsDown) {
  SetupWizard wizard(gallery.Context(), nullptr);
  wizard.ShowPage(13);
  wizard.show();
  auto* page = dynamic_cast<PirouettePage*>(wizard.Page(13));
  ASSERT_NE(page, nullptr);
  QLabel* countdown = page->Countdown();
  ASSERT_NE(countdown, nullptr);
  // The countdown is hidden until a check starts, begins at 40 seconds, and keeps its accessible
  // name equal to its text.
  EXPECT_TRUE(countdown->isHidden());
  auto* check = page->Form().ItemAs<QPushButton>(kIdPirouetteCheck);
  check->click();
  EXPECT_TRUE(countdown->isVisible());
  EXPECT_EQ(countdown->text(), QStringLiteral("还剩 40 秒"));
  EXPECT_EQ(countdown->accessibleName(), countdown->text());
  // The next second shows by itself.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return countdown->text() == QStringLiteral("还剩 39 秒"); }, 20000));
  SaveGrabFor(&wizard, QStringLiteral("zh_pirouette_countdown"));
  // A second click stops the check: the countdown hides and Check() reports kOff.
  check->click();
  EXPECT_TRUE(countdown->isHidden());
  EXPECT_EQ(page->Check(), PirouetteCheck::kOff);
}

TEST_F(ValueHelp, MessagesCarryTheIconOfWhatTheySay) {
  // The end of an upgrade, by how it ended.
  EXPECT_EQ(UpgradeIcon(UpgradeResult::kComplete), Icon::kInformation);
  // Endings whose outcome is uncertain get a warning, while outright failures, including a cancel,
  // get an error.
  for (UpgradeResult unsure : {UpgradeResult::kNoFile, UpgradeResult::kInterrupted,
                               UpgradeResult::kEndUnconfirmed}) {
    EXPECT_EQ(UpgradeIcon(unsure), Icon::kWarning);
  }
  for (UpgradeResult failed :
       {UpgradeResult::kNoLoader, UpgradeResult::kHandshakeFailed, UpgradeResult::kBlockUnanswered,
        UpgradeResult::kBlockRefused, UpgradeResult::kCancelled, UpgradeResult::kEndRefused,
        UpgradeResult::kLineLost}) {
    EXPECT_EQ(UpgradeIcon(failed), Icon::kError);
  }
  // The wizard done: information.
  {
    SetupWizard wizard(gallery.Context(), nullptr);
    wizard.ShowPage(13);
    Messages().messages.clear();
    // Finishing from page 13 must raise exactly one message, with the information icon.
    wizard.Form().ItemAs<QPushButton>(kIdWizardFinish)->click();
    ASSERT_EQ(Messages().messages.size(), 1u);
    EXPECT_EQ(Messages().messages[0].icon, Icon::kInformation);
  }
  // A settings file that cannot be read: an error.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::unique_ptr<QWidget> window = gallery.Make(QStringLiteral("main_window"));
  auto* frame = dynamic_cast<MainWindow*>(window.get());
  ASSERT_NE(frame, nullptr);
  Messages().messages.clear();
  // The temporary folder is new and missing.ini is never created, so opening it must fail with an
  // error that names the missing file.
  Messages().fileAnswers.push_back(dir.filePath(QStringLiteral("missing.ini")));
  frame->OnCommand(kCmdOpenSettings);
  ASSERT_EQ(Messages().messages.size(), 1u);
  EXPECT_EQ(Messages().messages[0].icon, Icon::kError);
  EXPECT_TRUE(Messages().messages[0].text.contains(QStringLiteral("找不到配置文件")));
  // A value out of range is the pilot's to mend: a warning.
  Messages().messages.clear();
  AdvancedDialog dialog(gallery.Context(), nullptr);
  // "1" is below the 10 to 125 range of box 1136; calling accept() directly must still refuse the
  // value with a warning.
  dialog.Form().ItemAs<QLineEdit>(1136)->setText(QStringLiteral("1"));
  dialog.accept();
  ASSERT_EQ(Messages().messages.size(), 1u);
  EXPECT_EQ(Messages().messages[0].icon, Icon::kWarning);
}

}  // namespace
}  // namespace velm::test
