// The later pages of the wizard: swash type, servo directions and trims,
// swash limits, collective, tail, correction directions and the pirouette
// check; frames read at the far end of a pseudo-terminal.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "controls/channel_bar.h"
#include "controls/png_button.h"
#include "controls/track_bar_release.h"
#include "link/frame_codec.h"
#include "support/widget_grab.h"
#include "wizard/collective_page.h"
#include "wizard/correction_page.h"
#include "wizard/pirouette_page.h"
#include "wizard/servo_direction_page.h"
#include "wizard/servo_trim_page.h"
#include "wizard/swash_limit_page.h"
#include "wizard/swash_type_page.h"
#include "wizard/tail_page.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

class LaterPages : public WizardFixture {
 protected:
  void Open() {
    OpenPort();
    OpenWizard();
  }
  template <class Page>
  Page* P(int n) const {
    return dynamic_cast<Page*>(wizard->Page(n));
  }
  QPushButton* Button(int page, int id) const {
    return wizard->Page(page)->Form().ItemAs<QPushButton>(id);
  }
  int Value(ImageByte at) const { return context->unit().Settings().Value(at); }
  static int Byte(const SentFrame& f, ImageByte at) {
    return f.command == kCmdSettings ? static_cast<std::int8_t>(f.bytes[2 + at]) : -1000;
  }
  // Goes to page n, dropping the frames the steps send.
  void GoTo(int n) {
    while (wizard->CurrentPage() < n) Next();
    Frames(50);
  }
  // Types `text` into the box and presses Enter once.
  void TypeAndEnter(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
};

TEST_F(LaterPages, SwashButtonsStoreTheirTypesWithTwoIdsOutOfOrder) {
  Open();
  struct Case {
    int id;
    int type;
  };
  for (const Case& c : {Case{1079, 4}, Case{1078, 5}, Case{1075, 1}, Case{1076, 2}}) {
    P<SwashTypePage>(6)->Button(c.id)->click();
    EXPECT_EQ(Value(SwashPlateType), c.type) << c.id;
    EXPECT_EQ(P<SwashTypePage>(6)->SelectedButton(), c.id);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Byte(frames[0], SwashPlateType), c.type);
  }
}

TEST_F(LaterPages, AnAirframeLayoutShowsNoSwashButtonAndTheMixedPlate) {
  unitImage[SwashPlateType] = 7;
  Report();
  OpenWizard();
  EXPECT_EQ(P<SwashTypePage>(6)->SelectedButton(), 0);
  P<SwashTypePage>(6)->RefreshNow();  // a refresh leaves them so
  EXPECT_EQ(P<SwashTypePage>(6)->SelectedButton(), 0);
  GoTo(7);
  P<ServoDirectionPage>(7)->grab();
  EXPECT_EQ(P<ServoDirectionPage>(7)->SwashPicture(), 198u);
  EXPECT_EQ(P<ServoDirectionPage>(7)->Form().ItemAs<QLabel>(1035)->text(), "斜盘类型：机械混合模式");
}

TEST_F(LaterPages, AnAirframeChosenInTheDialogClearsTheSwashButtons) {
  unitImage[SwashPlateType] = 2;
  Open();
  GoTo(6);
  EXPECT_EQ(P<SwashTypePage>(6)->SelectedButton(), 1076);
  bool opened = false;
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = true;
    dialog->findChild<QRadioButton*>(QStringLiteral("ctl1074"))->click();  // X quad
    dialog->close();
  });
  P<SwashTypePage>(6)->Button(1170)->click();  // modal until the timer closes it
  EXPECT_TRUE(opened);
  EXPECT_EQ(Value(SwashPlateType), 7);
  EXPECT_EQ(P<SwashTypePage>(6)->SelectedButton(), 0);
  P<SwashTypePage>(6)->RefreshNow();
  EXPECT_EQ(P<SwashTypePage>(6)->SelectedButton(), 0);  // and a refresh leaves them so
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);  // the layout, then the end of the check
  EXPECT_EQ(Byte(frames[0], SwashPlateType), 7);
  EXPECT_EQ(frames[1].command, kCmdControl);
}

