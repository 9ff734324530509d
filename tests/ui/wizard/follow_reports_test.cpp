// Every page of the wizard and both dialogs, open together, follow what the
// unit reports while they are open: nothing polls, the report itself is told
// to each of them. A box the pilot is typing in keeps his text.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "controls/channel_bar.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/airframe_dialog.h"
#include "link/frame_codec.h"
#include "support/unit_frames.h"
#include "wizard/choice_page.h"
#include "wizard/direction_page.h"
#include "wizard/receiver_page.h"
#include "wizard/servo_trim_page.h"
#include "wizard/slider_page.h"
#include "wizard/wizard_templates.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

class FollowReports : public WizardFixture {
 protected:
  void SetUp() override {
    WizardFixture::SetUp();
    OpenPort();
    OpenWizard();
    advanced = std::make_unique<velm::AdvancedDialog>(*context, nullptr);
    advanced->show();
    airframe = std::make_unique<velm::AirframeDialog>(*context, nullptr);
    airframe->show();
    Pump(20);
  }
  void TearDown() override {
    airframe.reset();
    advanced.reset();
    WizardFixture::TearDown();
  }
  // The unit reports its settings unasked (another program changed them):
  // a settings frame that answers none of the tool's.
  void UnitReports() { pty.Write(SettingsFrame(0, unitImage)); }

 public:  // for the table below
  WizardPage* Page(int n) const { return wizard->Page(n); }
  template <class P>
  P* As(int n) const {
    return dynamic_cast<P*>(Page(n));
  }
  QString ButtonText(int page, int id) const {
    return Page(page)->Form().ItemAs<QPushButton>(id)->text();
  }
  QString Selected(int page) const {
    return QString::number(As<ChoicePage>(page)->SelectedButton());
  }
  QLineEdit* SliderBox(int page, std::size_t field) const {
    return As<SliderPage>(page)->Edit(field);
  }
  QLineEdit* AdvancedBox(int id) const { return advanced->Form().ItemAs<QLineEdit>(id); }

  std::unique_ptr<velm::AdvancedDialog> advanced;
  std::unique_ptr<velm::AirframeDialog> airframe;
};

// What one window shows of one setting, and the box that edits it, if any.
struct Shown {
  const char* what;
  ImageByte byte;
  std::int8_t value;     // what the unit reports
  const char* expected;  // what the window then shows
  std::function<QString(FollowReports&)> shown;
  std::function<QLineEdit*(FollowReports&)> box;
};

// The collective page is not among them: it keeps the coefficient it was
// opened with until the pilot changes it.
std::vector<Shown> Table() {
  using F = FollowReports;
  return {
      {"receiver page",
       ReceiverType,
       3,
       "3",
       [](F& f) { return QString::number(f.As<ReceiverPage>(2)->List()->currentIndex()); },
       {}},
      {"signal monitor's gain labels",
       AuxFunction,
       1,
       "条件",
       [](F& f) { return f.Page(3)->Form().ItemAs<QLabel>(kIdGainCaption)->text(); },
       {}},
      {"mounting page", FixMode, 3, "1068", [](F& f) { return f.Selected(4); }, {}},
      {"servo type page", ServoType, 5, "1134", [](F& f) { return f.Selected(5); }, {}},
      {"swash type page", SwashPlateType, 4, "1079", [](F& f) { return f.Selected(6); }, {}},
      {"servo direction page",
       ServoDirCH2,
       -1,
       "CH2(反向)",
       [](F& f) { return f.As<DirectionPage>(7)->Button(1)->text(); },
       {}},
      {"servo trim page",
       ServoAdjustCH1,
       7,
       "7 7",
       [](F& f) {
         return QStringLiteral("%1 %2")
             .arg(f.As<ServoTrimPage>(8)->Trim(1))
             .arg(f.As<ServoTrimPage>(8)->Bar(1)->Value());
       },
       {}},
      {"swash limit page", AileronLimit, 66, "66", [](F& f) { return f.SliderBox(9, 0)->text(); },
       [](F& f) { return f.SliderBox(9, 0); }},
      {"tail page's limit", TailLimitA, 99, "99", [](F& f) { return f.SliderBox(11, 1)->text(); },
       [](F& f) { return f.SliderBox(11, 1); }},
      {"tail page's direction",
       ServoDirCH4,
       -1,
       "尾桨舵机(反向)",
       [](F& f) { return f.ButtonText(11, kIdTailDirection); },
       {}},
      {"correction page",
       PitchDir,
       1,
       "正向",
       [](F& f) { return f.As<DirectionPage>(12)->Button(0)->text(); },
       {}},
      {"pirouette page",
       OptimizationDir,
       -1,
       "优化方向(反向)",
       [](F& f) { return f.ButtonText(13, kIdPirouetteDirection); },
       {}},
      {"advanced dialog", PitchGainP, 55, "55", [](F& f) { return f.AdvancedBox(1139)->text(); },
       [](F& f) { return f.AdvancedBox(1139); }},
      {"airframe dialog's trim",
       ServoAdjustCH2,
       9,
       "9 9",
       [](F& f) {
         return QStringLiteral("%1 %2").arg(f.airframe->Trim(2)).arg(f.airframe->Bar(2)->Value());
       },
       {}},
      {"airframe dialog's direction",
       YawDir,
       1,
       "偏航(正)",
       [](F& f) { return f.airframe->Form().ItemAs<QPushButton>(1114)->text(); },
       {}},
  };
}

TEST_F(FollowReports, EveryPageAndDialogShowsWhatTheUnitReports) {
  const auto table = Table();
  for (const Shown& s : table) {
    ASSERT_NE(s.shown(*this), QString::fromUtf8(s.expected)) << s.what << " already shows it";
    unitImage[s.byte] = s.value;
  }
  UnitReports();
  for (const Shown& s : table) {
    EXPECT_TRUE(WaitUntil([&] { return s.shown(*this) == QString::fromUtf8(s.expected); }))
        << s.what << " shows " << s.shown(*this).toStdString();
  }
  EXPECT_TRUE(Frames().empty());  // following the unit sends nothing back
}

TEST_F(FollowReports, ABoxBeingTypedInKeepsItsTextAndFollowsOnceLeft) {
  QApplication::setActiveWindow(wizard.get());
  for (const Shown& s : Table()) {
    if (!s.box) continue;
    SCOPED_TRACE(s.what);
    QLineEdit* box = s.box(*this);
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return box->hasFocus(); }));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("42"));  // typed, as a pilot does
    ASSERT_EQ(box->text(), "42");
    // The unit reports another value for it, and for the receiver; the
    // receiver page shows the report, the box keeps what the pilot typed.
    unitImage[s.byte] = s.value;
    unitImage[ReceiverType] = static_cast<std::int8_t>(unitImage[ReceiverType] == 4 ? 2 : 4);
    UnitReports();
    ASSERT_TRUE(WaitUntil(
        [&] { return As<ReceiverPage>(2)->List()->currentIndex() == unitImage[ReceiverType]; }));
    for (QWidget* w = box; w; w = w->parentWidget()) {
      if (auto* page = dynamic_cast<WizardPage*>(w)) page->RefreshNow();  // no refresh pending
    }
    EXPECT_EQ(box->text(), "42");
    // Left without confirming, the box follows the unit's next report.
    box->clearFocus();
    unitImage[s.byte] = static_cast<std::int8_t>(s.value + 1);
    UnitReports();
    EXPECT_TRUE(WaitUntil([&] { return box->text() == QString::number(s.value + 1); }))
        << box->text().toStdString();
  }
  EXPECT_TRUE(Frames().empty());
}

}  // namespace
}  // namespace velm::test
