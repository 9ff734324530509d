// What the frame window needs of its view: commands offered to it first,
// and whether and how the main window closes.
#pragma once

class QWidget;

namespace velm {

class MainView {
 public:
  virtual ~MainView() = default;
  virtual QWidget* Widget() = 0;
  // A menu or accelerator command; true when the view handled it.
  virtual bool OnCommand(int id) = 0;
  // The main window is asked to close (the close box, Alt+F4, "退出"):
  // false keeps it open. Asked before OnClose.
  virtual bool AllowClose() = 0;
  // The main window is closing.
  virtual void OnClose() = 0;
};

}  // namespace velm
