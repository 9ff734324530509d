#include "app/application.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "controls/framework/screen_fit.h"
#include "panel/main_form.h"
#include "sim/sim_runner.h"

namespace velm {

Application::Application(AppContext& context, const AppOptions& options)
    : context_(context), options_(options) {}

Application::~Application() { ExitInstance(); }

bool Application::InitInstance() {
  if (options_.demo) {
    // A simulated unit on a pseudo-terminal, listed after the real ports.
    demo_ = std::make_unique<sim::SimRunner>();
    std::string error;
    if (demo_->Start(sim::RunnerConfig{}, &error)) {
      context_.setDemoPort(demo_->Path());
    } else {
      std::fprintf(stderr, "velm: no demo unit: %s\n", error.c_str());
      demo_.reset();
    }
  }
  // The skin comes before the main window.
  context_.skin().Start("IDR_MYTYPE1", "MYTYPE");

  frame_ = std::make_unique<MainWindow>(context_);
  view_ = new MainForm(context_, frame_.get());
  frame_->SetView(view_);
  view_->OnInitialUpdate();
  PlaceMainWindow();
  frame_->show();
  return true;
}

void Application::PlaceMainWindow() {
  // Where the pilot left it, as long as that is still on a screen (a
  // second monitor may be gone since).
  const std::optional<QPoint> pos = context_.settings().WindowPos();
  if (!pos) return;
  std::vector<QRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) screens.push_back(s->availableGeometry());
  frame_->move(PlaceOnScreens(*pos, frame_->size(), screens));
}

void Application::ExitInstance() {
  if (frame_) {
    // Closing hides the window; where it stood is still known.
    context_.settings().SetWindowPos(frame_->pos());
    frame_->SetView(nullptr);
    frame_.reset();
    view_ = nullptr;
  }
  context_.unit().Close();
  if (demo_) demo_->Stop();
  demo_.reset();
}

}  // namespace velm
