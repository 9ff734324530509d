// The port list follows the cable: simulated units on real pseudo-terminals,
// plugged in and pulled out as links to their lines appearing and going in
// a folder named by VELM_PORTS, with the real main window watching.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <memory>
#include <stdlib.h>

#include "controls/drop_down_combo.h"
#include "controls/png_button.h"
#include "link/port_list.h"
#include "panel/restore_backup_dialog.h"
#include "settings_file/backup_store.h"
#include "settings_file/unit_names.h"
#include "sim/sim_runner.h"
#include "support/main_window_fixture.h"
#include "support/temp_folder.h"
#include "support/widget_grab.h"

namespace velm::test {
namespace {

namespace fs = std::filesystem;

class PortFollowTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    a = folder / "velm-a";
    b = folder / "velm-b";
    setenv("VELM_PORTS", (a + ":" + b).c_str(), 1);
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    unsetenv("VELM_PORTS");
  }
  // The window lists the VELM_PORTS paths that are there, and none of this
  // machine's own serial devices.
  void OpenWatching(const std::function<void(AppContext&)>& prepare = {}) {
    const std::string none = sys / "none";
    OpenListing([none] { return ListSerialPorts({}, none); }, prepare);
  }
  // A simulated unit plugged in at `link`.
  std::unique_ptr<sim::SimRunner> Plug(const std::string& link) {
    auto runner = std::make_unique<sim::SimRunner>();
    EXPECT_TRUE(runner->Start({}));
    fs::create_symlink(runner->Path(), link);
    return runner;
  }
  QStringList Listed() const {
    QStringList paths;
    for (int row = 0; row < view->Controls().ports->count(); ++row) {
      paths << view->Controls().ports->itemData(row).toString();
    }
    return paths;
  }
  QString Chosen() const { return view->Controls().ports->currentData().toString(); }
  bool Listing(const QStringList& paths) {
    return WaitUntil([&] { return Listed() == paths; });
  }

  TempFolder folder;
  TempFolder sys;
  std::string a, b;
};

TEST_F(PortFollowTest, APluggedUnitIsListedChosenAndConnectedAndOthersLeaveItAlone) {
  OpenWatching();
  EXPECT_TRUE(Listed().isEmpty());
  auto unitA = Plug(a);
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(Listed(), QStringList{QString::fromStdString(a)});
  EXPECT_EQ(Chosen(), QString::fromStdString(a));
  EXPECT_EQ(context->unit().Device(), a);
  EXPECT_EQ(Button(kIdConnect)->text(), "断开");

  // Another comes and goes while the first is connected: the list follows,
  // the choice and the connection stay.
  auto unitB = Plug(b);
  ASSERT_TRUE(Listing({QString::fromStdString(a), QString::fromStdString(b)}));
  EXPECT_EQ(Chosen(), QString::fromStdString(a));
  EXPECT_EQ(context->unit().Device(), a);
  EXPECT_TRUE(view->LampsGreen());
  SaveGrab(frame->grab(), "main_window_two_units_plugged");
  fs::remove(b);
  ASSERT_TRUE(Listing({QString::fromStdString(a)}));
  EXPECT_EQ(Chosen(), QString::fromStdString(a));
  EXPECT_TRUE(view->LampsGreen());
}

TEST_F(PortFollowTest, AUnitPluggedBeforeTheToolStartedIsConnectedAtStart) {
  for (const bool autoConnect : {true, false}) {
    SCOPED_TRACE(autoConnect ? "auto-connect on" : "auto-connect off");
    auto unitB = Plug(b);
    OpenWatching([&](AppContext& c) { c.settings().SetAutoConnect(autoConnect); });
    EXPECT_EQ(Chosen(), QString::fromStdString(b));
    if (autoConnect) {
      EXPECT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
      EXPECT_EQ(context->unit().Device(), b);
    } else {
      Pump(100);
      EXPECT_FALSE(context->unit().PortOpen());
      EXPECT_EQ(Button(kIdConnect)->text(), "连接");
    }
    MainWindowFixture::TearDown();
    fs::remove(b);
  }
}

TEST_F(PortFollowTest, APulledUnitComesBackByItselfWhenItIsPluggedAgain) {
  OpenWatching();
  auto unitA = Plug(a);
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));

  // Pulled: the line hangs up and its link goes.
  unitA->HangUp();
  fs::remove(a);
  ASSERT_TRUE(WaitUntil([&] { return !view->LampsGreen() && Listed().isEmpty(); }));
  EXPECT_FALSE(context->unit().PortOpen());
  EXPECT_EQ(Button(kIdConnect)->text(), "连接");

  // Back on the same port: connected again without a press.
  unitA = Plug(a);
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(context->unit().Device(), a);
  EXPECT_EQ(Chosen(), QString::fromStdString(a));
}

