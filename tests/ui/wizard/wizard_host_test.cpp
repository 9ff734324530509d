// The wizard's host: its pages and tabs, the buttons, the link mode as the
// pilot steps through, and how it closes; frames read at the far end of a
// pseudo-terminal.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "controls/png_button.h"
#include "link/frame_codec.h"
#include "support/widget_grab.h"
#include "wizard/receiver_page.h"
#include "wizard/wizard_page.h"
#include "wizard/wizard_tabs.h"
#include "wizard/wizard_templates.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

class WizardHost : public WizardFixture {
 protected:
  QPushButton* Button(int id) const { return wizard->Form().ItemAs<QPushButton>(id); }
  int ShownPage() const {
    int shown = 0;
    for (int n = 1; n <= wizard->PageCount(); ++n) {
      if (wizard->Page(n)->isVisible()) shown = shown ? -1 : n;
    }
    return shown;
  }
};

TEST_F(WizardHost, OpensOnTheFirstOfThirteenPagesInTheirOrder) {
  OpenPort();
  OpenWizard();
  EXPECT_EQ(wizard->windowTitle(), "调机界面");
  ASSERT_EQ(wizard->PageCount(), 13);
  WizardTabs* tabs = wizard->Tabs();
  ASSERT_EQ(tabs->GetItemCount(), 13);
  for (int n = 1; n <= 13; ++n) {
    const WizardPageSpec& spec = WizardPages()[static_cast<std::size_t>(n - 1)];
    EXPECT_STREQ(wizard->Page(n)->ClassName(), spec.className) << n;
    EXPECT_EQ(wizard->Page(n)->TemplateId(), spec.templateId) << n;
    EXPECT_EQ(tabs->ItemText(n - 1), QString::fromUtf8(spec.tab)) << n;
    // Every page lies in the tab control's display area, below the tabs.
    const QRect page = wizard->Page(n)->geometry();
    EXPECT_TRUE(tabs->geometry().contains(page)) << n;
    EXPECT_GT(page.top(), tabs->geometry().top() + tabs->ItemRect(0).bottom()) << n;
  }
  EXPECT_EQ(tabs->ItemText(10), "尾桨设置");
  EXPECT_STREQ(wizard->Page(11)->ClassName(), "TailPage");
  EXPECT_EQ(tabs->ItemText(11), "修正方向");
  EXPECT_STREQ(wizard->Page(12)->ClassName(), "CorrectionPage");

  EXPECT_EQ(ShownPage(), 1);
  EXPECT_EQ(wizard->CurrentPage(), 1);
  EXPECT_EQ(tabs->GetCurSel(), 0);
  EXPECT_FALSE(Button(kIdWizardPrevious)->isEnabled());
  EXPECT_TRUE(Button(kIdWizardNext)->isEnabled());
  EXPECT_TRUE(Button(kIdWizardFinish)->isEnabled());
  EXPECT_TRUE(Button(kIdWizardCancel)->isEnabled());
  EXPECT_TRUE(Frames().empty());  // opening changes no link mode
  EXPECT_FALSE(wizard->LinkLine()->isVisible());
}

TEST_F(WizardHost, WithoutALinkItWorksAndSaysSo) {
  OpenWizard();
  EXPECT_TRUE(wizard->LinkLine()->isVisible());
  EXPECT_EQ(wizard->LinkLine()->text(), "VELM尚未连接！更改不会发送到陀螺仪。");
  EXPECT_EQ(wizard->LinkLine()->accessibleName(), wizard->LinkLine()->text());
  // It lies between the buttons at the bottom, clear of them and of the tabs.
  for (int id : {kIdWizardPrevious, kIdWizardNext}) {
    EXPECT_FALSE(wizard->LinkLine()->geometry().intersects(Button(id)->geometry())) << id;
  }
  EXPECT_FALSE(wizard->LinkLine()->geometry().intersects(wizard->Tabs()->geometry()));
  Next();
  Next();
  EXPECT_EQ(wizard->CurrentPage(), 3);
  SaveGrab(wizard->grab(), "wizard_without_link");
}

TEST_F(WizardHost, SteppingSetsTheLinkModeAroundTheSignalMonitor) {
  OpenPort();
  OpenWizard();
  // Each step with the frames it sends: a query with mode 40 entering page
  // 3, a query with mode 0 entering page 2 or 4, nothing otherwise.
  struct Step {
    bool next;
    int page;
    int mode;  // -1: no frame
  };
  const Step steps[] = {
      {true, 2, 0},  {true, 3, 40},  {true, 4, 0},   {true, 5, -1}, {true, 6, -1},
      {false, 5, -1}, {false, 4, 0}, {false, 3, 40}, {false, 2, 0}, {false, 1, -1},
  };
  for (const Step& s : steps) {
    s.next ? Next() : Previous();
    SCOPED_TRACE(s.page);
    EXPECT_EQ(ShownPage(), s.page);
    EXPECT_EQ(wizard->Tabs()->GetCurSel(), s.page - 1);
    const auto frames = Frames();
    if (s.mode < 0) {
      EXPECT_TRUE(frames.empty());
    } else {
      ASSERT_EQ(frames.size(), 1u);
      EXPECT_EQ(frames[0].command, kCmdQuery);
      EXPECT_EQ(frames[0].mode, s.mode);
    }
  }
  EXPECT_EQ(context->unit().Link().LinkMode, 0);
}

