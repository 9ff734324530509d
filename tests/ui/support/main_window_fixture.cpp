/*
 * Builds the real main window for tests and drives it: Open fixes the port list and turns
 * auto-connect off, then hands over to OpenListing, which creates the context around a message
 * recorder, lets the test adjust it, starts the skin, and builds the frame and form before showing
 * them. TearDown releases the window before the context it was made from. WaitUntil and Pump let
 * queued events run between steps.
 */
#include "support/main_window_fixture.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QThread>

namespace velm::test {

// Tests `done` before the clock, so a condition that already holds returns true at once, even with
// a zero timeout.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

void Pump(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
}

QPoint HandleCentre(QSlider* slider) {
  QStyleOptionSlider opt;
  opt.initFrom(slider);
  opt.subControls = QStyle::SC_None;
  opt.activeSubControls = QStyle::SC_None;
  opt.orientation = slider->orientation();
  opt.maximum = slider->maximum();
  opt.minimum = slider->minimum();
  opt.tickPosition = slider->tickPosition();
  opt.tickInterval = slider->tickInterval();
  // Vertical sliders are drawn with their minimum at the bottom, so the option flips their
  // inverted appearance to place the handle where the slider itself draws it.
  opt.upsideDown = slider->orientation() == Qt::Horizontal ? slider->invertedAppearance()
                                                           : !slider->invertedAppearance();
  opt.direction = Qt::LeftToRight;
  opt.sliderPosition = slider->sliderPosition();
  opt.sliderValue = slider->value();
  opt.singleStep = slider->singleStep();
  opt.pageStep = slider->pageStep();
  return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider)
      .center();
}

void MainWindowFixture::Open(const std::vector<std::string>& ports,
                             const std::function<void(AppContext&)>& prepare) {
  // A fixed list, mostly of names no device has: nothing connects by itself
  // at start unless the test turns it on.
  OpenListing([ports] { return ports; }, [prepare](AppContext& c) {
    c.settings().SetAutoConnect(false);
    if (prepare) prepare(c);
  });
}

void MainWindowFixture::OpenListing(std::function<std::vector<std::string>()> source,
                                    const std::function<void(AppContext&)>& prepare) {
  auto recorder = std::make_unique<RecordingMessageService>();
  // A borrowed pointer: the context owns the recorder once it is moved in, so this stays valid
  // until `context` is reset.
  messages = recorder.get();
  context = std::make_unique<AppContext>(std::move(recorder));
  // Runs before the skin starts and the window exists, so remembered settings are in place when
  // the form first updates.
  if (prepare) prepare(*context);
  context->skin().Start("IDR_MYTYPE1", "MYTYPE");
  frame = std::make_unique<MainWindow>(*context);
  view = new MainForm(*context, frame.get());
  view->SetPortSource(std::move(source));
  frame->SetView(view);
  view->OnInitialUpdate();
  frame->show();
  QApplication::setActiveWindow(frame.get());
  Pump(20);
}

void MainWindowFixture::TearDown() {
  if (frame) frame->close();
  frame.reset();
  context.reset();
}

std::vector<int> MainWindowFixture::ShownValues() const {
  std::vector<int> values;
  // Text that does not parse as a number reads as 0.
  for (std::size_t i = 0; i < kPanelValueCount; ++i) values.push_back(EditText(i).toInt());
  return values;
}

std::vector<QString> MainWindowFixture::Messages() const {
  std::vector<QString> texts;
  // Needs Open or OpenListing first; before that `messages` is null.
  for (const auto& m : messages->messages) texts.push_back(m.text);
  return texts;
}

}  // namespace velm::test
