/*
 * Builds the form from its template, then the parts that do its work in member order (transfer
 * runner, value panel, link, firmware, file commands), and wires them through callbacks: a
 * transfer's start withdraws the undo and its finish may offer a new one, a finished upgrade hands
 * its backup to the file commands, and a running upgrade disables whatever could take the port or
 * send a setting. Settings reports arrive through the unit subscription, repaint the panel through
 * a throttle and drive the status line. `saidNotOnUnit_` and `droppedUnsent_` carry status-line
 * state between the settings reports, the language change and the link's connect hook.
 * OnInitialUpdate must run after construction to skin the form and fill its tips, ports and
 * accessible names.
 */
#include "panel/main_form.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "controls/framework/app_context.h"
#include "controls/framework/link_pump.h"
#include "controls/framework/main_window.h"
#include "controls/drop_down_combo.h"
#include "controls/info_tip.h"
#include "controls/png_button.h"
#include "controls/png_resource.h"
#include "dialogs/advanced_dialog.h"
#include "panel/error_texts.h"
#include "panel/setting_labels.h"
#include "settings_file/settings_diff.h"
#include "wizard/setup_wizard.h"

namespace velm {
namespace {

constexpr QPoint kUnitPicture(765, 360);
// The three lamps sit 30 pixels apart; the rectangle ShowLinkState repaints and the lamps label
// covers both start at the first lamp's corner.
constexpr QPoint kLampAt[3] = {{820, 15}, {850, 15}, {880, 15}};

}  // namespace

MainForm::MainForm(AppContext& context, MainWindow* frame)
    : context_(context),
      frame_(frame),
      controls_(BuildForm()),
      runner_(context, frame, this),
      panel_(context, controls_, runner_, this),
      link_(context, frame, controls_, this,
            {.onStateChanged = [this] { ShowLinkState(); },
             .onConnected =
                 [this] {
                   // std::exchange reads and clears the flag, so the "given up" note is shown only
                   // with the first connection after ShowSettingsState saw a drop, after the
                   // connected text.
                   if (std::exchange(droppedUnsent_, false) && frame_) {
                     frame_->SetStatusText(
                         QCoreApplication::translate("MainWindow", kTextConnected) +
                         QCoreApplication::translate(
                             "MainForm", "没有发送的值已放弃：显示的是VELM中的设置。"));
                   }
                   files_.OnConnected();
                 }}),
      firmware_(context, frame, controls_, link_, this),
      files_(context, frame, runner_, this) {
  // Views of the settings follow a stream of reports at most about thirty
  // times a second, from the latest values.
  refresh_ = new PaintThrottle(this, 33, [this] { panel_.Refresh(); });
  // An undo offered for an earlier action is withdrawn as soon as a new transfer starts.
  runner_.SetOnStart([this] {
    if (frame_) frame_->WithdrawUndo();
  });
  runner_.SetOnFinished([this](BackupAction action, TransferVerdict verdict,
                               const std::string& backup) { OfferUndo(action, verdict, backup); });
  // The subscription is kept in a member so OnSettings goes on receiving the store's changes for
  // the form's life.
  subscription_ = context.unit().Subscribe(*this);
  firmware_.OnUpgraded([this](const std::string& backup) { files_.UpgradeDone(backup); });
  firmware_.OnRunning([this](bool running) { ShowUpgradeRunning(running); });
  // The pictures are loaded once, when the form is made.
  unitPicture_ = LoadPngResource(170);
  redLamp_ = LoadPngResource(241);
  greenLamp_ = LoadPngResource(242);
  connect(controls_.wizard, &QPushButton::clicked, this, &MainForm::RunWizard);
  connect(controls_.advanced, &QPushButton::clicked, this, &MainForm::RunAdvanced);
}

MainForm::~MainForm() = default;

// Uses `form_`, which is declared before `controls_` and so is already built when this initializer
// runs.
MainFormControls MainForm::BuildForm() {
  form_.Build(this, MainFormTemplate());
  return BindMainForm(form_);
}

// Ports are filled before SetAccessibleNames, which then names the port list and sets the Tab
// order across the controls.
void MainForm::OnInitialUpdate() {
  context_.skin().SkinWindow(this, kSkinDialog);
  panel_.Init();
  InstallTips();
  link_.FillPortList();
  SetAccessibleNames();
}

void MainForm::InstallTips() {
  // A second call does nothing, so the tips are never built twice.
  if (tips_) return;
  tips_ = new InfoTip();
  tips_->Create(this);
  NameTips();
  tips_->InstallRelay(this);
}

void MainForm::NameTips() {
  std::size_t count = 0;
  const auto* tips = MainFormTips(&count);
  for (std::size_t k = 0; k < count; ++k) {
    if (QWidget* control = form_.Item(tips[k].first)) {
      tips_->AddTool(control, TemplateText(tips[k].second), nullptr);
    }
  }
}

void MainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    form_.Retranslate();
    // `tips_` is only set once OnInitialUpdate has run, so the tips, accessible names, value names
    // and port entries are renamed only after they have first been built.
    if (tips_) {
      NameTips();
      SetAccessibleNames();
      panel_.NameValues();
      link_.NamePorts();
    }
    link_.NameConnectButton();
    firmware_.NameChosenFile();
    // What the status line said goes with the old language; it says the
    // state of things again (an upgrade's progress comes with its next
    // block).
    if (frame_) {
      if (context_.unit().Settings().AnyUnsent()) {
        frame_->SetStatusText(QCoreApplication::translate(
            "MainForm", "标出的值还不在VELM中：按“上传配置文件”或更改一项设置发送它们。"));
        // Recorded so ShowSettingsState does not say the same thing again on the next report.
        saidNotOnUnit_ = true;
      } else {
        frame_->SetStatusText(QCoreApplication::translate(
            "MainWindow", link_.Connected() ? kTextConnected : kTextNotConnected));
      }
    }
  }
  QWidget::changeEvent(event);
}