TEST_F(PortFollowTest, WithAutoConnectOffAPluggedUnitIsOnlyChosen) {
  OpenWatching([](AppContext& c) { c.settings().SetAutoConnect(false); });
  auto* autoConnect = frame->findChild<QAction*>(QStringLiteral("cmd%1").arg(kCmdAutoConnect));
  ASSERT_NE(autoConnect, nullptr);
  EXPECT_TRUE(autoConnect->isCheckable());
  EXPECT_FALSE(autoConnect->isChecked());
  auto unitA = Plug(a);
  ASSERT_TRUE(Listing({QString::fromStdString(a)}));
  EXPECT_EQ(Chosen(), QString::fromStdString(a));
  EXPECT_FALSE(context->unit().PortOpen());
  EXPECT_EQ(Button(kIdConnect)->text(), "连接");
  // The menu turns it on again, and remembers it.
  autoConnect->trigger();
  EXPECT_TRUE(context->settings().AutoConnect());
}

TEST_F(PortFollowTest, AUnitLetGoStaysLetGoWhileOtherPortsChange) {
  OpenWatching();
  auto unitA = Plug(a);
  auto unitB = Plug(b);
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen() && Listed().size() == 2; }));
  const QString connected = QString::fromStdString(context->unit().Device());
  EXPECT_EQ(Chosen(), connected);
  Button(kIdConnect)->click();  // "断开"
  EXPECT_FALSE(context->unit().PortOpen());
  // The other leaves: the list follows, and nothing is connected again.
  const std::string other = connected == QString::fromStdString(a) ? b : a;
  fs::remove(other);
  ASSERT_TRUE(Listing({connected}));
  EXPECT_FALSE(context->unit().PortOpen());
  EXPECT_EQ(Chosen(), connected);
  EXPECT_EQ(frame->StatusText(), "VELM已断开");
}

TEST_F(PortFollowTest, AUnitIsAskedItsNameOnceAndKnownByItFromThenOn) {
  const std::string names = folder / "units.ini";
  OpenWatching([&](AppContext& c) { c.setUnitNames(UnitNames(names)); });
  messages->textAnswers.push_back(QString::fromUtf8("450 练习机"));
  WriteBytes(a + ".usb", "10c4:ea60:SIM01\n");  // as velm-sim --usb leaves it
  auto unitA = Plug(a);
  ASSERT_TRUE(WaitUntil([&] { return messages->textQuestions.size() == 1; }));
  EXPECT_EQ(messages->textQuestions[0], QString::fromUtf8("这是哪架飞机？（例如“450 练习机”）"));
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("VELM4.0 \u2014 450 练习机"));
  auto* ports = view->Controls().ports;
  const QString item = QString::fromUtf8("450 练习机 (%1)").arg(QString::fromStdString(a));
  EXPECT_EQ(ports->itemText(0), item);
  EXPECT_EQ(ports->toolTip(), item);
  // The narrow closed box shows the name (elided where it must be).
  EXPECT_EQ(ports->itemData(0, DropDownComboBox::kShortTextRole).toString(),
            QString::fromUtf8("450 练习机"));
  EXPECT_EQ(UnitNames(names).Name("usb:10c4:ea60:SIM01"), "450 练习机");
  SaveGrab(frame->grab(), "main_window_named_unit");

  // Pulled and plugged again: known by its name, not asked again.
  unitA->HangUp();
  fs::remove(a);
  ASSERT_TRUE(WaitUntil([&] { return !view->LampsGreen() && Listed().isEmpty(); }));
  EXPECT_EQ(frame->windowTitle(), "VELM4.0");
  unitA = Plug(a);
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("VELM4.0 \u2014 450 练习机"));

  // Renamed from the menu.
  messages->textAnswers.push_back(QString::fromUtf8("450 比赛机"));
  frame->findChild<QAction*>(QStringLiteral("cmd%1").arg(kCmdNameUnit))->trigger();
  EXPECT_EQ(messages->textQuestions.size(), 2u);
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("VELM4.0 \u2014 450 比赛机"));
  EXPECT_EQ(ports->itemData(0, DropDownComboBox::kShortTextRole).toString(),
            QString::fromUtf8("450 比赛机"));
  EXPECT_EQ(UnitNames(names).Name("usb:10c4:ea60:SIM01"), "450 比赛机");
}