TEST_F(LaterPages, TheServoDirectionPageFollowsTheSwashTypeChosenBefore) {
  Open();
  GoTo(6);
  P<SwashTypePage>(6)->Button(1077)->click();  // 135CCPM
  Next();
  P<ServoDirectionPage>(7)->grab();
  EXPECT_EQ(P<ServoDirectionPage>(7)->SwashPicture(), 201u);
  EXPECT_EQ(P<ServoDirectionPage>(7)->Form().ItemAs<QLabel>(1035)->text(), "斜盘类型：135CCPM模式");
}

TEST_F(LaterPages, ServoDirectionsToggleAndAnyOtherValueReadsReversed) {
  unitImage[ServoDirCH1] = 0;
  unitImage[ServoDirCH2] = -1;
  Open();
  ServoDirectionPage* page = P<ServoDirectionPage>(7);
  EXPECT_EQ(page->Button(0)->text(), "CH1(反向)");
  EXPECT_EQ(page->Button(1)->text(), "CH2(反向)");
  EXPECT_EQ(page->Button(2)->text(), "CH3(正向)");
  struct Step {
    std::size_t button;
    int value;
    const char* text;
  };
  const Step steps[] = {{1, 1, "CH2(正向)"}, {1, -1, "CH2(反向)"}, {0, 1, "CH1(正向)"}};
  for (const Step& s : steps) {
    page->Button(s.button)->click();
    EXPECT_EQ(page->Button(s.button)->text(), QString::fromUtf8(s.text));
    const ImageByte byte = s.button == 0 ? ServoDirCH1 : ServoDirCH2;
    EXPECT_EQ(Value(byte), s.value);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Byte(frames[0], byte), s.value);
  }
  EXPECT_EQ(Value(ServoDirCH2), -1);
}

TEST(ServoTrimMixing, SwashButtonsMixLikeThePlate) {
  const std::array<int, 3> zero = {0, 0, 0};
  const std::array<int, 3> normal = {1, 1, 1};
  struct Case {
    int button;
    int type;
    std::array<int, 3> servos;
    std::array<int, 3> dirs;
    std::array<int, 3> trims;
  };
  const Case cases[] = {
      {1097, 2, zero, normal, {5, 5, 5}},    // 120 CCPM collective large up
      {1094, 2, zero, normal, {-1, 1, 0}},   // aileron right
      {1103, 2, zero, normal, {0, 0, -1}},   // elevator down
      {1104, 2, zero, normal, {3, 3, -6}},   // elevator large down
      {1098, 2, zero, {-1, 1, 1}, {-1, 1, 1}},  // a reversed servo moves the other way
      {1103, 5, zero, normal, {0, 0, -1}},   // 90 CCPM: the elevator is CH3 alone
      {1094, 5, zero, normal, {-1, 1, 0}},
      {1096, 1, zero, {1, -1, 1}, {5, 0, 0}},   // mechanical: aileron moves CH1 only
      {1102, 1, zero, {1, -1, 1}, {0, 5, 0}},   // elevator CH2, by its direction
      {1100, 1, zero, normal, {0, 0, -5}},      // collective CH3
      {1097, 7, zero, normal, {0, 0, 5}},       // no swash plate: as mechanical
  };
  for (const Case& c : cases) {
    const auto move = ServoTrimPage::SwashMove(c.button);
    ASSERT_TRUE(move.has_value()) << c.button;
    EXPECT_EQ(ServoTrimModel::Mix(move->first, move->second, c.type, c.servos, c.dirs, {0, 0, 0}),
              c.trims)
        << c.button << " on type " << c.type;
  }
  EXPECT_FALSE(ServoTrimPage::SwashMove(1089).has_value());  // a channel button
}

