// The main form: the unit's picture with the three lamps, the tips, the
// hand-over of the link to the wizard and the advanced dialog, and the parts
// that do the form's work, each with one job: the panel of everyday values,
// the link, the firmware upgrade and the settings-file commands.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/framework/dialog_form.h"
#include "controls/framework/main_view.h"
#include "panel/firmware_controls.h"
#include "panel/link_controls.h"
#include "panel/main_form_template.h"
#include "panel/panel_controls.h"
#include "panel/settings_file_commands.h"
#include "panel/transfer_runner.h"

class QLabel;

namespace velm {

class AppContext;
class InfoTip;
class MainWindow;
class PaintThrottle;

class MainForm : public QWidget, public MainView, public LinkSubscriber {
 public:
  MainForm(AppContext& context, MainWindow* frame);
  ~MainForm() override;

  // MainView
  QWidget* Widget() override { return this; }
  bool OnCommand(int id) override;
  // While a firmware upgrade runs the pilot is asked first.
  bool AllowClose() override;
  void OnClose() override;

  // The view's initial update: skin, sliders, preset pictures, tips and
  // the port list.
  void OnInitialUpdate();

  // Shows the seven values from the store.
  void RefreshPanel() { panel_.Refresh(); }

  // How long a slider moved by keys or the wheel waits for the next step
  // before its value is sent.
  static constexpr int kSliderSettleMs = PanelControls::kSettleMs;

  // Parts of the form, for the shell and for tests.
  const DialogForm& Form() const { return form_; }
  const MainFormControls& Controls() const { return controls_; }
  PanelModel& Panel() { return panel_.Model(); }
  PanelControls& PanelParts() { return panel_; }
  LinkControls& LinkParts() { return link_; }
  TransferRunner& Transfers() { return runner_; }
  QSlider* Slider(std::size_t i) const { return controls_.sliders[i]; }
  QLineEdit* Edit(std::size_t i) const { return controls_.edits[i]; }
  PngButton* PresetButton(std::size_t i) const { return controls_.presets[i]; }
  InfoTip* Tips() const { return tips_; }
  // The still label over the three lamps that names the link's state.
  QLabel* Lamps() const { return lamps_; }
  bool LampsGreen() const { return link_.Connected(); }
  int TickCounter() const { return link_.TickCounter(); }
  const std::vector<std::string>& Ports() const { return link_.Ports(); }
  // Where the port list comes from (the system's serial ports by default).
  void SetPortSource(std::function<std::vector<std::string>()> source) {
    link_.SetPortSource(std::move(source));
  }
  FirmwareUpgrade& Upgrade() { return firmware_.Upgrade(); }
  FirmwareControls& FirmwareParts() { return firmware_; }
  const QString& FirmwarePath() const { return firmware_.FirmwarePath(); }

  // LinkSubscriber: the store's changes are shown (about thirty times a
  // second at most), and what the unit did not take is said.
  void OnSettings(const SettingsChange& change) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Another language: every text of the form in it, and the status line
  // says the link's state (or the values not on the unit) in it.
  void changeEvent(QEvent* event) override;

 private:
  // Builds the form's template and binds its controls by name.
  MainFormControls BuildForm();
  void RunWizard();
  void RunAdvanced();
  void InstallTips();
  void NameTips();
  // While an upgrade has the line nothing that changes a setting, opens a
  // file or takes the port is offered.
  void ShowUpgradeRunning(bool running);
  // Repaints the lamps and names them by the link's state.
  void ShowLinkState();
  // The status line: values not yet on the unit, or settings it refused.
  void ShowSettingsState(const SettingsChange* change);
  // After a bulk action: what was done, that a backup holds what was there
  // before, and the undo that sends that backup back.
  void OfferUndo(BackupAction action, TransferVerdict verdict, const std::string& backup);
  void Undo(const std::string& backup);
  // Accessible names of the form's controls and the Tab order through them;
  // the lamps' name follows the link's state.
  void SetAccessibleNames();
  void NameLamps();

  AppContext& context_;
  MainWindow* frame_;
  DialogForm form_;
  MainFormControls controls_;
  TransferRunner runner_;
  PanelControls panel_;
  LinkControls link_;
  FirmwareControls firmware_;
  SettingsFileCommands files_;
  InfoTip* tips_ = nullptr;
  QLabel* lamps_ = nullptr;
  PaintThrottle* refresh_ = nullptr;
  bool saidNotOnUnit_ = false;  // the status line says values are not on the unit
  bool droppedUnsent_ = false;  // a new connection gave up values not sent
  Unit::Subscription subscription_;

  QImage unitPicture_;
  QImage redLamp_;
  QImage greenLamp_;
};

}  // namespace velm
