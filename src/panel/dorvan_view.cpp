/*
 * Builds the main form and wires its parts together: the link's callbacks refresh the panel,
 * repaint the lamps, tell the settings-file commands of a connection and tell the firmware part
 * when the link is lost. The firmware part reports when an upgrade is running, which locks the
 * form's other controls and menu commands, and hands a finished upgrade's backup to the
 * settings-file commands. OnInitialUpdate must follow construction: it skins the window, makes
 * this view the link's notify window and owner, and fills the tips, port list and accessible
 * names. Dialogs borrow the notify window and the form takes it back when they close.
 */
#include "panel/dorvan_view.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "controls/framework/app_context.h"
#include "controls/framework/comm_router.h"
#include "controls/framework/main_frame.h"
#include "controls/drop_down_combo.h"
#include "controls/info_tip.h"
#include "controls/png_button.h"
#include "controls/png_resource.h"
#include "dialogs/advanced_dlg.h"
#include "wizard/setup_wizard_dlg.h"

namespace velm {
namespace {

constexpr QPoint kUnitPicture(765, 360);
constexpr QPoint kLampAt[3] = {{820, 15}, {850, 15}, {880, 15}};
constexpr int kSkinForm = 218;

}  // namespace

// Members start in declaration order: form_ is built inside BuildForm before controls_ is bound
// from it, and link_ exists before firmware_ takes it. Each callback captures this, so the parts
// must not outlive the view.
CDorvanView::CDorvanView(AppContext& context, CMainFrame* frame)
    : context_(context),
      frame_(frame),
      controls_(BuildForm()),
      panel_(context, controls_, this),
      link_(context, frame, controls_, this,
            {.onSettings = [this] { panel_.Refresh(); },
             .onStateChanged = [this] { ShowLinkState(); },
             .onConnected = [this] { files_.OnConnected(); },
             .onLost = [this] { firmware_.OnLinkLost(); }}),
      firmware_(context, frame, controls_, link_, this),
      files_(context, frame, panel_, this) {
  ListenToLink(*this, context.unit(), *this);
  // The backup string from a finished upgrade goes straight to the settings-file commands.
  firmware_.OnUpgraded([this](const std::string& backup) { files_.UpgradeDone(backup); });
  firmware_.OnRunning([this](bool running) { ShowUpgradeRunning(running); });
  // The pictures are loaded once, when the form is made.
  unitPicture_ = LoadPngResource(170);
  redLamp_ = LoadPngResource(241);
  greenLamp_ = LoadPngResource(242);
  connect(controls_.wizard, &QPushButton::clicked, this, &CDorvanView::RunWizard);
  connect(controls_.advanced, &QPushButton::clicked, this, &CDorvanView::RunAdvanced);
}

CDorvanView::~CDorvanView() {
  // Cleared only while it still points here, so a window that has since taken the notifications
  // keeps them.
  if (context_.router().NotifyWindow() == this) context_.router().SetNotifyWindow(nullptr);
}

// Relies on form_ being declared before controls_ in the class, since controls_ is initialised
// from this call.
MainFormControls CDorvanView::BuildForm() {
  form_.Build(this, MainFormTemplate());
  return BindMainForm(form_);
}

void CDorvanView::OnInitialUpdate() {
  context_.skin().SkinWindow(this, kSkinForm);
  panel_.Init();
  context_.router().SetNotifyWindow(this);
  // The link's state is this window's, whichever window holds the
  // notifications when the cable is pulled.
  context_.router().SetLinkOwner(this);
  InstallTips();
  link_.FillPortList();
  SetAccessibleNames();
}

void CDorvanView::InstallTips() {
  // Repeated calls keep the first tip window and add no tools twice.
  if (tips_) return;
  tips_ = new CInfoTip();
  tips_->Create(this);
  std::size_t count = 0;
  const auto* tips = MainFormTips(&count);
  for (std::size_t k = 0; k < count; ++k) {
    // A tip whose control is not in the form is skipped.
    if (QWidget* control = form_.Item(tips[k].first)) {
      tips_->AddTool(control, TemplateText(tips[k].second), nullptr);
    }
  }
  tips_->InstallRelay(this);
}

void CDorvanView::OnUnitFrame(const ReceivedFrame& received) {
  link_.Connection().OnFrame(received);
}

void CDorvanView::OnLinkLost(unsigned portNumber) {
  link_.Connection().OnDeviceLost(portNumber);
}

// True means the command belongs to this view, even when a running upgrade makes upload or restore
// do nothing.
bool CDorvanView::OnCommand(int id) {
  switch (id) {
    case kCmdOpenSettings:
      files_.Open();
      return true;
    case kCmdSaveSettings:
      files_.Save();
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

void CDorvanView::OnClose() {
  // The port is closed before the link's timer and the firmware transfer are stopped.
  if (context_.unit().port.IsOpen()) context_.unit().port.Close(500);
  link_.StopTimer();
  firmware_.Stop();
}

void CDorvanView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  if (!unitPicture_.isNull()) painter.drawImage(kUnitPicture, unitPicture_);
  // All three lamps share one picture, chosen at paint time from the link's state.
  const QImage& lamp = link_.Connected() ? greenLamp_ : redLamp_;
  if (!lamp.isNull()) {
    for (const QPoint& at : kLampAt) painter.drawImage(at, lamp);
  }
}

void CDorvanView::ShowUpgradeRunning(bool running) {
  // The upgrade has the line: nothing else may take the port or write to it
  // until it ends, as "开始升级" cannot be pressed twice.
  link_.SetBlocked(running);
  // The cast lets the port list sit in one array of plain widgets with the buttons.
  QWidget* const lines[] = {controls_.wizard, controls_.advanced, controls_.resetAll,
                            static_cast<QWidget*>(controls_.ports)};
  for (QWidget* w : lines) {
    // Controls missing from the template are null and are skipped.
    if (w) w->setEnabled(!running);
  }
  for (CPngButton* preset : controls_.presets) {
    if (preset) preset->setEnabled(!running);
  }
  if (frame_) {
    // The menu's upload and restore commands are locked along with the buttons.
    for (int id : {kCmdUploadSettings, kCmdRestoreBackup}) frame_->EnableCommand(id, !running);
  }
}

void CDorvanView::ShowLinkState() {
  // From (820,15) to (909,44) inclusive is 90 by 30 pixels, covering lamps at x 820, 850 and 880
  // if each is up to 30 pixels wide.
  update(QRect(QPoint(820, 15), QPoint(909, 44)));
  NameLamps();
}

void CDorvanView::RunWizard() {
  // The wizard's pages take the link's notifications while it is open; the
  // form takes them back when it closes.
  CSetupWizardDlg wizard(context_, this);
  wizard.exec();
  // exec returns only after the wizard closes, so the form takes the notifications back only then.
  context_.router().SetNotifyWindow(this);
}

void CDorvanView::RunAdvanced() {
  // The dialog takes the link's notifications while it is open; the form
  // takes them back when it closes.
  CAdvancedDlg dialog(context_, this);
  dialog.exec();
  context_.router().SetNotifyWindow(this);
}

}  // namespace velm
