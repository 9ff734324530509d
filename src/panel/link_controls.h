// The main form's side of the link: the port list, the connect button with
// its four-second comeback, the firmware version, and the link's state in
// the status line, as the connection brings the link up or loses it.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "link/unit.h"
#include "panel/main_form_template.h"

class QTimer;

namespace velm {

class AppContext;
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

  bool Connected() const { return unit_.Connected(); }
  int TickCounter() const { return ticks_; }

  // Where the port list comes from (the system's serial ports by default).
  void SetPortSource(std::function<std::vector<std::string>()> source);
  const std::vector<std::string>& Ports() const { return ports_; }
  // The chosen entry's port number and device, as connecting takes them.
  int ChosenPortNumber() const;
  std::string ChosenDevice() const;
  // Fills the list and chooses the remembered port.
  void FillPortList();
  // The list's entries in the language installed now (the demo unit is
  // named); the ports and the choice stay as they are.
  void NamePorts();
  // The window closes: the button's comeback timer stops.
  void StopTimer();
  // While a firmware upgrade has the line, connecting is not offered.
  void SetBlocked(bool blocked);

  // LinkSubscriber
  void OnFirmwareVersion(std::uint16_t hundredths) override;
  void OnLinkState(LinkState state) override;

 private:
  void ReloadPorts();
  int PreferredPort() const;
  void SelectPort();
  void ShowPortTip();
  void OnPortChosen(int index);
  void OnConnect();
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
};

}  // namespace velm