TEST_F(LaterPages, ChannelTrimsFollowTheServoDirectionAndStopAt124) {
  unitImage[ServoDirCH1] = -1;
  unitImage[ServoDirCH3] = 0;
  unitImage[ServoAdjustCH2] = 124;
  Open();
  ServoTrimPage* page = P<ServoTrimPage>(8);
  struct Step {
    int button;
    int channel;
    int trim;
  };
  // CH1 up on a reversed servo lowers it; CH3 with direction 0 stays; CH2
  // at its end stays, and each still sends.
  const Step steps[] = {{1089, 1, -1}, {1091, 3, 0}, {1087, 2, 124}, {1088, 2, 123}};
  for (const Step& s : steps) {
    Button(8, s.button)->click();
    EXPECT_EQ(page->Trim(s.channel), s.trim) << s.button;
    EXPECT_EQ(page->Bar(s.channel)->Value(), s.trim);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u) << s.button;
    const ImageByte byte = s.channel == 1   ? ServoAdjustCH1
                           : s.channel == 2 ? ServoAdjustCH2
                                            : ServoAdjustCH3;
    EXPECT_EQ(Byte(frames[0], byte), s.trim);
  }
  Button(8, 1125)->click();  // clear
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(page->Bar(c)->Value(), 0);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], ServoAdjustCH1), 0);
  EXPECT_EQ(Value(ServoAdjustCH2), 0);
}

TEST_F(LaterPages, ADoubleClickOnATrimArrowStepsTwice) {
  Open();
  GoTo(8);
  QPushButton* up = Button(8, 1089);
  const QPoint at = up->rect().center();
  // Press, release, the double click's second press, release.
  QTest::mouseClick(up, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(up, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(up, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(P<ServoTrimPage>(8)->Trim(1), 2);
  EXPECT_EQ(Frames().size(), 2u);
}

TEST_F(LaterPages, SwashLimitsSendOnReleaseAndOnEnter) {
  unitImage[AileronLimit] = 20;
  Open();
  GoTo(9);
  SwashLimitPage* page = P<SwashLimitPage>(9);
  QSlider* aileron = page->Slider(0);
  EXPECT_EQ(TrackBarPosition(aileron), 125);  // 20 at the bottom
  // A drag to the top: the box follows, the unit hears of it on release.
  const QPoint from = HandleCentre(aileron);
  QTest::mousePress(aileron, Qt::LeftButton, Qt::NoModifier, from);
  for (int dy = 20; dy <= 300; dy += 20) QTest::mouseMove(aileron, from - QPoint(0, dy));
  EXPECT_EQ(page->Edit(0)->text(), "125");
  EXPECT_EQ(page->FieldValue(0), 125);
  EXPECT_EQ(Value(AileronLimit), 20);  // not asked for before the release
  EXPECT_TRUE(Frames(50).empty());
  QTest::mouseRelease(aileron, Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 300));
  EXPECT_EQ(Value(AileronLimit), 125);
  auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], AileronLimit), 125);

  // Typed below the range: the message, the track bar at its bottom, 20
  // sent (once for the key going down, once for it coming up).
  TypeAndEnter(page->Edit(0), "10");
  EXPECT_EQ(Messages().back(), "“请填入一个在20和125之间的整数。”");
  EXPECT_EQ(TrackBarPosition(aileron), 125);
  EXPECT_EQ(page->Edit(0)->text(), "20");
  EXPECT_EQ(Value(AileronLimit), 20);
  frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(Byte(frames[0], AileronLimit), 20);
}