void MainForm::OnSettings(const SettingsChange& change) {
  refresh_->Request();
  ShowSettingsState(&change);
}

void MainForm::OfferUndo(BackupAction action, TransferVerdict verdict,
                         const std::string& backup) {
  // No backup means nothing to undo. Only a transfer the unit took fully or in part gets an offer.
  if (!frame_ || backup.empty()) return;
  if (verdict != TransferVerdict::kTaken && verdict != TransferVerdict::kNotTaken) return;
  QString done;
  switch (action) {
    case BackupAction::kResetAll:
      done = QCoreApplication::translate("MainForm", "已恢复出厂设置。");
      break;
    case BackupAction::kPreset:
      done = QCoreApplication::translate("MainForm", "已使用预设参数。");
      break;
    case BackupAction::kUpload:
      done = QCoreApplication::translate("MainForm", "配置文件已上传。");
      break;
    case BackupAction::kRestore:
      done = QCoreApplication::translate("MainForm", "备份已恢复。");
      break;
    case BackupAction::kFirmware:
    case BackupAction::kManual:
      // Firmware and manual actions never offer an undo.
      return;
  }
  if (verdict == TransferVerdict::kNotTaken) {
    // What the unit kept comes first, as the status line already says it.
    const QString refused = QCoreApplication::translate("MainForm", "VELM没有接受：%1").arg(QString());
    const QString said = frame_->StatusText();
    done = said.startsWith(refused)
               ? said + QCoreApplication::translate("MainForm", "。")
               : QCoreApplication::translate("MainForm", "VELM没有接受其中一些设置。");
  }
  // Only the backup's file name is shown, not its folder.
  const QString name = QFileInfo(QFile::decodeName(backup.c_str())).fileName();
  frame_->SetStatusText(done + QCoreApplication::translate("MainForm", "之前的设置已备份：%1").arg(name));
  frame_->OfferUndo(
      QCoreApplication::translate("MainForm", "撤销"),
      QCoreApplication::translate("MainForm", "撤销：把VELM恢复为这次操作之前的设置"),
      [this, backup] { Undo(backup); });
}

void MainForm::Undo(const std::string& backup) {
  const SettingsStore& store = context_.unit().Settings();
  SettingsImage target;
  // The whole backup is read as the target, against what the unit last reported.
  const SettingsFileResult read = ReadSettingsTarget(backup, store.Reported(), /*whole=*/true, target);
  if (!read.ok()) {
    // An unreadable backup is reported in a message and nothing is sent.
    context_.messages().Message(this, SettingsReadText(read, QFile::decodeName(backup.c_str())));
    return;
  }
  runner_.Run(target, BackupAction::kRestore,
              {QCoreApplication::translate("MainForm", "已撤销：VELM已恢复为之前的设置！"),
               QCoreApplication::translate(
                   "MainForm", "VELM尚未连接，没有撤销：没有发送任何数据。请先连接VELM。"),
               QCoreApplication::translate("MainForm",
                                           "VELM中的设置与之前的相同，没有发送任何数据。")});
}

