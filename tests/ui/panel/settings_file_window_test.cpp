// The settings-file commands of the main window: open, save and upload,
// and the marks on values that are not yet on the unit.
#include <sys/stat.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "controls/framework/main_window.h"
#include "link/frame_codec.h"
#include "panel/changes_dialog.h"
#include "settings_file/settings_diff.h"
#include "support/main_window_fixture.h"
#include "support/played_unit.h"
#include "support/pty_pair.h"
#include "support/unit_frames.h"
#include "support/widget_grab.h"

namespace velm::test {
namespace {

class SettingsFileWindow : public MainWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(pty.ok());
    Open({pty.path()});
  }
  void Command(int id, const QString& answer) {
    messages->fileAnswers.push_back(answer);
    frame->OnCommand(id);
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  SettingsStore& Store() { return context->unit().Settings(); }
  // A file of the unit's start values but for the pitch agility, RollGainP
  // and TailGainP, saved from the window.
  void WriteModelFile(const QString& path) {
    Store().Ask(PitchAgility, 50);
    Store().Ask(RollGainP, 90);
    Store().Ask(TailGainP, 77);
    messages->fileAnswers.push_back(path);
    frame->OnCommand(kCmdSaveSettings);
    Store().DropAsked();
    ASSERT_TRUE(QFile::exists(path));
  }
  // The pilot's slider move has gone to the store (no link: asked only).
  void MoveSlider(int id, QAbstractSlider::SliderAction action) {
    view->Form().ItemAs<QSlider>(id)->triggerAction(action);
    Pump(MainForm::kSliderSettleMs + 100);
  }
  static QString Text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QTemporaryDir dir;
  PtyPair pty;
};

TEST_F(SettingsFileWindow, SavedSettingsComeBackAsTheValuesShown) {
  MoveSlider(1002, QAbstractSlider::SliderToMaximum);
  Store().Ask(ServoDirCH1, -1);
  Store().Ask(TailGainP, 77);
  Store().Ask(HardCoef, 33);
  Command(kCmdSaveSettings, Path("model"));
  const QString text = Text(Path("model.ini"));
  EXPECT_TRUE(text.contains("PitchAgility=60\r\n"));
  EXPECT_TRUE(text.contains("ServoDirCH1=-1\r\n"));
  EXPECT_TRUE(text.contains("HardCoef=33\r\n"));
  const SettingsImage saved = Store().Values();

  // Change everything, then open the file again.
  Store().DropAsked();
  MoveSlider(1002, QAbstractSlider::SliderToMinimum);
  ASSERT_NE(Store().Values(), saved);
  Command(kCmdOpenSettings, Path("model.ini"));
  EXPECT_TRUE(WaitUntil([&] { return EditText(0) == "60"; }));
  EXPECT_EQ(TrackBarPosition(view->Slider(0)), 15);
  EXPECT_EQ(Store().Value(ServoDirCH1), -1);
  EXPECT_EQ(Store().Value(TailGainP), 77);
  EXPECT_EQ(Store().Value(HardCoef), 33);
  EXPECT_EQ(Store().Values(), saved);
  EXPECT_EQ(pty.Read(1, 200).size(), 0u);  // nothing went to the unit
}

TEST_F(SettingsFileWindow, SaveNamesAndShortPaths) {
  Command(kCmdSaveSettings, Path("x"));
  EXPECT_TRUE(QFile::exists(Path("x.ini")));
  Command(kCmdSaveSettings, Path("y.INI"));
  EXPECT_TRUE(QFile::exists(Path("y.INI.ini")));
  Command(kCmdSaveSettings, Path("z.ini"));
  EXPECT_TRUE(QFile::exists(Path("z.ini")));
  EXPECT_FALSE(QFile::exists(Path("z.ini.ini")));
  EXPECT_TRUE(messages->messages.empty());

  Command(kCmdOpenSettings, "a.in");
  ASSERT_EQ(messages->messages.size(), 1u);
  EXPECT_EQ(messages->messages[0].text, "文件名太短，请重新选择");
  Command(kCmdOpenSettings, "");  // cancelled
  EXPECT_EQ(messages->messages.size(), 1u);
}

TEST_F(SettingsFileWindow, AFileWithoutSection3ReadsZerosThere) {
  QFile f(Path("part.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[section1]\r\nPitchGain=300\r\nYawGain=-1\r\n[section2]\r\nFixMode=2\r\n");
  f.close();
  Store().Ask(RPMGainI, 55);
  Store().Ask(Acc1, 9);
  MoveSlider(1003, QAbstractSlider::SliderToMaximum);
  Command(kCmdOpenSettings, Path("part.ini"));
  EXPECT_TRUE(messages->messages.empty());
  EXPECT_TRUE(WaitUntil([&] { return view->Panel().Value(1) == 44; }));  // 300 keeps its low 8 bits
  EXPECT_EQ(Store().Value(YawGain), -1);
  EXPECT_EQ(Store().Value(FixMode), 2);
  EXPECT_EQ(Store().Value(Acc1), 0);
  EXPECT_EQ(Store().Value(RPMGainI), 0);
  // The agility bytes come from section 3, which is not there.
  EXPECT_EQ(Store().Value(PitchAgility), 0);
  // A missing key reads 0 and the panel shows that 0, even though the
  // slider stops at its end.
  EXPECT_EQ(Store().Value(RollGain), 0);
  EXPECT_EQ(view->Panel().Value(3), 0);
  EXPECT_EQ(EditText(3), "0");
  EXPECT_EQ(TrackBarPosition(view->Slider(3)), 125);
}

TEST_F(SettingsFileWindow, WhatCannotBeReadIsSaidAndChangesNothing) {
  auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write("other.ini", "[General]\r\ngeometry=@ByteArray(1)\r\n");
  write("huge.ini", QByteArray("[section1]\nPitchGain=40\n") + QByteArray(1 << 20, '\n'));
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
  ASSERT_EQ(mkfifo(Path("fifo.ini").toLocal8Bit().constData(), 0600), 0);
  struct Case {
    const char* name;
    const char* says;
  };
  const Case cases[] = {
      {"other.ini", "不是配置文件"},
      {"huge.ini", "太大"},
      {"folder.ini", "不是普通文件"},
      {"fifo.ini", "不是普通文件"},  // no writer: must not hang the window
      {"missing.ini", "找不到配置文件"},
  };
  MoveSlider(1003, QAbstractSlider::SliderToMaximum);
  Store().Ask(TailGainP, 77);
  Store().Ask(HardCoef, 33);
  const SettingsImage values = Store().Values();
  for (const Case& c : cases) {
    messages->messages.clear();
    Command(kCmdOpenSettings, Path(c.name));
    ASSERT_EQ(messages->messages.size(), 1u) << c.name;
    EXPECT_TRUE(messages->messages[0].text.contains(QString::fromUtf8(c.says)))
        << c.name << ": " << messages->messages[0].text.toStdString();
    EXPECT_TRUE(messages->messages[0].text.contains(Path(c.name))) << c.name;
    EXPECT_EQ(Store().Values(), values) << c.name;
    EXPECT_EQ(EditText(1), "125") << c.name;
  }
  EXPECT_EQ(pty.Read(1, 100).size(), 0u);
}

TEST_F(SettingsFileWindow, UploadSaysDoneOnlyOnceTheUnitReportedItBack) {
  WriteModelFile(Path("model.ini"));
  Command(kCmdOpenSettings, Path("model.ini"));
  ASSERT_TRUE(messages->messages.empty());
  const SettingsImage fromFile = Store().Values();
  frame->OnCommand(kCmdUploadSettings);
  ASSERT_TRUE(WaitUntil([&] { return !messages->messages.empty(); }));
  // Not connected: no success, nothing sent and nothing changed.
  EXPECT_NE(messages->messages[0].text, "配置文件上传完成！");
  EXPECT_TRUE(messages->messages[0].text.contains("尚未连接"));
  EXPECT_EQ(Store().Values(), fromFile);
  EXPECT_EQ(frame->ProgressPosition(), 0);

  // Connected, the unit reported its own settings; the upload shows what
  // changes, sends the file's values and reads them back.
  PlayedUnit unit(pty, context->unit());
  PressConnect();
  ASSERT_TRUE(unit.AnswerConnect());
  // A new connection forgets what was asked for before it: the file again.
  EXPECT_NE(Store().Values(), fromFile);
  Command(kCmdOpenSettings, Path("model.ini"));
  ASSERT_EQ(Store().Values(), fromFile);
  messages->messages.clear();
  int rows = -1;
  messages->dialogAnswers.push_back([&](QDialog& d) {
    rows = static_cast<ChangesDialog&>(d).Table()->rowCount();
    return QDialog::Accepted;
  });
  frame->OnCommand(kCmdUploadSettings);
  EXPECT_EQ(messages->dialogs, std::vector<QString>{"changesDialog"});
  // Every setting the file changes is listed (the three the file was made
  // with, and the gains this unit holds otherwise).
  const auto changes = CompareImages(Store().Reported(), fromFile);
  EXPECT_GE(changes.size(), 3u);
  EXPECT_EQ(rows, static_cast<int>(changes.size()));
  // The settings frame and the query that reads it back are out; the unit
  // has not answered: nothing is said yet.
  const auto sent = unit.Frames(/*answer=*/false);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].command, kCmdSettings);
  EXPECT_EQ(sent[0].Setting(PitchAgility), 50);
  EXPECT_EQ(sent[0].Setting(RollGainP), 90);
  EXPECT_EQ(sent[1].command, kCmdQuery);
  Pump(200);
  EXPECT_TRUE(messages->messages.empty());
  EXPECT_EQ(frame->ProgressPosition(), 50);
  // The unit answers the frame and the query with what it now holds.
  for (const SentFrame& f : sent) {
    if (f.command == kCmdSettings) unit.held = f.Settings();
    pty.Write(SettingsFrame(static_cast<std::uint8_t>(f.counter), unit.held));
  }
  ASSERT_TRUE(WaitUntil([&] { return !messages->messages.empty(); }));
  EXPECT_EQ(messages->messages[0].text, "配置文件上传完成！");
  EXPECT_EQ(messages->messages[0].icon, MessageService::Icon::kInformation);
  EXPECT_EQ(Store().ReportedValue(RollGainP), 90);
  EXPECT_FALSE(Store().AnySent());
  EXPECT_EQ(frame->ProgressPosition(), 0);
}

