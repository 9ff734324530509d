// The real main window against the simulated unit, for the firmware
// upgrade: a firmware file picked with "打开", "开始升级" pressed with the
// question before it answered, and what the unit saw and took.
#pragma once

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "settings_file/backup_store.h"
#include "sim/sim_runner.h"
#include "support/main_window_fixture.h"

namespace velm::test {

class FirmwareFixture : public MainWindowFixture {
 protected:
  // The window on the simulated unit's line; with `backups`, backups go
  // into the test's folder "backups".
  void Start(sim::RunnerConfig config = {}, bool backups = false) {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(runner.Start(config));
    const std::string folder = BackupFolder();
    Open({runner.Path()}, [&](AppContext& c) {
      if (backups) c.setBackups(BackupStore(folder));
    });
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    runner.Stop();
  }
  std::string BackupFolder() const { return dir.filePath("backups").toStdString(); }

  // Writes a file of n bytes, named `name` (by default "fw<n>.bin"), and
  // picks it with the open button.
  Bytes Choose(std::size_t n, QString name = {}) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    if (name.isEmpty()) name = QStringLiteral("fw%1.bin").arg(n);
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(n));
    f.close();
    messages->fileAnswers.push_back(path);
    Button(kIdFirmwareOpen)->click();
    return bytes;
  }
  // Presses start, says yes to the question before the first byte (when it
  // is asked), and waits for the ending's message; empty when none came.
  QString Upgrade(int timeoutMs = kWaitMs) {
    const std::size_t said = messages->messages.size();
    const std::size_t asked = messages->questions.size();
    messages->answers.push_back(true);
    Button(kIdFirmwareStart)->click();
    if (messages->questions.size() == asked) messages->answers.pop_back();  // refused before
    if (view->Upgrade().Running()) {
      EXPECT_FALSE(Button(kIdFirmwareStart)->isEnabled());
    }
    if (!WaitUntil([&] { return messages->messages.size() > said; }, timeoutMs)) return {};
    EXPECT_TRUE(Button(kIdFirmwareStart)->isEnabled());
    EXPECT_FALSE(view->Upgrade().Running());
    EXPECT_FALSE(context->unit().LoaderBusy());
    return messages->messages.back().text;
  }
  // Connects, and waits for the lamps to turn green.
  void Connect() {
    PressConnect();
    ASSERT_TRUE(WaitUntil([&] { return view->LampsGreen(); }, kWaitMs));
  }

  // Something of the simulated unit, read under its lock.
  template <typename T>
  T Sim(const std::function<T(sim::SimUnit&)>& read) {
    T value{};
    runner.With([&](sim::SimUnit& u) { value = read(u); });
    return value;
  }
  Bytes Firmware() {
    return Sim<Bytes>([](sim::SimUnit& u) { return u.Firmware(); });
  }
  int Uploads() {
    return Sim<int>([](sim::SimUnit& u) { return u.Stats().firmwareUploads; });
  }
  // What the unit has received, once the last byte the tool wrote is in.
  Bytes ReceivedEndingWith(std::uint8_t last) {
    Bytes line;
    WaitUntil([&] {
      line = runner.Received();
      return !line.empty() && line.back() == last;
    });
    return line;
  }
  // The unit streams status frames, and one is on its way.
  void Stream() {
    const int before = Sim<int>([](sim::SimUnit& u) {
      u.StreamStatus();
      return u.Stats().framesSent;
    });
    ASSERT_TRUE(WaitUntil(
        [&] { return Sim<int>([](sim::SimUnit& u) { return u.Stats().framesSent; }) > before; },
        kWaitMs));
  }
  // Whether the first lamp, as painted, is more green than red.
  bool LampPaintedGreen() {
    const QImage lamp = view->grab(QRect(QPoint(820, 15), QSize(24, 24))).toImage();
    long red = 0, green = 0;
    for (int y = 8; y < 16; ++y) {
      for (int x = 8; x < 16; ++x) {
        red += qRed(lamp.pixel(x, y));
        green += qGreen(lamp.pixel(x, y));
      }
    }
    return green > red;
  }

  QTemporaryDir dir;
  sim::SimRunner runner;
};

}  // namespace velm::test