TEST_F(WizardHost, NextStopsAtTheLastPageAndPreviousAtTheFirst) {
  OpenWizard();
  for (int n = 2; n <= 13; ++n) Next();
  EXPECT_EQ(ShownPage(), 13);
  EXPECT_FALSE(Button(kIdWizardNext)->isEnabled());
  EXPECT_TRUE(Button(kIdWizardPrevious)->isEnabled());
  EXPECT_TRUE(Button(kIdWizardFinish)->isEnabled());
  EXPECT_TRUE(Button(kIdWizardCancel)->isEnabled());
  Previous();
  EXPECT_EQ(ShownPage(), 12);
  EXPECT_TRUE(Button(kIdWizardNext)->isEnabled());
  for (int n = 11; n >= 1; --n) Previous();
  EXPECT_EQ(ShownPage(), 1);
  EXPECT_FALSE(Button(kIdWizardPrevious)->isEnabled());
}

TEST_F(WizardHost, TabClicksAndEnterChangeNothing) {
  OpenPort();
  OpenWizard();
  QTabBar* bar = wizard->Tabs()->Bar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(4).center());
  EXPECT_EQ(wizard->Tabs()->GetCurSel(), 0);
  EXPECT_EQ(ShownPage(), 1);
  Next();
  Frames();
  // Enter, wherever the focus is, neither closes nor moves the wizard.
  Button(kIdWizardNext)->setFocus();
  QTest::keyClick(wizard.get(), Qt::Key_Return);
  QTest::keyClick(Button(kIdWizardNext), Qt::Key_Enter);
  Pump(20);
  EXPECT_TRUE(wizard->isVisible());
  EXPECT_EQ(ShownPage(), 2);
  EXPECT_TRUE(Frames().empty());
}

TEST_F(WizardHost, CancelEscapeAndTheCloseBoxEndTheCheckAndQuietTheUnit) {
  enum How { kButton, kEscape, kCloseBox };
  for (How how : {kButton, kEscape, kCloseBox}) {
    SCOPED_TRACE(how);
    if (!context->unit().PortOpen()) OpenPort();
    OpenWizard();
    Next();
    Next();  // on the signal monitor: the unit streams
    context->unit().StartPirouetteCheck();  // a check left running
    Frames();
    if (how == kButton) Button(kIdWizardCancel)->click();
    if (how == kEscape) QTest::keyClick(wizard.get(), Qt::Key_Escape);
    if (how == kCloseBox) wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, kCmdControl);
    EXPECT_EQ(frames[0].bytes[5], 0);  // control byte 3: the check ends
    EXPECT_EQ(frames[1].command, kCmdQuery);
    EXPECT_EQ(frames[1].mode, 0);
    EXPECT_TRUE(messages->messages.empty());
    wizard.reset();
  }
}

TEST_F(WizardHost, FinishSaysSoThenEndsTheCheckAndQuietsTheUnit) {
  OpenPort();
  OpenWizard();
  wizard->Form().ItemAs<QPushButton>(kIdWizardFinish)->click();
  EXPECT_EQ(Messages(), std::vector<QString>{"调机向导完成！"});
  EXPECT_EQ(messages->messages[0].icon, MessageService::Icon::kInformation);
  EXPECT_EQ(wizard->result(), QDialog::Accepted);
  EXPECT_FALSE(wizard->isVisible());
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].command, kCmdControl);
  EXPECT_EQ(frames[0].bytes[5], 0);
  EXPECT_EQ(frames[1].command, kCmdQuery);
  EXPECT_EQ(frames[1].mode, 0);
}

TEST_F(WizardHost, EveryPageAsItLooks) {
  // Saved for looking at when VELM_UI_GRABS names a folder.
  unitImage[ServoType] = 2;
  unitImage[FixMode] = 1;
  Report();
  OpenWizard();
  for (int n = 1; n <= 13; ++n) {
    SaveGrab(wizard->grab(), QStringLiteral("wizard_page_%1").arg(n, 2, 10, QLatin1Char('0')));
    if (n == 2) {
      // The receiver page with the help of the other two kinds.
      auto* receiver = dynamic_cast<ReceiverPage*>(wizard->Page(2));
      for (int row : {1, 6}) {
        receiver->List()->setCurrentIndex(row);
        emit receiver->List()->activated(row);
        SaveGrab(wizard->grab(), QStringLiteral("wizard_page_02_row%1").arg(row));
      }
    }
    if (n < 13) Next();
  }
  EXPECT_EQ(ShownPage(), 13);
}

}  // namespace
}  // namespace velm::test
