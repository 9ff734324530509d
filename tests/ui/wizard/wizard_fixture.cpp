#include "wizard_fixture.h"

#include <QPushButton>

#include "link/frame_codec.h"
#include "wizard/wizard_templates.h"

namespace velm::test {

void WizardFixture::SetUp() {
  ASSERT_TRUE(pty.ok());
  auto recorder = std::make_unique<RecordingMessageService>();
  messages = recorder.get();
  context = std::make_unique<AppContext>(std::move(recorder));
  context->skin().Start("IDR_MYTYPE1", "MYTYPE");
}

void WizardFixture::TearDown() {
  wizard.reset();
  context.reset();
}

void WizardFixture::OpenPort(const std::string& path) {
  CommPort& port = context->unit().port;
  port.SetDevice(1, path.empty() ? pty.path() : path);
  ASSERT_TRUE(port.Open());
  ASSERT_TRUE(port.SetLine(kUnitLine));
  ASSERT_TRUE(port.Setup());
  ASSERT_TRUE(port.StartThreads(0));
}

void WizardFixture::OpenWizard() {
  wizard = std::make_unique<SetupWizard>(*context, nullptr);
  wizard->show();
  Pump(20);
}

std::vector<SentFrame> WizardFixture::Frames(int quietMs) {
  std::vector<SentFrame> frames;
  Pump(10);
  for (;;) {
    Bytes f = pty.Read(kWireFrameSize, quietMs);
    if (f.size() < kWireFrameSize) break;
    // The frame's own length is its length byte + 4, ending in 7E 0E.
    SentFrame s;
    for (std::size_t n : {std::size_t{9}, std::size_t{16}, std::size_t{87}}) {
      if (f[n - 2] == kFrameTrailer0 && f[n - 1] == kFrameTrailer1 && f[n - 4] == n - 4) {
        s.command = f[n - 7];
        s.mode = f[n - 5];
      }
    }
    s.bytes = std::move(f);
    frames.push_back(std::move(s));
  }
  return frames;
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
