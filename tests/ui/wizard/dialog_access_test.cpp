// The wizard and the dialogs for the keyboard and for screen readers, and on
// a screen smaller than they are.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <initializer_list>

#include "controls/framework/about_dialog.h"
#include "controls/framework/screen_fit.h"
#include "controls/png_button.h"
#include "dialogs/advanced_dialog.h"
#include "dialogs/advanced_template.h"
#include "dialogs/airframe_dialog.h"
#include "dialogs/airframe_template.h"
#include "support/indicator_check.h"
#include "support/unit_frames.h"
#include "support/widget_grab.h"
#include "wizard/choice_page.h"
#include "wizard/direction_page.h"
#include "wizard/signal_monitor_page.h"
#include "wizard/wizard_page.h"
#include "wizard/wizard_templates.h"
#include "wizard_fixture.h"

namespace velm::test {
namespace {

// The controls Tab stops at in `window`, in the order of its focus chain.
std::vector<QWidget*> TabStops(QWidget* window) {
  std::vector<QWidget*> stops;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) stops.push_back(w);
  }
  return stops;
}

QSize FullSize(const DialogTemplate& t) {
  return QSize(DluToPixelsX(t.width, t.font), DluToPixelsY(t.height, t.font));
}

QString NameOf(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

class DialogAccess : public WizardFixture {
 protected:
  void TearDown() override {
    WizardFixture::TearDown();
    OverrideAvailableArea(std::nullopt);
  }
  // Every tab stop of `window` has a name a screen reader can say.
  static void ExpectNamed(QWidget* window, const std::string& where) {
    const std::vector<QWidget*> stops = TabStops(window);
    EXPECT_FALSE(stops.empty()) << where;
    for (QWidget* w : stops) {
      EXPECT_FALSE(NameOf(w).isEmpty())
          << where << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  }
};

// Every page of the wizard, the advanced and the airframe dialogs and the
// About box name every control Tab reaches; in the wizard Tab goes through
// the page before the buttons at the bottom.
TEST_F(DialogAccess, EveryTabStopHasANameAndTheWizardsButtonsComeLast) {
  OpenPort();
  OpenWizard();
  for (int n = 1; n <= wizard->PageCount(); ++n) {
    wizard->ShowPage(n);
    Pump(5);
    ExpectNamed(wizard.get(), "wizard page " + std::to_string(n));
    std::vector<QString> tail;
    for (QWidget* w : TabStops(wizard.get())) tail.push_back(NameOf(w));
    std::vector<QString> buttons = {"取消", "上一步", "下一步"};
    if (n == 1) buttons = {"取消", "下一步"};
    if (n == wizard->PageCount()) buttons = {"取消", "上一步"};
    ASSERT_GE(tail.size(), buttons.size());
    EXPECT_EQ(std::vector<QString>(tail.end() - static_cast<long>(buttons.size()), tail.end()),
              buttons)
        << "page " << n << ": " << QStringList(tail.begin(), tail.end()).join(",").toStdString();
  }
  wizard.reset();

  AdvancedDialog advanced(*context, nullptr);
  advanced.show();
  ExpectNamed(&advanced, "advanced");
  advanced.close();
  AirframeDialog airframe(*context, nullptr);
  airframe.show();
  ExpectNamed(&airframe, "airframe");
  airframe.close();
  AboutDialog about(nullptr);
  about.show();
  ExpectNamed(&about, "about");
}

// A dialog taller than the screen fits it and scrolls; one that fits is
// left as it is. The scrolled controls still work.
// What a screen reader hears follows what the window shows: names that
// change with their texts, values with their numbers, picture buttons with
// their selection.
TEST_F(DialogAccess, NamesFollowTextsValuesAndSelections) {
  unitImage[GovernorMode] = 2;
  Report();
  {
    AdvancedDialog dialog(*context, nullptr);
    auto* on = dialog.Form().ItemAs<QRadioButton>(kIdGovernorOn);
    EXPECT_EQ(NameOf(on), "定速开启");
    dialog.Form().ItemAs<QRadioButton>(kIdGovernorOff)->click();
    EXPECT_EQ(NameOf(on), "转速标定开启");
  }
  unitImage[ServoDirCH1] = 1;
  unitImage[SwashPlateType] = 1;
  Report();
  OpenWizard();
  auto* directions = dynamic_cast<DirectionPage*>(wizard->Page(7));
  ASSERT_NE(directions, nullptr);
  EXPECT_EQ(NameOf(directions->Button(0)), "CH1(正向)");
  directions->Button(0)->click();
  EXPECT_EQ(NameOf(directions->Button(0)), "CH1(反向)");

  // The caption that names the swash type, once the page shows another.
  wizard->ShowPage(7);
  QLabel* caption = wizard->Page(7)->Form().ItemAs<QLabel>(kIdSwashCaption);
  const QString mechanical = NameOf(caption);
  unitImage[SwashPlateType] = 2;
  Report();
  wizard->Page(7)->RefreshNow();
  wizard->Page(7)->repaint();
  EXPECT_NE(NameOf(caption), mechanical);
  EXPECT_EQ(NameOf(caption), caption->text());

  // The chosen picture button is heard as checked, the others not.
  wizard->ShowPage(4);
  auto* mounting = dynamic_cast<ChoicePage*>(wizard->Page(4));
  ASSERT_NE(mounting, nullptr);
  mounting->Button(1067)->click();  // mounting two, after its message
  for (int id : {1066, 1067, 1068}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(mounting->Button(id));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().checkable) << id;
    EXPECT_EQ(a->state().checked, id == 1067) << id;
  }
  EXPECT_EQ(mounting->Value(), 2);
  mounting->Button(1067)->click();  // clicking it again keeps it chosen
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(mounting->Button(1067))->state().checked);
}

