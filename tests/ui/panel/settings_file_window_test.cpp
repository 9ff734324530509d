// The settings-file commands of the main window: open, save and upload.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "controls/main_frame.h"
#include "link/frame_codec.h"
#include "support/main_window_fixture.h"
#include "support/pty_pair.h"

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
  static QString Text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QTemporaryDir dir;
  PtyPair pty;
};

TEST_F(SettingsFileWindow, SavedSettingsComeBackIntoRecordAndPanel) {
  Unit& unit = context->unit();
  view->Form().ItemAs<QSlider>(1002)->triggerAction(QAbstractSlider::SliderToMaximum);
  unit.record.ServoDirCH1 = -1;
  unit.record.TailGainP = 77;
  unit.image[HardCoef] = 33;
  Command(kCmdSaveSettings, Path("model"));
  const QString text = Text(Path("model.ini"));
  EXPECT_TRUE(text.contains("PitchAgility=60\r\n"));
  EXPECT_TRUE(text.contains("ServoDirCH1=-1\r\n"));
  EXPECT_TRUE(text.contains("HardCoef=33\r\n"));
  EXPECT_EQ(unit.record.PitchAgility, 60);  // taken from the slider on saving

  // Change everything, then open the file again.
  const SettingsRecord saved = unit.record;
  unit.record = SettingsRecord{};
  unit.image[HardCoef] = 0;
  view->Form().ItemAs<QSlider>(1002)->triggerAction(QAbstractSlider::SliderToMinimum);
  Command(kCmdOpenSettings, Path("model.ini"));
  EXPECT_EQ(EditText(0), "60");
  EXPECT_EQ(TrackBarPosition(view->Slider(0)), 15);
  EXPECT_EQ(unit.record.ServoDirCH1, -1);
  EXPECT_EQ(unit.record.TailGainP, 77);
  EXPECT_EQ(unit.image[HardCoef], 33);
  SettingsRecord expected = saved;
  expected.DefaulParameters = unit.record.DefaulParameters;
  EXPECT_EQ(unit.record, expected);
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
  f.write("[section1]\r\nPitchAgility=300\r\nYawGain=-1\r\n[section2]\r\nFixMode=2\r\n");
  f.close();
  Unit& unit = context->unit();
  unit.image[RPMGainI] = 55;
  unit.record.Acc1 = 9;
  Command(kCmdOpenSettings, Path("part.ini"));
  EXPECT_EQ(view->Panel().Value(0), 44);  // 300 keeps its low 8 bits
  EXPECT_EQ(unit.record.YawGain, -1);
  EXPECT_EQ(unit.record.FixMode, 2);
  EXPECT_EQ(unit.record.Acc1, 0);
  EXPECT_EQ(unit.image[RPMGainI], 0);
}

TEST_F(SettingsFileWindow, UploadSendsTheRecordEvenWithoutALink) {
  Unit& unit = context->unit();
  unit.record.PitchAgility = 20;
  unit.record.SpinSpeed1 = 50;  // wins for the pitch agility byte
  unit.record.ReceiverType = 5;
  frame->OnCommand(kCmdUploadSettings);
  ASSERT_EQ(messages->messages.size(), 1u);
  EXPECT_EQ(messages->messages[0].text, "配置文件上传完成！");
  EXPECT_EQ(unit.image[PitchAgility], 50);
  EXPECT_EQ(unit.image[ReceiverType], 0);
  EXPECT_EQ(frame->ProgressPosition(), 0);

  // With the port open the frame reaches the unit.
  PressConnect();
  pty.Read(kWireFrameSize, 1000);  // the connect query
  frame->OnCommand(kCmdUploadSettings);
  const Bytes f = pty.Read(kWireFrameSize, 1000);
  ASSERT_EQ(f.size(), kWireFrameSize);
  EXPECT_EQ(f[80], kCmdSettings);
  EXPECT_EQ(f[2 + PitchAgility], 50);
}

TEST_F(SettingsFileWindow, AFailedSaveIsReported) {
  Command(kCmdSaveSettings, dir.filePath("no/such/folder/m.ini"));
  ASSERT_EQ(messages->messages.size(), 1u);
  EXPECT_TRUE(messages->messages[0].text.startsWith("配置文件保存失败"));
}

}  // namespace
}  // namespace velm::test
