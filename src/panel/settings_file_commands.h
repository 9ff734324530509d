// The main form's settings-file commands: open a file into the panel and
// the working settings, save them, and upload them to the unit.
#pragma once

#include <QString>

class QWidget;

namespace velm {

class AppContext;
class CMainFrame;
class PanelControls;

class SettingsFileCommands {
 public:
  SettingsFileCommands(AppContext& context, CMainFrame* frame, PanelControls& panel, QWidget* form);

  void Open();
  void Save();
  void Upload();

 private:
  // The path the pilot chose, or empty (cancelled, or a name too short).
  QString Choose(bool save);

  AppContext& context_;
  CMainFrame* frame_;
  PanelControls& panel_;
  QWidget* form_;
};

}  // namespace velm
