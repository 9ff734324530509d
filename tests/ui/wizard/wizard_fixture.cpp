/*
 * Builds a tool context around a message recorder, opens the unit's port on the pseudo-terminal or
 * a given path, and feeds the unit `unitImage` as a settings frame, so tests can drive the wizard
 * and read what it wrote.
 */
#include "wizard_fixture.h"

#include <QPushButton>

#include "link/frame_codec.h"
#include "support/unit_frames.h"
#include "wizard/wizard_templates.h"

namespace velm::test {

void WizardFixture::SetUp() {
  ASSERT_TRUE(pty.ok());
  auto recorder = std::make_unique<RecordingMessageService>();
  // The raw pointer is kept before the recorder moves into the context, so it stays valid only
  // until `context` is reset.
  messages = recorder.get();
  context = std::make_unique<AppContext>(std::move(recorder));
  context->skin().Start("IDR_MYTYPE1", "MYTYPE");
}

void WizardFixture::TearDown() {
  // The wizard is destroyed first because it was built on `*context`.
  wizard.reset();
  context.reset();
}

void WizardFixture::OpenPort(const std::string& path) {
  ASSERT_TRUE(context->unit().OpenPort(1, path.empty() ? pty.path() : path).ok());
  Report();
}

void WizardFixture::Report() {
  Unit& unit = context->unit();
  // Stamped with the link's current counter, the frame reads as the answer to the last frame sent.
  unit.Feed(SettingsFrame(unit.Link().TxCounter, unitImage));
}

void WizardFixture::OpenWizard() {
  wizard = std::make_unique<SetupWizard>(*context, nullptr);
  wizard->show();
  Pump(20);
}

std::vector<SentFrame> WizardFixture::Frames(int quietMs) {
  Pump(10);
  return ReadSentFrames(pty, quietMs);
}

void WizardFixture::Next() { wizard->Form().ItemAs<QPushButton>(kIdWizardNext)->click(); }

void WizardFixture::Previous() {
  wizard->Form().ItemAs<QPushButton>(kIdWizardPrevious)->click();
}

std::vector<QString> WizardFixture::Messages() const {
  std::vector<QString> texts;
  for (const auto& m : messages->messages) texts.push_back(m.text);
  return texts;
}

}  // namespace velm::test
