// The setup wizard on its own, over an open port whose far end the test
// reads and writes, with message boxes answered by a recorder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/framework/app_context.h"
#include "support/main_window_fixture.h"
#include "support/played_unit.h"
#include "support/pty_pair.h"
#include "support/recording_message_service.h"
#include "wizard/setup_wizard.h"

namespace velm::test {

class WizardFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the tool's port on `path` (the pseudo-terminal's by default),
  // and the unit reports `unitImage` as its settings, as it does when the
  // tool connects: from then on the tool sends settings.
  void OpenPort(const std::string& path = {});
  // The unit reports `unitImage` (read back by the link, as a settings frame
  // that answers the last frame sent would be).
  void Report();
  // Builds and shows the wizard (not modal).
  void OpenWizard();
  // Every frame the tool wrote since the last call.
  std::vector<SentFrame> Frames(int quietMs = 100);
  void Next();
  void Previous();
  std::vector<QString> Messages() const;

  PtyPair pty;
  // What the unit holds, for Report: the tool's start values unless a test
  // changes them.
  SettingsImage unitImage = StartImage();
  RecordingMessageService* messages = nullptr;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<SetupWizard> wizard;
};

}  // namespace velm::test