TEST_F(SettingsFileWindow, OpenedValuesAreMarkedUntilTheyAreSent) {
  PlayedUnit unit(pty, context->unit());
  PressConnect();
  ASSERT_TRUE(unit.AnswerConnect());
  ASSERT_EQ(frame->StatusText(), "VELM陀螺仪已连接！");
  const SettingsImage unitsOwn = unit.held;
  struct Case {
    const char* what;
    std::function<void()> send;
  };
  const Case cases[] = {
      {"upload",
       [&] {
         messages->dialogAnswers.push_back([](QDialog&) { return QDialog::Accepted; });
         frame->OnCommand(kCmdUploadSettings);
       }},
      {"a slider moved",
       [&] { view->Slider(kYawGain)->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
      {"a box confirmed",
       [&] {
         view->Edit(kRollGain)->setText("33");
         QTest::keyClick(view->Edit(kRollGain), Qt::Key_Return);
       }},
  };
  WriteModelFile(Path("model.ini"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Command(kCmdOpenSettings, Path("model.ini"));
    // The pitch agility differs from the unit's; the other panel values
    // are what it holds.
    ASSERT_TRUE(WaitUntil([&] { return view->PanelParts().Marked(kPitchAgility); }));
    for (std::size_t i = 1; i < kPanelValueCount; ++i)
      EXPECT_FALSE(view->PanelParts().Marked(i)) << i;
    EXPECT_EQ(EditText(kPitchAgility), "50");
    EXPECT_TRUE(view->Edit(kPitchAgility)->accessibleName().endsWith("（尚未上传到VELM）"))
        << view->Edit(kPitchAgility)->accessibleName().toStdString();
    EXPECT_TRUE(view->Slider(kPitchAgility)->accessibleName().endsWith("（尚未上传到VELM）"));
    EXPECT_FALSE(view->Edit(kPitchGain)->accessibleName().contains("尚未上传"));
    EXPECT_TRUE(frame->StatusText().startsWith("标出的值还不在VELM中"))
        << frame->StatusText().toStdString();
    EXPECT_TRUE(unit.Frames().empty());  // opening sends nothing
    if (std::string(c.what) == "upload") SaveGrab(frame->grab(), "main_window_marked");

    c.send();
    Pump(MainForm::kSliderSettleMs + 100);
    const auto frames = unit.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].Setting(PitchAgility), 50);
    EXPECT_EQ(frames[0].Setting(TailGainP), 77);  // what no box shows goes too
    EXPECT_TRUE(WaitUntil([&] { return !view->PanelParts().Marked(kPitchAgility); }));
    EXPECT_FALSE(view->Edit(kPitchAgility)->accessibleName().contains("尚未上传"));
    EXPECT_EQ(frame->StatusText(), "VELM陀螺仪已连接！");
    EXPECT_EQ(Store().ReportedValue(PitchAgility), 50);
    // The unit goes back to its own values for the next case.
    unit.held = unitsOwn;
    context->unit().AskForSettings();
    unit.Frames();
    ASSERT_TRUE(WaitUntil([&] { return EditText(kPitchAgility) == "15"; }));
  }
}

TEST_F(SettingsFileWindow, AFailedSaveIsReportedAndAWideTextFileKeptWhole) {
  Command(kCmdSaveSettings, dir.filePath("no/such/folder/m.ini"));
  ASSERT_EQ(messages->messages.size(), 1u);
  EXPECT_TRUE(messages->messages[0].text.startsWith("配置文件保存失败"));

  const QByteArray utf16("\xFF\xFE[\0s\0]\0\r\0\n\0", 12);
  QFile f(Path("wide.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(utf16);
  f.close();
  Command(kCmdSaveSettings, Path("wide.ini"));
  ASSERT_EQ(messages->messages.size(), 2u);
  EXPECT_TRUE(messages->messages[1].text.contains("不是普通文本文件"));
  QFile back(Path("wide.ini"));
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll(), utf16);
}

// What the panel shows before any unit reported is what a file saves: the
// gains start at the least the panel allows, in the boxes and in the store.
TEST_F(SettingsFileWindow, BeforeAnyReportTheStoreHoldsWhatThePanelShows) {
  const std::vector<int> shown = ShownValues();
  EXPECT_EQ(shown, (std::vector<int>{15, 10, 15, 10, 15, 15, 10}));
  MoveSlider(1002, QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(ShownValues(), (std::vector<int>{60, 10, 15, 10, 15, 15, 10}));
  Command(kCmdSaveSettings, Path("start"));
  const QString text = Text(Path("start.ini"));
  EXPECT_TRUE(text.contains("PitchGain=10\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("YawGain=10\r\n"));
}

// A slider moved by a key waits a moment before it is sent; a save or an
// open in that moment goes by what the pilot sees.
TEST_F(SettingsFileWindow, ASliderMoveStillRestingIsSavedAndGivesWayToAnOpenedFile) {
  QSlider* pitch = view->Form().ItemAs<QSlider>(1002);
  pitch->setFocus();
  QTest::keyClick(pitch, Qt::Key_Up);
  ASSERT_EQ(EditText(0), "16");
  Command(kCmdSaveSettings, Path("moved"));  // at once, before the move rests
  EXPECT_TRUE(Text(Path("moved.ini")).contains("PitchAgility=16\r\n"));

  // A file with 40, opened within the moment of another move: 40 stays.
  Store().DropAsked();
  WriteModelFile(Path("forty.ini"));
  QFile f(Path("forty.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QString t = QString::fromUtf8(f.readAll());
  t.replace(QRegularExpression("PitchAgility=\\d+"), "PitchAgility=40");
  t.replace(QRegularExpression("SpinSpeed1=\\d+"), "SpinSpeed1=40");
  f.resize(0);
  f.write(t.toUtf8());
  f.close();
  QTest::keyClick(pitch, Qt::Key_Up);
  Command(kCmdOpenSettings, Path("forty.ini"));
  Pump(MainForm::kSliderSettleMs + 200);
  EXPECT_EQ(EditText(0), "40");
  EXPECT_EQ(Store().Value(PitchAgility), 40);
}

}  // namespace
}  // namespace velm::test
