// The real main window on the offscreen platform, with message boxes and
// file dialogs answered by a recorder, and helpers to drive its controls.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/main_form.h"
#include "panel/main_form_template.h"
#include "support/pty_pair.h"
#include "support/recording_message_service.h"

namespace velm::test {

using Bytes = std::vector<std::uint8_t>;

// Runs the event loop until `done` holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);
// Runs the event loop for a while.
void Pump(int ms);

// The centre of a slider's handle, in the slider's coordinates.
QPoint HandleCentre(QSlider* slider);

class MainWindowFixture : public ::testing::Test {
 protected:
  // `ports` is what the port list shows; `prepare` runs on the context
  // before the window is made (remembered state, a port from the command line).
  void Open(const std::vector<std::string>& ports,
            const std::function<void(AppContext&)>& prepare = {});
  // The same, with the port list taken from `source` whenever ports come
  // and go.
  void OpenListing(std::function<std::vector<std::string>()> source,
                   const std::function<void(AppContext&)>& prepare = {});
  void TearDown() override;

  QPushButton* Button(int id) const { return view->Form().ItemAs<QPushButton>(id); }
  QString EditText(std::size_t i) const { return view->Edit(i)->text(); }
  std::vector<int> ShownValues() const;
  std::vector<QString> Messages() const;
  void PressConnect() { Button(kIdConnect)->click(); }

  RecordingMessageService* messages = nullptr;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<MainWindow> frame;
  MainForm* view = nullptr;
};

}  // namespace velm::test
