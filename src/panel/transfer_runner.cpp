/*
 * Runs one SettingsTransfer at a time for the main form. Run creates the transfer, gives it a
 * backup step that goes through BackupGuard before anything is sent, and starts a timer that feeds
 * it the time. When the verdict arrives, OnVerdict stops the timer, resets the progress bar and
 * defers the telling to the event loop. There Tell shows the message for the verdict, then the
 * caller's finished callback and the onFinished_ hook run in that order.
 */
#include "panel/transfer_runner.h"

#include <QElapsedTimer>
#include <QTimer>

#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "panel/backup_guard.h"
#include "panel/changes_dialog.h"

namespace velm {
namespace {

// The interval at which OnTick is given the current time while a transfer is running.
constexpr int kTickMs = 50;

double NowMs() {
  // The static clock starts on the first call, so the times passed to Start and OnTick share one
  // origin.
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

TransferRunner::TransferRunner(AppContext& context, MainWindow* frame, QWidget* form)
    : QObject(form), context_(context), frame_(frame), form_(form), tick_(new QTimer(this)) {
  connect(tick_, &QTimer::timeout, this, [this] {
    if (transfer_) transfer_->OnTick(NowMs());
  });
}

TransferRunner::~TransferRunner() = default;

void TransferRunner::Run(const SettingsImage& target, BackupAction action, Words words,
                         std::function<void()> beforeSend,
                         std::function<void(TransferVerdict)> finished) {
  // A second Run while one is in progress is dropped, with no hook called and no message.
  if (Running()) return;
  if (onStart_) onStart_();
  words_ = std::move(words);
  action_ = action;
  finished_ = std::move(finished);
  transfer_ = std::make_unique<SettingsTransfer>(context_.unit());
  transfer_->SetOnVerdict([this](TransferVerdict v) { OnVerdict(v); });
  // beforeSend runs only when BackupGuard says to go on, so a declined backup sends nothing and
  // skips the preset's message.
  const BackupStep backup = [&](BackupAction a, const SettingsImage&) {
    const BackupOutcome made = BackupGuard::Before(context_, form_, a);
    if (made.goOn && beforeSend) beforeSend();
    return TransferBackup{made.goOn, made.path};
  };
  if (frame_) frame_->SetProgressPosition(0);
  // Progress moves to 50 and the ticks start only when Start reports the transfer still running.
  if (transfer_->Start(target, action, backup, NowMs()) == TransferVerdict::kRunning) {
    if (frame_) frame_->SetProgressPosition(50);
    tick_->start(kTickMs);
  }
}

void TransferRunner::OnVerdict(TransferVerdict verdict) {
  tick_->stop();
  if (frame_) frame_->SetProgressPosition(0);
  // Told after the unit's event that settled it has run its course: a
  // message box waits for the pilot, and the link goes on meanwhile.
  QTimer::singleShot(0, this, [this, verdict, notTaken = transfer_->NotTaken(),
                               finished = finished_, words = words_, action = action_,
                               backup = transfer_->BackupPath()] {
    Tell(verdict, notTaken, words);
    if (finished) finished(verdict);
    if (onFinished_) onFinished_(action, verdict, backup);
  });
}

void TransferRunner::Tell(TransferVerdict verdict, const std::vector<SettingChange>& notTaken,
                          const Words& words) {
  MessageService& messages = context_.messages();
  switch (verdict) {
    case TransferVerdict::kTaken:
      if (!words.done.isEmpty()) {
        messages.Message(form_, words.done, MessageService::Icon::kInformation);
      }
      return;
    case TransferVerdict::kSame:
      if (!words.same.isEmpty()) {
        messages.Message(form_, words.same, MessageService::Icon::kInformation);
      }
      return;
    case TransferVerdict::kNotTaken: {
      const auto count = notTaken.size();
      // Lists each setting the unit refused, beside the value that was sent; the accept-button
      // text is empty.
      ChangesDialog report(
          context_.skin(), form_,
          [count] {
            return tr("VELM没有接受以下%1项设置，它保留了自己的值。"
                      "VELM中的设置就是表中“VELM中的值”。")
                .arg(count);
          },
          notTaken, [] { return tr("发送的值"); }, [] { return QString(); });
      report.setObjectName(QStringLiteral("notTakenDialog"));
      messages.Exec(report);
      return;
    }
    case TransferVerdict::kNoAnswer:
      messages.Message(form_,
                       tr("VELM没有回报它的设置：无法确认设置已写入。请检查连接，"
                          "然后重新连接查看VELM中的设置。"),
                       MessageService::Icon::kError);
      return;
    case TransferVerdict::kLost:
      messages.Message(form_,
                       tr("与VELM的连接在确认之前断开了：无法确认设置已写入。"
                          "请重新连接查看VELM中的设置。"),
                       MessageService::Icon::kError);
      return;
    case TransferVerdict::kNotSent:
      messages.Message(form_, words.notConnected);
      return;
    // A declined backup and a still-running transfer produce no message here.
    case TransferVerdict::kDeclined:
    case TransferVerdict::kRunning:
      return;
  }
}

}  // namespace velm