TEST_F(PortFollowTest, BackupsSayWhichUnitTheyAreOfAndTheUnitOnTheCableSeesItsOwn) {
  const std::string names = folder / "units.ini";
  const BackupStore store(folder / "backups");
  UnitNames(names).SetName("usb:10c4:ea60:SIM01", "450 练习机");
  UnitNames(names).SetName("usb:10c4:ea60:SIM02", "700 F3C");
  // Made earlier: one of the other helicopter, one of a unit the tool could
  // not tell apart.
  SettingsImage factory;
  SettingsRecord record;
  LoadFactoryDefaults(factory, record);
  const std::time_t morning = 1797218100;
  ASSERT_TRUE(store.Save(BackupAction::kUpload, factory, 400, morning,
                         {"usb:10c4:ea60:SIM02", "700 F3C"}).ok());
  ASSERT_TRUE(store.Save(BackupAction::kPreset, factory, 400, morning + 60).ok());
  OpenWatching([&](AppContext& c) {
    c.setUnitNames(UnitNames(names));
    c.setBackups(store);
  });
  WriteBytes(a + ".usb", "10c4:ea60:SIM01\n");
  auto unitA = Plug(a);
  ASSERT_TRUE(WaitUntil(
      [&] { return view->LampsGreen() && context->unit().Settings().HasReport(); }));

  // The backup before a preset names the unit on the cable.
  view->PresetButton(4)->click();
  ASSERT_TRUE(WaitUntil([&] { return !view->Transfers().Running() && store.List().size() == 3; }));
  const BackupEntry made = store.List()[0];
  EXPECT_EQ(made.unit.identity, "usb:10c4:ea60:SIM01");
  EXPECT_EQ(made.unit.name, "450 练习机");

  messages->dialogAnswers.push_back([&](QDialog& d) {
    auto& dialog = static_cast<RestoreBackupDialog&>(d);
    QTableWidget* list = dialog.List();
    // Its own backups alone, at first.
    EXPECT_TRUE(dialog.OnlyThisUnit()->isEnabled());
    EXPECT_TRUE(dialog.OnlyThisUnit()->isChecked());
    EXPECT_EQ(dialog.OnlyThisUnit()->text(), QString::fromUtf8("只看这架"));
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 3)->text(), QString::fromUtf8("450 练习机"));
    EXPECT_EQ(dialog.ChosenPath(), made.path);
    SaveGrab(dialog.grab(), "restore_backup_only_this_unit");
    // Every backup, each with its unit; the choice stays.
    dialog.OnlyThisUnit()->setChecked(false);
    EXPECT_EQ(list->rowCount(), 3);
    if (list->rowCount() == 3) {
      EXPECT_EQ(list->item(0, 3)->text(), QString::fromUtf8("450 练习机"));
      EXPECT_EQ(list->item(1, 3)->text(), QString());
      EXPECT_EQ(list->item(2, 3)->text(), QString::fromUtf8("700 F3C"));
    }
    EXPECT_EQ(dialog.ChosenPath(), made.path);
    SaveGrab(dialog.grab(), "restore_backup_every_unit");
    // Renamed since: the list calls it by today's name.
    UnitNames(names).SetName("usb:10c4:ea60:SIM02", "700 比赛机");
    dialog.OnlyThisUnit()->setChecked(true);
    dialog.OnlyThisUnit()->setChecked(false);
    if (list->rowCount() == 3) {
      EXPECT_EQ(list->item(2, 3)->text(), QString::fromUtf8("700 比赛机"));
    }
    return QDialog::Rejected;
  });
  frame->OnCommand(kCmdRestoreBackup);
  EXPECT_EQ(messages->dialogs.size(), 1u);
}

TEST_F(PortFollowTest, AUnitKnownByItsSocketIsToldSoWhenAskedItsName) {
  OpenWatching();
  messages->textAnswers.push_back(QString());  // not named now
  WriteBytes(a + ".usb", "10c4:ea60\n");  // an adapter without a serial number
  auto unitA = Plug(a);
  ASSERT_TRUE(WaitUntil([&] { return messages->textQuestions.size() == 1; }));
  EXPECT_TRUE(messages->textQuestions[0].startsWith(QString::fromUtf8("这是哪架飞机？")));
  EXPECT_TRUE(messages->textQuestions[0].contains(QString::fromUtf8("没有序列号")));
}

TEST_F(PortFollowTest, AUnitWithoutAnIdentityIsNotAskedAndCannotBeNamed) {
  OpenWatching();
  auto unitA = Plug(a);
  ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }));
  Pump(50);
  EXPECT_TRUE(messages->textQuestions.empty());
  EXPECT_EQ(frame->windowTitle(), "VELM4.0");
  frame->findChild<QAction*>(QStringLiteral("cmd%1").arg(kCmdNameUnit))->trigger();
  EXPECT_TRUE(messages->textQuestions.empty());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(Messages()[0].contains(QString::fromUtf8("没有USB身份")));
}

}  // namespace
}  // namespace velm::test
