// The application: starts the skin, makes the main window with its form,
// and takes everything down again in order.
#pragma once

#include <memory>
#include <string>

namespace velm {

class AppContext;
class MainWindow;
class MainForm;
namespace sim {
class SimRunner;
}

struct AppOptions {
  bool demo = false;  // run a simulated unit and list it as a port
};

class Application {
 public:
  Application(AppContext& context, const AppOptions& options);
  ~Application();

  bool InitInstance();
  void ExitInstance();

  MainWindow* MainFrame() const { return frame_.get(); }
  MainForm* View() const { return view_; }

 private:
  void PlaceMainWindow();

  AppContext& context_;
  AppOptions options_;
  std::unique_ptr<sim::SimRunner> demo_;
  std::unique_ptr<MainWindow> frame_;
  MainForm* view_ = nullptr;
};

}  // namespace velm
