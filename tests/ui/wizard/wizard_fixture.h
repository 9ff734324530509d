// The setup wizard on its own, over an open port whose far end the test
// reads and writes, with message boxes answered by a recorder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/framework/app_context.h"
#include "support/main_window_fixture.h"
#include "support/pty_pair.h"
#include "support/recording_message_service.h"
#include "wizard/setup_wizard.h"

namespace velm::test {

// One frame the tool sent, as the far end read it.
struct SentFrame {
  int command = -1;  // 10 query, 30 settings, 50 control
  int mode = -1;     // LinkMode
  Bytes bytes;
};

class WizardFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the tool's port on `path` (the pseudo-terminal's by default).
  void OpenPort(const std::string& path = {});
  // Builds and shows the wizard (not modal).
  void OpenWizard();
  // Every frame the tool wrote since the last call.
  std::vector<SentFrame> Frames(int quietMs = 100);
  void Next();
  void Previous();
  std::vector<QString> Messages() const;

  PtyPair pty;
  RecordingMessageService* messages = nullptr;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<SetupWizard> wizard;
};

}  // namespace velm::test
