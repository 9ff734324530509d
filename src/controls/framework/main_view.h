// What the frame window needs of its view: commands offered to it first,
// and the close of the main window.
#pragma once

class QWidget;

namespace velm {

class MainView {
 public:
  virtual ~MainView() = default;
  virtual QWidget* Widget() = 0;
  // A menu or accelerator command; true when the view handled it.
  virtual bool OnCommand(int id) = 0;
  // The main window is closing.
  virtual void OnClose() = 0;
};

}  // namespace velm
