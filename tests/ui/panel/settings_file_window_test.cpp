// The settings-file commands of the main window: open, save and upload.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "controls/framework/main_window.h"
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
  view->Slider(1)->triggerAction(QAbstractSlider::SliderToMaximum);
  Command(kCmdOpenSettings, Path("part.ini"));
  EXPECT_TRUE(messages->messages.empty());
  EXPECT_EQ(view->Panel().Value(0), 44);  // 300 keeps its low 8 bits
  EXPECT_EQ(unit.record.YawGain, -1);
  EXPECT_EQ(unit.record.FixMode, 2);
  EXPECT_EQ(unit.record.Acc1, 0);
  EXPECT_EQ(unit.image[RPMGainI], 0);
  // A missing key reads 0 and the panel shows the 0 the record holds, even
  // though the slider stops at its end.
  EXPECT_EQ(unit.record.PitchGain, 0);
  EXPECT_EQ(view->Panel().Value(1), 0);
  EXPECT_EQ(EditText(1), "0");
  EXPECT_EQ(TrackBarPosition(view->Slider(1)), 125);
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
  Unit& unit = context->unit();
  view->Slider(1)->triggerAction(QAbstractSlider::SliderToMaximum);
  unit.record.TailGainP = 77;
  unit.image[HardCoef] = 33;
  const SettingsRecord record = unit.record;
  const SettingsImage image = unit.image;
  for (const Case& c : cases) {
    messages->messages.clear();
    Command(kCmdOpenSettings, Path(c.name));
    ASSERT_EQ(messages->messages.size(), 1u) << c.name;
    EXPECT_TRUE(messages->messages[0].text.contains(QString::fromUtf8(c.says)))
        << c.name << ": " << messages->messages[0].text.toStdString();
    EXPECT_TRUE(messages->messages[0].text.contains(Path(c.name))) << c.name;
    EXPECT_EQ(unit.record, record) << c.name;
    EXPECT_EQ(unit.image, image) << c.name;
    EXPECT_EQ(EditText(1), "125") << c.name;
  }
  EXPECT_EQ(pty.Read(1, 100).size(), 0u);
}

TEST_F(SettingsFileWindow, UploadSendsTheRecordOnlyOverAnOpenPort) {
  Unit& unit = context->unit();
  unit.record.PitchAgility = 20;
  unit.record.SpinSpeed1 = 50;  // wins for the pitch agility byte
  unit.record.ReceiverType = 5;
  const SettingsImage before = unit.image;
  frame->OnCommand(kCmdUploadSettings);
  ASSERT_EQ(messages->messages.size(), 1u);
  // Not connected: no success, nothing sent and nothing changed.
  EXPECT_NE(messages->messages[0].text, "配置文件上传完成！");
  EXPECT_TRUE(messages->messages[0].text.contains("尚未连接"));
  EXPECT_EQ(unit.image, before);
  EXPECT_EQ(frame->ProgressPosition(), 0);

  // With the port open the frame reaches the unit.
  PressConnect();
  pty.Read(kWireFrameSize, 1000);  // the connect query
  frame->OnCommand(kCmdUploadSettings);
  ASSERT_EQ(messages->messages.size(), 2u);
  EXPECT_EQ(messages->messages[1].text, "配置文件上传完成！");
  EXPECT_EQ(unit.image[PitchAgility], 50);
  EXPECT_EQ(unit.image[ReceiverType], 0);
  EXPECT_EQ(frame->ProgressPosition(), 0);
  const Bytes f = pty.Read(kWireFrameSize, 1000);
  ASSERT_EQ(f.size(), kWireFrameSize);
  EXPECT_EQ(f[80], kCmdSettings);
  EXPECT_EQ(f[2 + PitchAgility], 50);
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

}  // namespace
}  // namespace velm::test
