// The main form's firmware upgrade: choosing the file, one question before
// the first byte, the transfer on the unit's loader while the rest of the
// window stays usable, and the ending said in the status line and a message.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "controls/framework/message_service.h"
#include "link/firmware_upgrade.h"
#include "link/unit.h"
#include "panel/main_form_template.h"

class QLabel;
class QTimer;
class QWidget;

namespace velm {

class AppContext;
class MainWindow;
class LinkControls;

class FirmwareControls : public QObject, public UpgradeHost, public LinkSubscriber {
 public:
  FirmwareControls(AppContext& context, MainWindow* frame, const MainFormControls& controls,
                   LinkControls& link, QWidget* form);

  FirmwareUpgrade& Upgrade() { return upgrade_; }
  // The chosen file's name and size, under the firmware buttons until the
  // upgrade starts.
  QLabel* ChosenFile() const { return chosen_; }
  bool Running() const { return upgrade_.Running(); }
  const QString& FirmwarePath() const { return firmwarePath_; }
  // The chosen file's size and name for screen readers in the language
  // installed now.
  void NameChosenFile();

  // LinkSubscriber: what the unit's loader answered, and the line gone (an
  // upgrade under way ends here).
  void OnLoaderBytes(std::span<const std::uint8_t> bytes) override;
  void OnLinkState(LinkState state) override;
  // The window is asked to close: true when it may. While an upgrade runs
  // the pilot is asked; closing anyway sends the loader the two cancels
  // (they reach it before the port closes) and says where the unit stands.
  bool AllowClose();
  // The window closes.
  void Stop();
  // Runs when an upgrade that backed up the unit's settings first has
  // finished well, with the backup's path.
  void OnUpgraded(std::function<void(const std::string&)> hook) { onUpgraded_ = std::move(hook); }
  // Runs with true when an upgrade takes the line and with false when it
  // gives it back.
  void OnRunning(std::function<void(bool)> hook) { onRunning_ = std::move(hook); }

  // UpgradeHost
  void WriteToPort(std::span<const std::uint8_t> bytes) override;
  void ShowPacket(int number, int total) override;
  void SetProgress(int position) override;

 private:
  void OnOpen();
  void ShowChosenFile();
  void OnStart();
  void OnTick();
  void End(const UpgradeEnding& ending);
  // The status line ends with `message`, which is also shown.
  void End(const QString& message, MessageService::Icon icon = MessageService::Icon::kWarning);
  double Now() const { return static_cast<double>(clock_.elapsed()); }

  AppContext& context_;
  MainWindow* frame_;
  const MainFormControls& controls_;
  LinkControls& link_;
  QWidget* form_;
  QString firmwarePath_;
  FirmwareUpgrade upgrade_{*this};
  QTimer* tickTimer_;
  QLabel* chosen_ = nullptr;
  QElapsedTimer clock_;
  std::string backupPath_;  // made before the upgrade under way
  std::function<void(const std::string&)> onUpgraded_;
  std::function<void(bool)> onRunning_;
  Unit::Subscription subscription_;
};

}  // namespace velm