TEST_F(DialogAccess, TheMonitorsValuesAreHeardWithTheirNumbers) {
  OpenPort();
  OpenWizard();
  Next();
  Next();
  const auto frames = Frames();
  ASSERT_FALSE(frames.empty());
  Bytes data(37, 0);
  const int raw = 3800 + 525;  // 50
  for (std::size_t at : {0u, 2u, 4u, 6u, 8u, 11u}) {
    data[at] = static_cast<std::uint8_t>(raw >> 8);
    data[at + 1] = static_cast<std::uint8_t>(raw & 0xFF);
  }
  pty.Write(UnitFrame(10, kCmdStatus, frames.back().bytes[3], data, true));
  auto* monitor = dynamic_cast<SignalMonitorPage*>(wizard->Page(3));
  ASSERT_TRUE(
      WaitUntil([&] { return monitor->ValueText(SignalMonitorPage::kAileron) == "50"; }, kWaitMs));
  QLabel* aileron = monitor->Form().ItemAs<QLabel>(1053);
  EXPECT_EQ(NameOf(aileron), "副翼值 50");
}

// Under the skin every radio button shows its indicator, checked or not:
// the governor's two and the airframe dialog's four layouts (at 200 % in the
// high-density tests).
TEST_F(DialogAccess, RadioButtonsShowTheirIndicators) {
  unitImage[GovernorMode] = 1;
  Report();
  AdvancedDialog advanced(*context, nullptr);
  advanced.show();
  AirframeDialog airframe(*context, nullptr);
  airframe.show();
  Pump(20);
  for (QDialog* dialog : std::initializer_list<QDialog*>{&advanced, &airframe}) {
    const auto radios = dialog->findChildren<QRadioButton*>();
    ASSERT_FALSE(radios.empty());
    for (QRadioButton* radio : radios) {
      EXPECT_GT(IndicatorInkPixels(*radio), 10)
          << radio->text().toStdString() << (radio->isChecked() ? " (checked)" : "");
    }
  }
}

