// The application: starts the skin, makes the main window with its form,
// and takes everything down again in order.
#pragma once

#include <memory>
#include <string>

namespace velm {

class AppContext;
class CMainFrame;
class CDorvanView;
namespace sim {
class SimRunner;
}

struct AppOptions {
  bool demo = false;  // run a simulated unit and list it as a port
};

class CDorvanApp {
 public:
  CDorvanApp(AppContext& context, const AppOptions& options);
  ~CDorvanApp();

  bool InitInstance();
  void ExitInstance();

  CMainFrame* MainFrame() const { return frame_.get(); }
  CDorvanView* View() const { return view_; }

 private:
  void PlaceMainWindow();

  AppContext& context_;
  AppOptions options_;
  std::unique_ptr<sim::SimRunner> demo_;
  std::unique_ptr<CMainFrame> frame_;
  CDorvanView* view_ = nullptr;
};

}  // namespace velm
