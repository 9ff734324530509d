// The thin window-framework layer: templates in dialog units, data exchange,
// the pump that brings the unit's bytes to the window's thread, the paint
// throttle and the file-dialog filters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <memory>

#include "controls/framework/about_dialog.h"
#include "controls/framework/data_exchange.h"
#include "controls/framework/dialog_form.h"
#include "controls/framework/link_pump.h"
#include "link/unit.h"
#include "support/main_window_fixture.h"
#include "support/pty_pair.h"
#include "support/recording_message_service.h"
#include "support/unit_frames.h"

namespace velm {
namespace {

TEST(DialogUnits, EachTemplateFontHasItsBaseUnits) {
  struct Case {
    TemplateFont font;
    int x, y, px, py;
  };
  // Each row pairs an x and a y in dialog units with the pixels expected for that font; the last
  // row checks that a single SimSun10 unit still gives two pixels.
  const Case cases[] = {
      {TemplateFont::kSimSun10, 532, 351, 931, 614}, {TemplateFont::kTahoma10, 4, 8, 7, 16},
      {TemplateFont::kSimSun12, 10, 10, 20, 20},     {TemplateFont::kSystem10, 3, 3, 6, 6},
      {TemplateFont::kSimSun9, 235, 55, 353, 83},    {TemplateFont::kSimSun10, 1, 1, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DluToPixelsX(c.x, c.font), c.px);
    EXPECT_EQ(DluToPixelsY(c.y, c.font), c.py);
  }
}

TEST(DialogForm, BuildsControlsInPlaceAndFindsThemById) {
  // Each row gives id, kind, text, then x, y, width and height in dialog units, and an optional
  // style; the frame and the label carry -1 and are never looked up by id here.
  const ControlSpec controls[] = {
      {-1, ControlKind::kGroupBox, "框", 4, 4, 100, 60},
      {7, ControlKind::kEdit, "12", 10, 20, 40, 14, kStyleCentre},
      {8, ControlKind::kTrackBarVert, "", 60, 10, 25, 50, kStyleTicksBoth},
      {-1, ControlKind::kLabel, "标签", 10, 40, 30, 8},
      {9, ControlKind::kDefPushButton, "确定", 10, 50, 40, 14, kStyleDisabled},
  };
  // For SimSun10, 120 by 70 units become the 210 by 123 pixel host checked below, and the edit's
  // 10, 20, 40, 14 become 18, 35, 70, 25.
  const DialogTemplate t = {500, "测试", TemplateFont::kSimSun10, 120, 70, controls, 5};
  QDialog host;
  DialogForm form;
  form.Build(&host, t);
  EXPECT_EQ(host.size(), QSize(210, 123));
  EXPECT_EQ(host.windowTitle(), "测试");
  auto* edit = form.ItemAs<QLineEdit>(7);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->geometry(), QRect(18, 35, 70, 25));
  EXPECT_EQ(edit->text(), "12");
  EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  auto* slider = form.ItemAs<QSlider>(8);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->orientation(), Qt::Vertical);
  EXPECT_EQ(form.ItemAs<QPushButton>(9)->isEnabled(), false);
  // An unknown id gives null rather than failing.
  EXPECT_EQ(form.Item(1234), nullptr);
  EXPECT_EQ(form.IdOf(edit), 7);
  // The frame lies beneath the controls inside it.
  EXPECT_EQ(host.childAt(edit->geometry().center()), edit);
  // All five controls are counted, including the two with id -1.
  EXPECT_EQ(form.Controls().size(), 5u);

  // Track bar positions count from the top.
  slider->setRange(15, 60);
  // With the range 15 to 60, position 15 is at the top, which is the slider's value 60;
  // TrackBarPosition turns 60 back into 15.
  SetTrackBarPosition(slider, 15);
  EXPECT_EQ(slider->value(), 60);
  EXPECT_EQ(TrackBarPosition(slider), 15);
}

