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
#include "controls/framework/link_listener.h"
#include "controls/framework/main_view.h"
#include "panel/firmware_controls.h"
#include "panel/link_controls.h"
#include "panel/main_form_template.h"
#include "panel/panel_controls.h"
#include "panel/settings_file_commands.h"

class QLabel;

namespace velm {

class AppContext;
class CInfoTip;
class CMainFrame;

class CDorvanView : public QWidget, public MainView, public LinkListener {
 public:
  CDorvanView(AppContext& context, CMainFrame* frame);
  ~CDorvanView() override;

  // MainView
  QWidget* Widget() override { return this; }
  bool OnCommand(int id) override;
  void OnClose() override;

  // The view's initial update: skin, sliders, preset pictures, notify
  // window, tips and the port list.
  void OnInitialUpdate();

  // Shows the seven values from the image (after a settings frame).
  void RefreshPanel() { panel_.Refresh(); }

  // How long a slider moved by keys or the wheel waits for the next step
  // before its value is sent.
  static constexpr int kSliderSettleMs = PanelControls::kSettleMs;

  // Parts of the form, for the shell and for tests.
  const DialogForm& Form() const { return form_; }
  const MainFormControls& Controls() const { return controls_; }
  PanelModel& Panel() { return panel_.Model(); }
  LinkConnection& Link() { return link_.Connection(); }
  QSlider* Slider(std::size_t i) const { return controls_.sliders[i]; }
  QLineEdit* Edit(std::size_t i) const { return controls_.edits[i]; }
  CPngButton* PresetButton(std::size_t i) const { return controls_.presets[i]; }
  CInfoTip* Tips() const { return tips_; }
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
  const QString& FirmwarePath() const { return firmware_.FirmwarePath(); }

  // LinkListener: the main window holds the link whenever no dialog does.
  void OnUnitFrame(const ReceivedFrame& received) override;
  void OnLinkLost(unsigned portNumber) override;
  bool ReadsBytes() const override { return firmware_.Running(); }
  void OnLinkBytes(std::span<const std::uint8_t> bytes) override { firmware_.OnAnswer(bytes); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Builds the form's template and binds its controls by name.
  MainFormControls BuildForm();
  void RunWizard();
  void RunAdvanced();
  void InstallTips();
  // Repaints the lamps and names them by the link's state.
  void ShowUpgradeRunning(bool running);
  void ShowLinkState();
  // Accessible names of the form's controls and the Tab order through them;
  // the lamps' name follows the link's state.
  void SetAccessibleNames();
  void NameLamps();

  AppContext& context_;
  CMainFrame* frame_;
  DialogForm form_;
  MainFormControls controls_;
  PanelControls panel_;
  LinkControls link_;
  FirmwareControls firmware_;
  SettingsFileCommands files_;
  CInfoTip* tips_ = nullptr;
  QLabel* lamps_ = nullptr;

  QImage unitPicture_;
  QImage redLamp_;
  QImage greenLamp_;
};

}  // namespace velm
