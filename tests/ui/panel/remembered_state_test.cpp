// What the tool keeps between runs: the port, the folders of the file
// dialogs and the window's place; and where a remembered place ends up when
// the screens have changed.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "controls/framework/app_settings.h"
#include "controls/framework/screen_fit.h"
#include "support/main_window_fixture.h"

namespace velm::test {
namespace {

class RememberedState : public MainWindowFixture {
 protected:
  QComboBox* PortList() const { return view->Form().ItemAs<QComboBox>(kIdPortList); }
};

TEST_F(RememberedState, ThePortChosenLastIsChosenAgainWhenListed) {
  struct Case {
    const char* remembered;
    const char* named;  // on the command line
    int chosen;
    int listed;
  } cases[] = {
      {"/dev/ttyUSB1", "", 1, 3},           // remembered and listed
      {"/dev/ttyUSB7", "", 0, 3},           // no longer there: the first
      {"", "", 0, 3},                       // nothing remembered
      {"/dev/ttyUSB1", "/dev/ttyACM0", 2, 3},  // the command line wins
      {"/dev/ttyUSB1", "/tmp/velm-unit", 3, 4},  // named but not listed: added
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.remembered) + " / " + c.named);
    Open({"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0"}, [&](AppContext& ctx) {
      ctx.settings().SetLastPort(QString::fromUtf8(c.remembered));
      ctx.setStartPort(c.named);
    });
    EXPECT_EQ(PortList()->currentIndex(), c.chosen);
    EXPECT_EQ(PortList()->count(), c.listed);
    TearDown();
  }
}

TEST_F(RememberedState, ChoosingOrConnectingAPortRemembersIt) {
  Open({"/nonexistent/velm-a", "/nonexistent/velm-b"});
  emit PortList()->activated(1);
  EXPECT_EQ(context->settings().LastPort(), "/nonexistent/velm-b");
  context->settings().SetLastPort({});
  PressConnect();  // fails: the device is not there, but it was the choice
  EXPECT_EQ(context->settings().LastPort(), "/nonexistent/velm-b");
}

TEST_F(RememberedState, FileDialogsOpenInTheFolderLastUsedForTheirKind) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkpath("models") && QDir(dir.path()).mkpath("firmware"));
  const QString models = dir.filePath("models");
  const QString firmware = dir.filePath("firmware");
  QFile bin(firmware + "/v401.bin");
  ASSERT_TRUE(bin.open(QIODevice::WriteOnly) && bin.write("x", 1) == 1);
  bin.close();
  Open({"/nonexistent/velm-a"});

  // The first time the dialogs choose for themselves.
  messages->fileAnswers.push_back(models + "/heli");
  frame->OnCommand(kCmdSaveSettings);
  ASSERT_EQ(messages->fileFolders.size(), 1u);
  EXPECT_EQ(messages->fileFolders[0], "");
  // Opening goes where saving went; firmware has a folder of its own.
  frame->OnCommand(kCmdOpenSettings);  // cancelled
  messages->fileAnswers.push_back(firmware + "/v401.bin");
  Button(kIdFirmwareOpen)->click();
  Button(kIdFirmwareOpen)->click();  // cancelled
  frame->OnCommand(kCmdOpenSettings);  // cancelled: forgets nothing
  ASSERT_EQ(messages->fileFolders.size(), 5u);
  EXPECT_EQ(messages->fileFolders[1], models);
  EXPECT_EQ(messages->fileFolders[2], "");
  EXPECT_EQ(messages->fileFolders[3], firmware);
  EXPECT_EQ(messages->fileFolders[4], models);

  // A folder removed since is no place to start.
  ASSERT_TRUE(QDir(models).removeRecursively());
  frame->OnCommand(kCmdOpenSettings);
  EXPECT_EQ(messages->fileFolders.back(), "");
}

TEST(AppSettingsStore, ValuesSurviveInTheStoreAndNothingElseIsWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("velm.conf");
  {
    AppSettings settings;
    settings.UseStore(std::make_unique<QSettings>(path, QSettings::IniFormat));
    settings.SetLastPort("/dev/ttyUSB0");
    settings.RememberFile(FileKind::kFirmware, dir.filePath("v4.bin"));
    settings.RememberFile(FileKind::kOther, dir.filePath("notes.txt"));
    settings.SetWindowPos({120, 80});
    settings.SetLanguage("en");
  }
  AppSettings again;
  again.UseStore(std::make_unique<QSettings>(path, QSettings::IniFormat));
  EXPECT_EQ(again.LastPort(), "/dev/ttyUSB0");
  EXPECT_EQ(again.Folder(FileKind::kFirmware), dir.path());
  EXPECT_EQ(again.Folder(FileKind::kSettings), "");
  EXPECT_EQ(again.WindowPos(), QPoint(120, 80));
  EXPECT_EQ(again.Language(), "en");
  QSettings raw(path, QSettings::IniFormat);
  EXPECT_EQ(raw.allKeys().size(), 4);

  // Anything but the two languages is as good as nothing chosen.
  raw.setValue("window/chosenLanguage", "fr");
  raw.sync();
  AppSettings third;
  third.UseStore(std::make_unique<QSettings>(path, QSettings::IniFormat));
  EXPECT_EQ(third.Language(), "");
}

TEST(AppSettingsStore, FiltersNameTheKindOfFile) {
  EXPECT_EQ(FileKindOf("配置文件 (*.ini)|*.ini||"), FileKind::kSettings);
  EXPECT_EQ(FileKindOf("Bin File|*.bin|"), FileKind::kFirmware);
  EXPECT_EQ(FileKindOf("Bin File|*.BIN|"), FileKind::kFirmware);
  EXPECT_EQ(FileKindOf("*.ini|*.txt||"), FileKind::kOther);  // the text is no pattern
  EXPECT_EQ(FileKindOf(""), FileKind::kOther);
}

TEST(WindowPlace, ARememberedPlaceIsKeptOnAScreenAndMovedOntoOneOtherwise) {
  const QSize window(1000, 700);
  const QRect laptop(0, 0, 1920, 1050);
  const QRect right(1920, 0, 1280, 1000);
  const QRect netbook(0, 0, 1024, 576);
  struct Case {
    const char* what;
    QPoint pos;
    std::vector<QRect> screens;
    QPoint expected;
  } cases[] = {
      {"on the screen", {100, 100}, {laptop}, {100, 100}},
      {"partly off the right edge, title bar still on", {1500, 300}, {laptop}, {1500, 300}},
      {"on a second screen", {2100, 50}, {laptop, right}, {2100, 50}},
      {"second screen gone", {2100, 50}, {laptop}, {920, 50}},
      {"above the top", {200, -400}, {laptop}, {200, 0}},
      {"far away", {-5000, 9000}, {laptop, right}, {0, 350}},
      {"title bar below a small screen", {300, 560}, {netbook}, {24, 0}},
      {"no screens known", {300, 200}, {}, {300, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceOnScreens(c.pos, window, c.screens), c.expected);
  }
}

}  // namespace
}  // namespace velm::test