TEST(DialogForm, ABindingToAMissingOrOtherControlIsRecorded) {
  const ControlSpec controls[] = {
      {7, ControlKind::kEdit, "12", 10, 20, 40, 14},
      {9, ControlKind::kPushButton, "确定", 10, 50, 40, 14},
  };
  const DialogTemplate t = {501, "", TemplateFont::kSimSun10, 120, 70, controls, 2};
  QWidget host;
  DialogForm form;
  form.Build(&host, t);
  // Binding returns the control when the id exists and its widget has the asked type.
  EXPECT_NE(form.Bind<QLineEdit>(7), nullptr);
  EXPECT_NE(form.Bind<QPushButton>(9), nullptr);
  EXPECT_TRUE(form.BindErrors().empty());
  EXPECT_EQ(form.Bind<QPushButton>(1234), nullptr);  // no such control
  EXPECT_EQ(form.Bind<QPushButton>(7), nullptr);     // of another kind
  // Failed ids are kept in the order of the failed calls, and successful binds add nothing.
  EXPECT_EQ(form.BindErrors(), (std::vector<int>{1234, 7}));
}

TEST(DataExchange, ParsesLikeTheFramework) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // Blanks around the number and a leading plus are accepted; an empty text, trailing or leading
  // junk, a lone sign, an inner blank and a value beyond int are not.
  const Case cases[] = {{"42", true, 42},   {"  -7 ", true, -7}, {"+5", true, 5},
                        {"", false, 0},     {"4x", false, 0},   {"x4", false, 0},
                        {"-", false, 0},    {"1 2", false, 0},  {"99999999999", false, 0},
                        {"-2147483648", true, -2147483647 - 1}};
  for (const Case& c : cases) {
    int v = 0;
    EXPECT_EQ(ParseInt(QString::fromUtf8(c.text), v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(DataExchange, MessagesAndFocusOnFailure) {
  RecordingMessageService messages;
  QWidget window;
  auto* edit = new QLineEdit(&window);
  window.show();
  int value = 20;
  edit->setText("70");
  // 70 is an integer outside 15 to 60, so the result is kOutOfRange, not kNotInteger.
  EXPECT_EQ(ReadIntInRange(edit, value, 15, 60, messages), ExchangeResult::kOutOfRange);
  EXPECT_EQ(value, 70);  // stored as typed
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, "“请填入一个在15和60之间的整数。”");
  EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::kWarning);
  // The whole bad text is selected in the edit, so the user can type over it at once.
  EXPECT_EQ(edit->selectedText(), "70");

  edit->setText("abc");
  EXPECT_EQ(ReadIntInRange(edit, value, 15, 60, messages), ExchangeResult::kNotInteger);
  // A text that is no integer leaves the value at the 70 kept from the previous call.
  EXPECT_EQ(value, 70);
  EXPECT_EQ(messages.messages.back().text, "请键入一个整数。");

  edit->setText("33");
  EXPECT_EQ(ReadIntInRange(edit, value, 15, 60, messages), ExchangeResult::kOk);
  EXPECT_EQ(value, 33);
  // A successful read adds no message, so there are still two.
  EXPECT_EQ(messages.messages.size(), 2u);
}

TEST(FileFilters, TheFrameworkFormBecomesQts) {
  // A description that already names its pattern in brackets is kept as it is, and the empty
  // entries of the trailing bars are dropped.
  EXPECT_EQ(QtFilterFrom("配置文件 (*.ini)|*.ini||"), "配置文件 (*.ini)");
  EXPECT_EQ(QtFilterFrom("Bin File|*.bin|"), "Bin File (*.bin)");
  // Patterns joined by ';' are separated by blanks, and the filters are joined by ";;".
  EXPECT_EQ(QtFilterFrom("A|*.a;*.b|B (*.c)|*.c||"), "A (*.a *.b);;B (*.c)");
}

// Hears the unit's events and notes the thread they came on.
class Listener : public LinkSubscriber {
 public:
  void OnSettings(const SettingsChange& change) override {
    // Only changes the unit reported are counted, not other causes.
    if (change.cause == SettingsChange::Cause::kReported) ++reports;
    // Once one call comes on another thread, the flag stays false for good.
    onWindowThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
  }
  void OnFrame(const ReceivedFrame&) override {
    ++frames;
    onWindowThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
  }
  int reports = 0;
  int frames = 0;
  bool onWindowThread = true;
};

TEST(LinkPump, TheUnitsFramesReachEveryoneOnTheWindowsThreadInOrder) {
  test::PtyPair pty;
  ASSERT_TRUE(pty.ok());
  Unit unit;
  LinkPump pump(unit);
  // The unit opens port 1 on the far end of the pseudo-terminal, so bytes written to pty arrive as
  // if from a serial line.
  ASSERT_TRUE(unit.OpenPort(1, pty.path()).ok());
  Listener first, second;
  Unit::Subscription a = unit.Subscribe(first);
  Unit::Subscription b = unit.Subscribe(second);
  // Ten settings frames in one burst: the last one counts.
  test::Bytes burst;
  SettingsImage image = StartImage();
  for (int i = 0; i < 10; ++i) {
    // The byte goes from 20 to 29 over the burst, so the value of the last frame is 29, as checked
    // below.
    image[PitchAgility] = static_cast<std::int8_t>(20 + i);
    const test::Bytes frame = test::SettingsFrame(0, image);
    burst.insert(burst.end(), frame.begin(), frame.end());
  }
  pty.Write(burst);
  // Every frame must reach both subscribers; a merged or dropped frame would keep a count below
  // 10.
  ASSERT_TRUE(test::WaitUntil([&] { return first.frames == 10 && second.frames == 10; }));
  EXPECT_TRUE(first.onWindowThread);
  EXPECT_TRUE(second.onWindowThread);
  EXPECT_EQ(first.reports, 10);
  EXPECT_EQ(unit.Settings().ReportedValue(PitchAgility), 29);
  EXPECT_GE(pump.Pumps(), 1u);
  EXPECT_LE(pump.Pumps(), 10u);  // a wake per burst at most, never per byte
  // Nothing arriving: nothing is pumped.
  const std::size_t pumps = pump.Pumps();
  // Runs the event loop for 300 ms with nothing written.
  test::Pump(300);
  EXPECT_EQ(pump.Pumps(), pumps);
  // A subscription that ends hears nothing more.
  b.Reset();
  // One more frame after b is reset: only first should count it.
  pty.Write(test::SettingsFrame(0, image));
  ASSERT_TRUE(test::WaitUntil([&] { return first.frames == 11; }));
  EXPECT_EQ(second.frames, 10);
}

TEST(LinkPump, APumpGoneWithItsWakeQueuedLeavesTheUnitAlone) {
  Unit unit;
  auto pump = std::make_unique<LinkPump>(unit);
  // Two wakes queued before the pump is destroyed.
  pump->Wake();
  pump->Wake();
  pump.reset();
  test::Pump(50);  // the queued wakes die with it
  // The test passes if running the queued events after the pump is gone neither crashes nor
  // touches the unit.
  SUCCEED();
}

TEST(PaintThrottle, RunsAtOnceThenAtMostOncePerIntervalWithTheLatest) {
  QObject owner;
  int runs = 0;
  // The interval is 200 ms, and the callback counts each run.
  auto* throttle = new PaintThrottle(&owner, 200, [&] { ++runs; });
  throttle->Request();
  EXPECT_EQ(runs, 1);  // the first request runs at once
  throttle->Request();
  throttle->Request();
  EXPECT_EQ(runs, 1);  // the next ones wait for the interval, as one
  EXPECT_TRUE(test::WaitUntil([&] { return runs == 2; }));
  test::Pump(300);
  EXPECT_EQ(runs, 2);  // nothing asked: nothing runs
  throttle->Request();
  throttle->Request();
  const int before = runs;
  throttle->Flush();  // a pending run happens now
  // Flush runs the pending request at most once and makes at least the third run happen.
  EXPECT_LE(runs, before + 1);
  EXPECT_GE(runs, 3);
  test::Pump(300);
  // After the flush at most one more run follows, however long the loop runs.
  EXPECT_LE(runs, 4);
}

TEST(AboutBox, ShowsItsTextsAndClosesOnOk) {
  AboutDialog about;
  EXPECT_EQ(about.windowTitle(), "关于VELM4.0");
  // The OK button has id 1 in the about box's form.
  auto* ok = about.Form().ItemAs<QPushButton>(1);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "确定");
  EXPECT_TRUE(ok->isDefault());
  bool found = false;
  for (QWidget* w : about.Form().Controls()) {
    if (auto* l = qobject_cast<QLabel*>(w)) found |= l->text() == "VELM调试软件4.0版";
  }
  EXPECT_TRUE(found);
  about.show();
  // When VELM_UI_GRABS names a folder, the shown box is saved there as about.png.
  if (qEnvironmentVariableIsSet("VELM_UI_GRABS")) {
    about.grab().save(qEnvironmentVariable("VELM_UI_GRABS") + "/about.png");
  }
  ok->click();
  // Clicking OK accepts the dialog.
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace velm
