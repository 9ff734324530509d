// The main form's side of the link: the port list, the connect button with
// its four-second comeback (and, while the port is held for the unit, the
// same button letting it go), the firmware version, and the link's state in
// the status line, as the connection brings the link up or loses it.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "link/unit.h"
#include "panel/main_form_template.h"

class QSocketNotifier;
class QTimer;

namespace velm {

class AppContext;
class PortWatch;
class MainWindow;

class LinkControls : public QObject, public LinkSubscriber {
 public:
  // `frame` shows the link's state; `onStateChanged` runs when the link's
  // state changes, `onConnected` once the link is up.
  struct Hooks {
    std::function<void()> onStateChanged;
    std::function<void()> onConnected;
  };
  LinkControls(AppContext& context, MainWindow* frame, const MainFormControls& controls,
               QObject* parent, Hooks hooks);
  ~LinkControls() override;

  bool Connected() const { return unit_.Connected(); }
  // The port is open for the unit: waiting for its answer or connected.
  // The button then lets it go ("断开").
  bool Holding() const;
  // The pilot let the unit go with "断开" (until the next connection).
  bool LetGo() const { return letGo_; }
  int TickCounter() const { return ticks_; }

  // Where the port list comes from (the system's serial ports by default).
  void SetPortSource(std::function<std::vector<std::string>()> source);
  const std::vector<std::string>& Ports() const { return ports_; }
  // The chosen entry's port number and device, as connecting takes them.
  int ChosenPortNumber() const;
  std::string ChosenDevice() const;
  // Fills the list, chooses the remembered port and from then on follows
  // the ports as they come and go.
  void FillPortList();
  // Ports came or went: the list follows in place, the chosen entry stays
  // unless its device is gone, and a unit plugged in while nothing is
  // connected is chosen (and, with auto-connect, connected; so is one whose
  // cable was pulled, when it is back). The watch calls it; tests may too.
  void OnPortsChanged();
  // The list's entries in the language installed now (the demo unit is
  // named); the ports and the choice stay as they are.
  void NamePorts();
  // Names the unit on the port (the connected one, else the chosen one) as
  // the pilot types it; says so when the port cannot tell which unit it is.
  void RenameUnit();
  // The connect button's text in the language installed now.
  void NameConnectButton();
  // The window closes: the button's comeback timer stops.
  void StopTimer();
  // While a firmware upgrade has the line, connecting is not offered.
  void SetBlocked(bool blocked);

  // LinkSubscriber
  void OnFirmwareVersion(std::uint16_t hundredths) override;
  void OnLinkState(LinkState state) override;

 private:
  void ReloadPorts();
  std::vector<std::string> ListPorts() const;
  // Shows `ports` in the list, keeping the rows of the ports still there.
  void ShowPorts(const std::vector<std::string>& ports);
  void StartWatching();
  // The pilot's name for the unit on `path`; empty for none.
  QString UnitNameOf(const std::string& path) const;
  // The title bar names the connected unit.
  void ShowUnitName();
  void AskNameOfNewUnit();
  void NameUnit(const std::string& identity);
  int PreferredPort() const;
  void SelectPort();
  void ShowPortTip();
  void OnPortChosen(int index);
  void OnConnect();
  void OnDisconnect();
  void OnTick();
  // The connect button as the link wants it, unless an upgrade blocks it.
  void OfferConnect(bool wanted);

  AppContext& context_;
  MainWindow* frame_;
  const MainFormControls& controls_;
  Hooks hooks_;
  Unit& unit_;
  Unit::Subscription subscription_;
  QTimer* connectTimer_;
  int ticks_ = 0;
  std::function<std::vector<std::string>()> portSource_;
  std::vector<std::string> ports_;
  int portSelection_ = 0;
  bool blocked_ = false;
  bool connectWanted_ = true;  // what the button would be without the block
  bool letGo_ = false;
  // The device whose cable was pulled while connected; empty when none.
  std::string lostDevice_;
  std::set<std::string> asked_;  // units asked for a name this run
  std::unique_ptr<PortWatch> watch_;
  QSocketNotifier* watchNotifier_ = nullptr;
};

}  // namespace velm
