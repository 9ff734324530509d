// The main form's side of a verified transfer (an upload, a restore, the
// factory reset, a preset): the backup first, asking the pilot when it
// cannot be written, then the settings sent and read back, and what the
// pilot hears. Success is said only when the unit reported every setting
// back as sent; otherwise he sees each setting it did not take, with the
// value it kept.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "settings_file/settings_transfer.h"

class QTimer;
class QWidget;

namespace velm {

class AppContext;
class MainWindow;

class TransferRunner : public QObject {
  Q_DECLARE_TR_FUNCTIONS(TransferRunner)

 public:
  // What the pilot hears for one kind of transfer.
  struct Words {
    QString done;          // every setting taken (nothing said when empty)
    QString notConnected;  // not connected: nothing was sent
    QString same;          // the unit holds them already (nothing said when empty)
  };

  TransferRunner(AppContext& context, MainWindow* frame, QWidget* form);
  ~TransferRunner() override;

  bool Running() const { return transfer_ && transfer_->Running(); }
  // Starts a transfer of `target` unless one runs. `beforeSend` runs once
  // the backup is made, right before the first byte (a preset's message).
  // `finished` hears the verdict after the pilot was told.
  void Run(const SettingsImage& target, BackupAction action, Words words,
           std::function<void()> beforeSend = {},
           std::function<void(TransferVerdict)> finished = {});

  const SettingsTransfer* Transfer() const { return transfer_.get(); }

  // Told when a transfer starts, and when its verdict has been told to the
  // pilot: its action, verdict and the backup made before it.
  void SetOnStart(std::function<void()> hook) { onStart_ = std::move(hook); }
  void SetOnFinished(
      std::function<void(BackupAction, TransferVerdict, const std::string& backup)> hook) {
    onFinished_ = std::move(hook);
  }

 private:
  void OnVerdict(TransferVerdict verdict);
  void Tell(TransferVerdict verdict, const std::vector<SettingChange>& notTaken,
            const Words& words);

  AppContext& context_;
  MainWindow* frame_;
  QWidget* form_;
  std::unique_ptr<SettingsTransfer> transfer_;
  QTimer* tick_;
  Words words_;
  BackupAction action_ = BackupAction::kRestore;
  std::function<void(TransferVerdict)> finished_;
  std::function<void()> onStart_;
  std::function<void(BackupAction, TransferVerdict, const std::string&)> onFinished_;
};

}  // namespace velm
