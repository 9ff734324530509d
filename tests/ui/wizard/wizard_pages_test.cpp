// The receiver, mounting and servo type pages: what they store, what they
// send and how they follow what the unit reports.
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "controls/png_button.h"
#include "link/frame_codec.h"
#include "support/unit_frames.h"
#include "support/widget_grab.h"
#include "wizard/mounting_page.h"
#include "wizard/receiver_page.h"
#include "wizard/servo_type_page.h"
#include "wizard/wizard_templates.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

class WizardPages : public WizardFixture {
 protected:
  ReceiverPage* Receiver() const { return dynamic_cast<ReceiverPage*>(wizard->Page(2)); }
  MountingPage* Mounting() const { return dynamic_cast<MountingPage*>(wizard->Page(4)); }
  ServoTypePage* ServoPage() const { return dynamic_cast<ServoTypePage*>(wizard->Page(5)); }
  QString Help(int line) const {
    return Receiver()->Form().ItemAs<QLabel>(ReceiverHelpIds()[static_cast<std::size_t>(line)])
        ->text();
  }
  // Chooses a row of the receiver list as the pilot does.
  void ChooseReceiver(int row) {
    QComboBox* list = Receiver()->List();
    list->setCurrentIndex(row);
    emit list->activated(row);
  }
  static int SettingsByte(const SentFrame& f, ImageByte at) {
    return f.command == kCmdSettings ? static_cast<std::int8_t>(f.bytes[2 + at]) : -1000;
  }
};

TEST_F(WizardPages, ReceiverCodesFiveAndSixTradePlacesWithTheirRows) {
  struct Case {
    int code;
    int row;
  };
  for (const Case& c : {Case{5, 6}, Case{6, 5}, Case{0, 0}, Case{8, 8}}) {
    unitImage[ReceiverType] = static_cast<std::int8_t>(c.code);
    Report();
    OpenWizard();
    EXPECT_EQ(Receiver()->List()->currentIndex(), c.row) << c.code;
    EXPECT_EQ(Receiver()->List()->currentText(),
              QString::fromUtf8(ReceiverRows()[static_cast<std::size_t>(c.row)]));
    wizard.reset();
  }
  EXPECT_EQ(ReceiverPage::CodeOfRow(5), 6);
  EXPECT_EQ(ReceiverPage::CodeOfRow(6), 5);
}

TEST_F(WizardPages, AChosenReceiverIsStoredSentAndExplained) {
  OpenPort();
  OpenWizard();
  Next();
  Frames();
  struct Case {
    int row;
    int code;
    const char* first;  // help line 1
    const char* ninth;  // help line 9
    unsigned picture;
  };
  const Case cases[] = {
      {5, 6, "DSM2 -1：发射机为DX 7等(可以使用VELM-S对频) ", "把VELM-S标配的双头数据线插入VELM-S的PIT/ELE/AUX", 260},
      {6, 5, "DSM2 -1：发射机为DX 7等(可以使用VELM-S对频) ", "把VELM-S标配的双头数据线插入VELM-S的PIT/ELE/AUX", 260},
      {1, 1, "◆进入发射机的FUNCTION菜单，定义发射机的各通道功能，依次为:", "◆把S-Bus转接线的短端插入接收机的S-Bus插口，", 261},
      {0, 0, "", "", 182},
      {8, 8, "DSM2 -1：发射机为DX 7等(可以使用VELM-S对频) ", "把VELM-S标配的双头数据线插入VELM-S的PIT/ELE/AUX", 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ChooseReceiver(c.row);
    EXPECT_EQ(context->unit().Settings().Value(ReceiverType), c.code);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(SettingsByte(frames[0], ReceiverType), c.code);
    EXPECT_EQ(Help(0), QString::fromUtf8(c.first));
    EXPECT_EQ(Help(8), QString::fromUtf8(c.ninth));
    EXPECT_EQ(Receiver()->ShownPicture(), c.picture);
  }
  // The S-BUS row's channels stand in a table of their own, in the place of
  // help lines 2 to 8, with its columns lined up.
  ChooseReceiver(1);
  QTableWidget* table = Receiver()->SbusTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  for (int line = 1; line <= 7; ++line) EXPECT_EQ(Help(line), "") << line;
  ASSERT_EQ(table->rowCount(), 7);
  ASSERT_EQ(table->columnCount(), 6);
  EXPECT_EQ(table->item(0, 2)->text(), "美国手");
  EXPECT_EQ(table->item(0, 4)->text(), "日本手");
  const char* const rows[6][6] = {
      {"1", "AILERON(副翼)", "J1", "T1", "J1", "T1"},
      {"2", "ELEVAROR(升降舵)", "J2", "T2", "J3", "T3"},
      {"3", "THROTTLE(油门)", "J3", "T3", "J2", "T2"},
      {"4", "RUDDER(方向舵)", "J4", "T4", "J4", "T4"},
      {"5", "GYRO(尾桨感度)", "--", "--", "--", "--"},
      {"6", "PITCH(总螺距)", "J3", "--", "J2", "--"},
  };
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(table->item(r + 1, c)->text(), QString::fromUtf8(rows[r][c])) << r << "," << c;
    }
  }
  // Between the first help line and the ninth, clear of the picture.
  const QRect area = table->geometry();
  EXPECT_GE(area.top(), Receiver()->Form().Item(ReceiverHelpIds()[1])->geometry().top());
  EXPECT_LE(area.bottom(), Receiver()->Form().Item(ReceiverHelpIds()[8])->geometry().top());
  EXPECT_LE(area.right(), 400);  // the wiring picture starts beyond
  SaveGrab(Receiver()->grab(), "wizard_receiver_sbus");
  EXPECT_EQ(Help(13), "");
  ChooseReceiver(0);
  EXPECT_FALSE(table->isVisible());
  for (int line = 0; line < 14; ++line) EXPECT_EQ(Help(line), "") << line;
}