void MainForm::ShowSettingsState(const SettingsChange* change) {
  if (!frame_) return;
  const SettingsStore& store = context_.unit().Settings();
  // Refusals take priority over the unsent note and clear its flag, so a later unsent state is
  // announced again.
  if (change && !change->refused.empty()) {
    QStringList refused;
    // Each refusal reads as the label, the value kept and, in brackets, the value sent; the
    // entries are joined with a full-width comma.
    for (const Refusal& r : change->refused) {
      refused << QCoreApplication::translate("MainForm", "%1 %2（发送了%3）")
                     .arg(SettingLabel(r.byte))
                     .arg(r.kept)
                     .arg(r.asked);
    }
    frame_->SetStatusText(QCoreApplication::translate("MainForm", "VELM没有接受：%1").arg(refused.join(QStringLiteral("，"))));
    saidNotOnUnit_ = false;
    return;
  }
  if (store.AnyUnsent()) {
    // The note is written once while values stay unsent, not on every report.
    if (!saidNotOnUnit_) {
      frame_->SetStatusText(
          QCoreApplication::translate(
              "MainForm", "标出的值还不在VELM中：按“上传配置文件”或更改一项设置发送它们。"));
      saidNotOnUnit_ = true;
    }
  } else if (saidNotOnUnit_) {
    saidNotOnUnit_ = false;
    // A drop marks `droppedUnsent_` so the connect hook can repeat this note after the connected
    // text.
    if (change && change->cause == SettingsChange::Cause::kDropped) {
      // Given up unsent (a new connection starts from what its unit holds);
      // said again with "connected", which follows at once.
      droppedUnsent_ = true;
      frame_->SetStatusText(QCoreApplication::translate(
          "MainForm", "没有发送的值已放弃：显示的是VELM中的设置。"));
    } else {
      // Sent: the status line says the link's state again.
      frame_->SetStatusText(QCoreApplication::translate(
          "MainWindow", link_.Connected() ? kTextConnected : kTextNotConnected));
    }
  }
}

bool MainForm::OnCommand(int id) {
  switch (id) {
    case kCmdOpenSettings:
      // During an upgrade the command is swallowed (reported as handled) and does nothing.
      if (firmware_.Running()) return true;
      // The file's values replace the panel's: a slider move still waiting
      // to rest would otherwise go out over them.
      panel_.CancelSends();
      files_.Open();
      return true;
    case kCmdSaveSettings:
      if (firmware_.Running()) return true;
      // What the panel shows is what is saved: a slider move still waiting
      // to rest is taken (and sent) first.
      panel_.SendPending();
      files_.Save();
      return true;
    case kCmdUploadSettings:
      if (firmware_.Running()) return true;
      panel_.SendPending();
      files_.Upload();
      return true;
    // Restoring takes no pending slider move first, unlike save and upload.
    case kCmdRestoreBackup:
      if (!firmware_.Running()) files_.Restore();
      return true;
    // Naming the unit is still offered during an upgrade.
    case kCmdNameUnit:
      link_.RenameUnit();
      return true;
    default:
      // False leaves unknown ids to the caller.
      return false;
  }
}

bool MainForm::AllowClose() {
  return firmware_.AllowClose();
}

void MainForm::OnClose() {
  // The unit's port is closed before the connect button's timer and the upgrade are stopped.
  context_.unit().Close();
  link_.StopTimer();
  firmware_.Stop();
}

void MainForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  if (!unitPicture_.isNull()) painter.drawImage(kUnitPicture, unitPicture_);
  // All three lamps use the same picture: green when connected, red otherwise; a picture that
  // failed to load is skipped.
  const QImage& lamp = link_.Connected() ? greenLamp_ : redLamp_;
  if (!lamp.isNull()) {
    for (const QPoint& at : kLampAt) painter.drawImage(at, lamp);
  }
}

void MainForm::ShowUpgradeRunning(bool running) {
  // The upgrade has the line: nothing else may take the port or write to it
  // until it ends, as "开始升级" cannot be pressed twice.
  link_.SetBlocked(running);
  // The port list is cast because its control type is not a plain widget pointer.
  QWidget* const lines[] = {controls_.wizard, controls_.advanced,
                            static_cast<QWidget*>(controls_.ports)};
  for (QWidget* w : lines) {
    if (w) w->setEnabled(!running);
  }
  // Nothing is shown that could not be sent: the sliders, boxes, resets and
  // presets, and the file commands, wait for the end.
  panel_.SetEditable(!running);
  if (frame_) {
    // The four file commands on the frame follow the same switch that OnCommand checks.
    for (int id : {kCmdOpenSettings, kCmdSaveSettings, kCmdUploadSettings, kCmdRestoreBackup}) {
      frame_->EnableCommand(id, !running);
    }
  }
}

void MainForm::ShowLinkState() {
  // This repaints only the lamps' rectangle, which the lamps label also covers; NameLamps then
  // gives that label the new state's name.
  update(QRect(QPoint(820, 15), QPoint(909, 44)));
  NameLamps();
}

void MainForm::RunWizard() {
  // The wizard runs modally and lives only for the duration of exec.
  SetupWizard wizard(context_, this);
  wizard.exec();
}

void MainForm::RunAdvanced() {
  AdvancedDialog dialog(context_, this);
  dialog.exec();
}

}  // namespace velm