TEST_F(LaterPages, TypingIsNeverOverwrittenByTheUnitsReports) {
  // The swash limits and the tail: a box being typed in keeps what the pilot
  // types while the unit reports other values for it, and a report that
  // comes while the range message waits for him does not change what is
  // sent.
  struct Case {
    const char* what;
    int page;
    std::size_t field;
    ImageByte byte;
    const char* typed;
    int sent;
  };
  const Case cases[] = {
      {"aileron limit", 9, 0, AileronLimit, "100", 100},
      {"aileron limit below", 9, 0, AileronLimit, "10", 20},
      {"elevator limit above", 9, 1, ElevatorLimit, "200", 125},
      {"tail limit A", 11, 1, TailLimitA, "102", 102},
      {"tail neutral below", 11, 0, TailPoint, "-130", -125},
  };
  unitImage[AileronLimit] = 80;
  unitImage[ElevatorLimit] = 80;
  unitImage[TailLimitA] = 70;
  Open();
  QApplication::setActiveWindow(wizard.get());
  messages->blockMs = 250;  // the range message waits as the real box does
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoTo(c.page);
    auto* page = dynamic_cast<SliderPage*>(wizard->Page(c.page));
    ASSERT_NE(page, nullptr);
    QLineEdit* edit = page->Edit(c.field);
    edit->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return edit->hasFocus(); }, kWaitMs));
    edit->selectAll();
    std::int8_t reported = 30;
    for (QChar ch : QString::fromUtf8(c.typed)) {
      QTest::keyClicks(edit, QString(ch));
      // The unit reports another value for this very box between two keys.
      unitImage[c.byte] = reported++;
      Report();
      page->RefreshNow();
    }
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
    Frames(50);
    // Out of range, the message box waits for the pilot; the unit reports
    // meanwhile.
    const bool refused = QString::fromUtf8(c.typed).toInt() != c.sent;
    bool reportedMeanwhile = false;
    if (refused) {
      QTimer::singleShot(100, [&] {
        unitImage[c.byte] = 45;
        Report();
        reportedMeanwhile = true;
      });
    }
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(reportedMeanwhile, refused);
    const auto frames = Frames();
    ASSERT_FALSE(frames.empty());
    for (const SentFrame& f : frames) EXPECT_EQ(Byte(f, c.byte), c.sent);
    EXPECT_EQ(Value(c.byte), c.sent);
    // Confirmed, the value stays: a refresh shows what the unit was sent,
    // not the report that came before it.
    edit->clearFocus();
    page->RefreshNow();
    EXPECT_EQ(edit->text(), QString::number(c.sent));
    EXPECT_EQ(page->FieldValue(c.field), c.sent);
    unitImage[c.byte] = static_cast<std::int8_t>(c.sent);  // the unit takes it
  }
}

TEST_F(LaterPages, EnterCommitsOnItsOwnPressAndReleaseOnly) {
  // The release of an Enter whose press went elsewhere (the one that closed
  // a message box) commits nothing; a press and its release commit once
  // each.
  struct Case {
    const char* what;
    bool press;
    bool release;
    std::size_t frames;
  };
  const Case cases[] = {
      {"press and release", true, true, 2},
      {"release alone", false, true, 0},
      {"press alone", true, false, 1},
  };
  Open();
  GoTo(9);
  QLineEdit* edit = P<SwashLimitPage>(9)->Edit(1);
  int typed = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit->setFocus();
    edit->setText(QString::number(++typed));
    if (c.press) QTest::keyPress(edit, Qt::Key_Return);
    if (c.release) QTest::keyRelease(edit, Qt::Key_Return);
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), c.frames);
    for (const SentFrame& f : frames) EXPECT_EQ(Byte(f, ElevatorLimit), typed);
    // Leaving the box forgets a press whose release never came.
    P<SwashLimitPage>(9)->Edit(0)->setFocus();
  }
}

TEST_F(LaterPages, AReportWhileARangeMessageWaitsShowsOnceItIsClosed) {
  // The aileron box's range message waits for the pilot; meanwhile the
  // unit reports another elevator limit, which shows once he closes it.
  unitImage[AileronLimit] = 80;
  unitImage[ElevatorLimit] = 50;
  Open();
  QApplication::setActiveWindow(wizard.get());
  GoTo(9);
  messages->blockMs = 250;
  QTimer::singleShot(100, [&] {
    unitImage[ElevatorLimit] = 77;
    Report();
  });
  TypeAndEnter(P<SwashLimitPage>(9)->Edit(0), "10");
  ASSERT_TRUE(WaitUntil([&] { return P<SwashLimitPage>(9)->Edit(1)->text() == "77"; }));
  EXPECT_EQ(P<SwashLimitPage>(9)->FieldValue(1), 77);
}

TEST_F(LaterPages, AnEnterPressIsForgottenWhenTheFocusLeavesTheBox) {
  // Pressed in the box, released after the focus went elsewhere and came
  // back: one commit, not two.
  Open();
  GoTo(9);
  QLineEdit* edit = P<SwashLimitPage>(9)->Edit(1);
  edit->setFocus();
  edit->setText("61");
  QTest::keyPress(edit, Qt::Key_Return);
  P<SwashLimitPage>(9)->Edit(0)->setFocus();
  edit->setFocus();
  QTest::keyRelease(edit, Qt::Key_Return);
  EXPECT_EQ(Frames().size(), 1u);
}