TEST_F(WizardPages, TheReceiverHelpFollowsWhatTheUnitReports) {
  // The unit reports another receiver while the page is open: the row, the
  // picture and the wiring help all follow it.
  OpenPort();
  OpenWizard();
  Next();
  ASSERT_EQ(Receiver()->List()->currentIndex(), 0);
  unitImage[ReceiverType] = 1;
  Report();
  ASSERT_TRUE(WaitUntil([&] { return Receiver()->List()->currentIndex() == 1; }));
  EXPECT_EQ(Help(0), QString::fromUtf8("◆进入发射机的FUNCTION菜单，定义发射机的各通道功能，依次为:"));
  EXPECT_EQ(Receiver()->ShownPicture(), 261u);
}

TEST_F(WizardPages, MountingAsksThenStoresAndSends) {
  unitImage[FixMode] = 2;
  OpenPort();
  OpenWizard();
  EXPECT_EQ(Mounting()->SelectedButton(), 1067);
  for (int again = 0; again < 2; ++again) {  // the chosen one asks and sends again
    Mounting()->Button(1068)->click();
    ASSERT_EQ(messages->messages.size(), static_cast<std::size_t>(again + 1));
    EXPECT_EQ(messages->messages.back().text, "请确认使用安装方式三！");
    EXPECT_EQ(messages->messages.back().icon, MessageService::Icon::kWarning);
    EXPECT_EQ(Mounting()->SelectedButton(), 1068);
    EXPECT_EQ(context->unit().Settings().Value(FixMode), 3);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(SettingsByte(frames[0], FixMode), 3);
  }
}

TEST_F(WizardPages, ServoTypeButtonsRunThroughTheirValues) {
  OpenPort();
  OpenWizard();
  const int ids[] = {1130, 1131, 1132, 1009, 1133, 1134};
  for (int value = 0; value < 6; ++value) {
    ServoPage()->Button(ids[value])->click();
    EXPECT_EQ(ServoPage()->SelectedButton(), ids[value]);
    EXPECT_EQ(context->unit().Settings().Value(ServoType), value);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u) << value;
    EXPECT_EQ(SettingsByte(frames[0], ServoType), value);
  }
  EXPECT_TRUE(messages->messages.empty());  // no box on this page
}

TEST_F(WizardPages, ValuesOutsideTheSetLeaveTheButtonsAlone) {
  unitImage[ServoType] = 7;
  unitImage[FixMode] = 0;
  Report();
  OpenWizard();
  EXPECT_EQ(ServoPage()->SelectedButton(), 0);
  EXPECT_EQ(Mounting()->SelectedButton(), 0);
  unitImage[ServoType] = 2;
  Report();
  ServoPage()->RefreshNow();
  EXPECT_EQ(ServoPage()->SelectedButton(), 1132);
  unitImage[ServoType] = 9;  // a value of no button: the last one stays
  Report();
  ServoPage()->RefreshNow();
  EXPECT_EQ(ServoPage()->SelectedButton(), 1132);
}

TEST_F(WizardPages, TheUnitsSettingsShowOnEveryPageWhileAnotherIsInFront) {
  unitImage[ServoType] = 0;
  OpenPort();
  OpenWizard();
  EXPECT_EQ(ServoPage()->SelectedButton(), 1130);
  EXPECT_EQ(Receiver()->List()->currentIndex(), 0);
  // Page 1 is in front; the unit reports other settings (another program
  // changed them, or the unit answers a frame sent elsewhere). Nothing
  // polls: the hidden pages show them because the report was told to them.
  Bytes data(kImageSize, 0);
  data[ServoType] = 4;
  data[FixMode] = 2;
  data[ReceiverType] = 1;  // S-BUS
  pty.Write(UnitFrame(10, kCmdSettings, 0, data, true));
  EXPECT_TRUE(WaitUntil([&] { return ServoPage()->SelectedButton() == 1133; }, kWaitMs));
  EXPECT_TRUE(WaitUntil([&] { return Mounting()->SelectedButton() == 1067; }, kWaitMs));
  EXPECT_TRUE(WaitUntil([&] { return Receiver()->List()->currentIndex() == 1; }, kWaitMs));
  EXPECT_EQ(context->unit().Settings().Value(ServoType), 4);
  EXPECT_EQ(Receiver()->ShownPicture(), 261u);  // the wiring of the kind it now shows
  data[ServoType] = 5;
  pty.Write(UnitFrame(10, kCmdSettings, 0, data, true));
  EXPECT_TRUE(WaitUntil([&] { return ServoPage()->SelectedButton() == 1134; }, kWaitMs));
  EXPECT_TRUE(Frames().empty());  // following the unit sends nothing back
}

}  // namespace
}  // namespace velm::test