TEST_F(DialogAccess, DialogsFitASmallScreenAndScroll) {
  OpenPort();
  // A netbook's 600 lines less its panels, and a desktop screen.
  for (const QRect& screen : {QRect(0, 40, 1024, 520), QRect(0, 0, 1920, 1080)}) {
    SCOPED_TRACE(screen.height());
    OverrideAvailableArea(screen);
    const bool small = screen.height() == 520;
    auto check = [&](QDialog* dialog, QSize full, const QString& name) {
      dialog->show();
      Pump(20);
      auto* scroll = dialog->findChild<QScrollArea*>(QStringLiteral("formScroll"));
      if (small) {
        ASSERT_NE(scroll, nullptr) << name.toStdString();
        EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << name.toStdString();
        EXPECT_LE(dialog->height(), screen.height());
        EXPECT_EQ(scroll->widget()->size(), full);
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);  // the width fits
        SaveGrab(dialog->grab(), name + "_1024x520");
      } else {
        EXPECT_EQ(scroll, nullptr) << name.toStdString();
        EXPECT_EQ(dialog->size(), full);
      }
    };
    OpenWizard();
    check(wizard.get(), FullSize(WizardTemplate()), "wizard");
    Next();
    EXPECT_EQ(wizard->CurrentPage(), 2);
    EXPECT_TRUE(wizard->Page(2)->isVisible());
    wizard.reset();
    AdvancedDialog advanced(*context, nullptr);
    check(&advanced, FullSize(AdvancedTemplate()), "advanced");
    advanced.close();
    AirframeDialog airframe(*context, nullptr);
    check(&airframe, FullSize(AirframeTemplate()), "airframe");
    airframe.close();
  }
}

// Pictures of every window as the pilot meets them: the wizard's pages with
// text, lists, bars and picture buttons, the dialogs, the About box and a
// message box. (The file dialog fills its lists while it is shown and keeps
// its history in the user's settings, so two pictures of it differ anyway.)
std::vector<std::pair<std::string, QImage>> GrabWindows(AppContext& context,
                                                        std::unique_ptr<SetupWizard>& wizard) {
  std::vector<std::pair<std::string, QImage>> pictures;
  auto take = [&](QWidget& w, const std::string& name) {
    w.show();
    Pump(30);
    pictures.emplace_back(name, w.grab().toImage());
  };
  wizard = std::make_unique<SetupWizard>(context, nullptr);
  for (int n : {1, 2, 3, 6, 8, 11}) {
    wizard->ShowPage(n);
    take(*wizard, "wizard page " + std::to_string(n));
  }
  wizard.reset();
  AdvancedDialog advanced(context, nullptr);
  take(advanced, "advanced");
  AirframeDialog airframe(context, nullptr);
  take(airframe, "airframe");
  AboutDialog about(nullptr);
  take(about, "about");
  QMessageBox box(QMessageBox::Warning, "VELM4.0", "请键入一个整数。", QMessageBox::Ok);
  take(box, "message box");
  return pictures;
}

// Every window looks the same when the desktop's palette is dark as when it
// is light.
TEST_F(DialogAccess, WindowsLookTheSameUnderADarkPalette) {
  OpenPort();
  const QPalette desktop = QApplication::palette();
  const int flash = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);  // a steady caret in both pictures
  auto under = [&](const QPalette& palette) {
    context->skin().Stop();
    QApplication::setPalette(palette);
    context->skin().Start("IDR_MYTYPE1", "MYTYPE");
    return GrabWindows(*context, wizard);
  };
  QPalette dark(QColor(53, 53, 53));
  for (auto [role, colour] : {std::pair{QPalette::WindowText, QColor(Qt::white)},
                              {QPalette::Base, QColor(35, 35, 35)},
                              {QPalette::Text, QColor(Qt::white)},
                              {QPalette::ButtonText, QColor(Qt::white)},
                              {QPalette::ToolTipBase, QColor(25, 25, 25)},
                              {QPalette::ToolTipText, QColor(Qt::white)}})
    dark.setColor(role, colour);
  const auto light = under(QApplication::style()->standardPalette());
  const auto darkened = under(dark);
  context->skin().Stop();
  QApplication::setPalette(desktop);
  QApplication::setCursorFlashTime(flash);
  context->skin().Start("IDR_MYTYPE1", "MYTYPE");

  ASSERT_EQ(light.size(), darkened.size());
  for (std::size_t k = 0; k < light.size(); ++k) {
    const auto& [name, picture] = darkened[k];
    SaveGrab(QPixmap::fromImage(picture), QString::fromStdString("dark " + name).replace(' ', '_'));
    EXPECT_EQ(picture, light[k].second) << name;
  }
}

}  // namespace
}  // namespace velm::test
