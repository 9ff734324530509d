#include "panel/main_form.h"

#include <QStringList>
#include <utility>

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
#include "panel/setting_labels.h"
#include "wizard/setup_wizard.h"

namespace velm {
namespace {

constexpr QPoint kUnitPicture(765, 360);
constexpr QPoint kLampAt[3] = {{820, 15}, {850, 15}, {880, 15}};
constexpr int kSkinForm = 218;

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

MainFormControls MainForm::BuildForm() {
  form_.Build(this, MainFormTemplate());
  return BindMainForm(form_);
}

void MainForm::OnInitialUpdate() {
  context_.skin().SkinWindow(this, kSkinForm);
  panel_.Init();
  InstallTips();
  link_.FillPortList();
  SetAccessibleNames();
}

void MainForm::InstallTips() {
  if (tips_) return;
  tips_ = new InfoTip();
  tips_->Create(this);
  std::size_t count = 0;
  const auto* tips = MainFormTips(&count);
  for (std::size_t k = 0; k < count; ++k) {
    if (QWidget* control = form_.Item(tips[k].first)) {
      tips_->AddTool(control, TemplateText(tips[k].second), nullptr);
    }
  }
  tips_->InstallRelay(this);
}

void MainForm::OnSettings(const SettingsChange& change) {
  refresh_->Request();
  ShowSettingsState(&change);
}

void MainForm::ShowSettingsState(const SettingsChange* change) {
  if (!frame_) return;
  const SettingsStore& store = context_.unit().Settings();
  if (change && !change->refused.empty()) {
    QStringList refused;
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
    if (!saidNotOnUnit_) {
      frame_->SetStatusText(
          QCoreApplication::translate(
              "MainForm", "标出的值还不在VELM中：按“上传配置文件”或更改一项设置发送它们。"));
      saidNotOnUnit_ = true;
    }
  } else if (saidNotOnUnit_) {
    saidNotOnUnit_ = false;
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
      if (!firmware_.Running()) files_.Open();
      return true;
    case kCmdSaveSettings:
      if (!firmware_.Running()) files_.Save();
      return true;
    case kCmdUploadSettings:
      if (!firmware_.Running()) files_.Upload();
      return true;
    case kCmdRestoreBackup:
      if (!firmware_.Running()) files_.Restore();
      return true;
    default:
      return false;
  }
}

bool MainForm::AllowClose() {
  return firmware_.AllowClose();
}

void MainForm::OnClose() {
  context_.unit().Close();
  link_.StopTimer();
  firmware_.Stop();
}

void MainForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  if (!unitPicture_.isNull()) painter.drawImage(kUnitPicture, unitPicture_);
  const QImage& lamp = link_.Connected() ? greenLamp_ : redLamp_;
  if (!lamp.isNull()) {
    for (const QPoint& at : kLampAt) painter.drawImage(at, lamp);
  }
}

void MainForm::ShowUpgradeRunning(bool running) {
  // The upgrade has the line: nothing else may take the port or write to it
  // until it ends, as "开始升级" cannot be pressed twice.
  link_.SetBlocked(running);
  QWidget* const lines[] = {controls_.wizard, controls_.advanced,
                            static_cast<QWidget*>(controls_.ports)};
  for (QWidget* w : lines) {
    if (w) w->setEnabled(!running);
  }
  // Nothing is shown that could not be sent: the sliders, boxes, resets and
  // presets, and the file commands, wait for the end.
  panel_.SetEditable(!running);
  if (frame_) {
    for (int id : {kCmdOpenSettings, kCmdSaveSettings, kCmdUploadSettings, kCmdRestoreBackup}) {
      frame_->EnableCommand(id, !running);
    }
  }
}

void MainForm::ShowLinkState() {
  update(QRect(QPoint(820, 15), QPoint(909, 44)));
  NameLamps();
}

void MainForm::RunWizard() {
  SetupWizard wizard(context_, this);
  wizard.exec();
}

void MainForm::RunAdvanced() {
  AdvancedDialog dialog(context_, this);
  dialog.exec();
}

}  // namespace velm
