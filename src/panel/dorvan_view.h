// The main form: the panel of everyday values, presets and resets, the
// connection and firmware controls, the unit's picture with the three lamps,
// and the hand-over of the link to the wizard and the advanced dialog.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/dialog_form.h"
#include "controls/main_view.h"
#include "link/firmware_upgrade.h"
#include "link/link_connection.h"
#include "panel/panel_model.h"

class QLineEdit;
class QSlider;
class QLabel;
class QPushButton;

namespace velm {

class AppContext;
class CInfoTip;
class CMainFrame;
class CPngButton;
class DropDownComboBox;
class WindowTimers;

class CDorvanView : public QWidget,
                    public MainView,
                    public LinkObserver,
                    public UpgradeHost {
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
  void RefreshPanel();

  // How long a slider moved by keys or the wheel waits for the next step
  // before its value is sent.
  static constexpr int kSliderSettleMs = 300;

  // Parts of the form, for the shell and for tests.
  const DialogForm& Form() const { return form_; }
  PanelModel& Panel() { return panel_; }
  LinkConnection& Link() { return link_; }
  QSlider* Slider(std::size_t i) const;
  QLineEdit* Edit(std::size_t i) const;
  CPngButton* PresetButton(std::size_t i) const;
  CInfoTip* Tips() const { return tips_; }
  // The still label over the three lamps that names the link's state.
  QLabel* Lamps() const { return lamps_; }
  bool LampsGreen() const { return link_.Connected(); }
  int TickCounter() const { return ticks_; }
  const std::vector<std::string>& Ports() const { return ports_; }
  // Where the port list comes from (the system's serial ports by default).
  void SetPortSource(std::function<std::vector<std::string>()> source);

  FirmwareUpgrade& Upgrade() { return upgrade_; }
  const QString& FirmwarePath() const { return firmwarePath_; }

  // LinkObserver
  void OnSettingsReceived() override;
  void OnFirmwareVersion(const std::string& text) override;
  void OnConnected() override;
  void OnDisconnected() override;

  // UpgradeHost
  void WriteToPort(const std::uint8_t* bytes, std::size_t n) override;
  void ShowPacket(int number, int total) override;
  void SetProgress(int position) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kConnectTimer = 1;
  static constexpr int kUpgradeTimer = 2;
  static constexpr int kSliderSendTimer = 3;

  // Panel
  void OnSliderAction(std::size_t i);
  void OnSliderReleased(std::size_t i);
  // A slider moved without a mouse drag (keys, wheel, middle button): its
  // value goes to the unit once the movement settles, or at once when the
  // slider loses the focus.
  void ScheduleSliderSend(std::size_t i);
  void SendPendingSliders();
  void CancelSliderSends();
  void CommitEdit(std::size_t i);
  void OnPreset(std::size_t preset);
  void OnResetMain();
  void OnResetTail();
  void OnResetAll();
  void ShowSliders();
  void ShowEdits();

  // Link
  void ReloadPorts();
  int PreferredPort() const;
  void FillPortList();
  void OnPortDropDown();
  void SelectPort();
  void OnPortChosen(int index);
  void OnConnect();
  void OnTimer(int id);
  void InvalidateLamps();

  // Dialogs and firmware
  void RunWizard();
  void RunAdvanced();
  void OnFirmwareOpen();
  void OnFirmwareStart();
  void OnUpgradeAnswer(unsigned portNumber);
  void EndUpgrade(UpgradeResult result);
  void EndUpgrade(const QString& message);
  QString ChooseSettingsFile(bool save);
  void OpenSettingsFile();
  void SaveSettingsFile();
  void UploadSettingsFile();

  void WireControls();
  void InstallTips();
  // Accessible names of the form's controls and the Tab order through them;
  // the lamps' name follows the link's state.
  void SetAccessibleNames();
  void NameLamps();

  AppContext& context_;
  CMainFrame* frame_;
  DialogForm form_;
  PanelModel panel_;
  LinkConnection link_;
  WindowTimers* timers_ = nullptr;
  CInfoTip* tips_ = nullptr;
  QLabel* lamps_ = nullptr;

  std::function<std::vector<std::string>()> portSource_;
  std::vector<std::string> ports_;
  int portSelection_ = 0;
  int ticks_ = 0;
  QString firmwarePath_;
  FirmwareUpgrade upgrade_{*this};
  QElapsedTimer clock_;

  QImage unitPicture_;
  QImage redLamp_;
  QImage greenLamp_;
  std::array<bool, kPanelValueCount> sliderPressed_{};
  std::array<bool, kPanelValueCount> sliderPending_{};
};

}  // namespace velm