TEST_F(LaterPages, AKeyedMoveIsSentOnceItRests) {
  unitImage[ElevatorLimit] = 50;
  Open();
  GoTo(9);
  QSlider* elevator = P<SwashLimitPage>(9)->Slider(1);
  elevator->setFocus();
  QTest::keyClick(elevator, Qt::Key_Up);
  QTest::keyClick(elevator, Qt::Key_Up);
  EXPECT_EQ(P<SwashLimitPage>(9)->Edit(1)->text(), "52");
  Pump(TrackBarRelease::kSettleMs + 100);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], ElevatorLimit), 52);
}

TEST_F(LaterPages, TheCollectiveCoefficientTakesItsSign) {
  Open();
  GoTo(10);
  CollectivePage* page = P<CollectivePage>(10);
  TypeAndEnter(page->Edit(0), "-60");
  EXPECT_EQ(TrackBarPosition(page->Slider(0)), 60);  // below the middle
  EXPECT_EQ(Value(TotalCoefficient), -60);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(Byte(frames[0], TotalCoefficient), -60);
  EXPECT_EQ(page->ShownPicture(), 218u);
  EXPECT_FALSE(page->Form().Item(1111)->isVisible());
  EXPECT_FALSE(page->Form().Item(1112)->isVisible());
}

TEST_F(LaterPages, TheTailDirectionTogglesAndItsLimitIsClamped) {
  unitImage[ServoDirCH4] = -1;
  Open();
  GoTo(11);
  TailPage* page = P<TailPage>(11);
  EXPECT_EQ(Button(11, 1116)->text(), "尾桨舵机(反向)");
  Button(11, 1116)->click();
  EXPECT_EQ(Button(11, 1116)->text(), "尾桨舵机(正向)");
  Button(11, 1116)->click();
  EXPECT_EQ(Value(ServoDirCH4), -1);
  auto frames = Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(Byte(frames[0], ServoDirCH4), 1);
  EXPECT_EQ(Byte(frames[1], ServoDirCH4), -1);

  TypeAndEnter(page->Edit(2), "10");  // tail limit B
  EXPECT_EQ(Messages().back(), "“请填入一个在20和125之间的整数。”");
  EXPECT_EQ(page->Edit(2)->text(), "20");
  frames = Frames();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(Byte(frames[0], TailLimitB), 20);
  // Its track bar ends at the same limits.
  std::vector<int> ends;
  for (auto end : {QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum}) {
    page->Slider(2)->triggerAction(end);
    ends.push_back(page->FieldValue(2));
  }
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (std::vector<int>{20, 125}));
}

TEST_F(LaterPages, CorrectionDirectionsToggle) {
  unitImage[PitchDir] = 0;
  Open();
  GoTo(12);
  CorrectionPage* page = P<CorrectionPage>(12);
  EXPECT_EQ(page->Button(0)->text(), "反向");  // 1115, elevator
  page->Button(0)->click();
  EXPECT_EQ(page->Button(0)->text(), "正向");
  EXPECT_EQ(Value(PitchDir), 1);
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(Byte(frames[0], PitchDir), 1);
}

TEST_F(LaterPages, ThePirouetteCheckStartsAndStops) {
  unitImage[OptimizationDir] = 0;
  Open();
  GoTo(13);
  QPushButton* check = Button(13, 1135);
  QPushButton* direction = Button(13, 1123);
  EXPECT_FALSE(direction->isEnabled());
  EXPECT_EQ(direction->text(), "优化方向(正向)");  // 0 leaves the template's text
  check->click();
  EXPECT_EQ(check->text(), "退出检查");
  EXPECT_TRUE(direction->isEnabled());
  direction->click();
  EXPECT_EQ(direction->text(), "优化方向(正向)");  // 0 -> 1
  direction->click();
  EXPECT_EQ(direction->text(), "优化方向(反向)");
  check->click();
  EXPECT_EQ(check->text(), "检查优化方向");
  EXPECT_FALSE(direction->isEnabled());
  const auto frames = Frames();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].command, kCmdControl);
  EXPECT_EQ(frames[0].bytes[5], 102);
  EXPECT_EQ(Byte(frames[1], OptimizationDir), 1);
  EXPECT_EQ(Byte(frames[2], OptimizationDir), -1);
  EXPECT_EQ(frames[3].command, kCmdControl);
  EXPECT_EQ(frames[3].bytes[5], 0);
}

}  // namespace
}  // namespace velm::test
