#include "panel/dorvan_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include "controls/app_context.h"
#include "controls/comm_router.h"
#include "controls/drop_down_combo.h"
#include "controls/info_tip.h"
#include "controls/main_frame.h"
#include "controls/png_button.h"
#include "controls/png_resource.h"
#include "controls/window_timers.h"
#include "panel/main_form_template.h"
#include "dialogs/advanced_dlg.h"
#include "wizard/setup_wizard_dlg.h"

namespace velm {
namespace {

constexpr QPoint kUnitPicture(765, 360);
constexpr QPoint kLampAt[3] = {{820, 15}, {850, 15}, {880, 15}};
constexpr int kSkinForm = 218;
constexpr int kSkinSlider = 210;
constexpr int kSkinImageButton = 0;

}  // namespace

CDorvanView::CDorvanView(AppContext& context, CMainFrame* frame)
    : context_(context), frame_(frame), panel_(context.unit()), link_(context.unit(), *this) {
  form_.Build(this, MainFormTemplate());
  timers_ = new WindowTimers(this, [this](int id) { OnTimer(id); });
  clock_.start();
  // The pictures are loaded once, when the form is made.
  unitPicture_ = LoadPngResource(170);
  redLamp_ = LoadPngResource(241);
  greenLamp_ = LoadPngResource(242);
  WireControls();
}

CDorvanView::~CDorvanView() {
  if (context_.router().NotifyWindow() == this) context_.router().SetNotifyWindow(nullptr);
}

QSlider* CDorvanView::Slider(std::size_t i) const {
  return form_.ItemAs<QSlider>(PanelValues()[i].sliderId);
}

QLineEdit* CDorvanView::Edit(std::size_t i) const {
  return form_.ItemAs<QLineEdit>(PanelValues()[i].editId);
}

CPngButton* CDorvanView::PresetButton(std::size_t i) const {
  return dynamic_cast<CPngButton*>(form_.Item(Presets()[i].buttonId));
}

void CDorvanView::WireControls() {
  auto button = [this](int id, void (CDorvanView::*handler)()) {
    if (auto* b = qobject_cast<QPushButton*>(form_.Item(id))) {
      connect(b, &QPushButton::clicked, this, handler);
    }
  };
  button(kIdConnect, &CDorvanView::OnConnect);
  button(kIdResetMain, &CDorvanView::OnResetMain);
  button(kIdResetTail, &CDorvanView::OnResetTail);
  button(kIdResetAll, &CDorvanView::OnResetAll);
  button(kIdFirmwareOpen, &CDorvanView::OnFirmwareOpen);
  button(kIdFirmwareStart, &CDorvanView::OnFirmwareStart);
  if (auto* b = qobject_cast<QPushButton*>(form_.Item(kIdWizard))) {
    connect(b, &QPushButton::clicked, this, &CDorvanView::RunWizard);
  }
  if (auto* b = qobject_cast<QPushButton*>(form_.Item(kIdAdvanced))) {
    connect(b, &QPushButton::clicked, this, &CDorvanView::RunAdvanced);
  }
  for (std::size_t p = 0; p < kPresetCount; ++p) {
    if (CPngButton* b = PresetButton(p)) {
      connect(b, &QPushButton::clicked, this, [this, p] { OnPreset(p); });
    }
  }
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    QSlider* s = Slider(i);
    // Every user move of the slider (drag, keys, page clicks, wheel); the
    // value is not yet applied when the action is reported.
    connect(s, &QAbstractSlider::actionTriggered, this, [this, i](int) { OnSliderAction(i); });
    s->installEventFilter(this);
    Edit(i)->installEventFilter(this);
  }
  if (auto* ports = dynamic_cast<DropDownComboBox*>(form_.Item(kIdPortList))) {
    ports->beforePopup = [this] { OnPortDropDown(); };
    connect(ports, &QComboBox::activated, this, &CDorvanView::OnPortChosen);
  }
}

void CDorvanView::OnInitialUpdate() {
  SkinEngine& skin = context_.skin();
  skin.SkinWindow(this, kSkinForm);
  for (std::size_t i = 0; i < kPanelValueCount; ++i) {
    QSlider* s = Slider(i);
    skin.SkinWindow(s, kSkinSlider);
    s->setRange(PanelValues()[i].minimum, PanelValues()[i].maximum);
    s->setTickInterval(15);
    s->setPageStep(15);
    SetTrackBarPosition(s, panel_.SliderPosition(i));
  }
  ShowEdits();
  for (std::size_t p = 0; p < kPresetCount; ++p) {
    CPngButton* b = PresetButton(p);
    skin.SkinWindow(b, kSkinImageButton);
    b->SetImage(static_cast<unsigned>(Presets()[p].pictureId), "PNG");
  }
  context_.router().SetNotifyWindow(this);
  // The link's state is this window's, whichever window holds the
  // notifications when the cable is pulled.
  context_.router().SetLinkOwner(this);
  InstallTips();
  FillPortList();
  SetAccessibleNames();
}

void CDorvanView::InstallTips() {
  if (tips_) return;
  tips_ = new CInfoTip();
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

bool CDorvanView::event(QEvent* event) {
  if (event->type() == CommMessageEvent::EventType()) {
    const auto* m = static_cast<CommMessageEvent*>(event);
    if (m->message == WM_COMM_RXCHAR) {
      // While the firmware goes out the unit's loader answers in single
      // bytes, not frames.
      if (upgrade_.Running()) {
        OnUpgradeAnswer(m->wparam);
      } else {
        link_.OnReceive(m->wparam);
      }
    } else if (m->message == WM_COMM_DEVICE_LOST) {
      link_.OnDeviceLost(m->wparam);
    }
    return true;
  }
  return QWidget::event(event);
}

bool CDorvanView::OnCommand(int id) {
  switch (id) {
    case kCmdOpenSettings:
      OpenSettingsFile();
      return true;
    case kCmdSaveSettings:
      SaveSettingsFile();
      return true;
    case kCmdUploadSettings:
      UploadSettingsFile();
      return true;
    default:
      return false;
  }
}

void CDorvanView::OnClose() {
  if (context_.unit().port.IsOpen()) context_.unit().port.Close(500);
  timers_->KillTimer(kConnectTimer);
  timers_->KillTimer(kUpgradeTimer);
}

void CDorvanView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  if (!unitPicture_.isNull()) painter.drawImage(kUnitPicture, unitPicture_);
  const QImage& lamp = link_.Connected() ? greenLamp_ : redLamp_;
  if (!lamp.isNull()) {
    for (const QPoint& at : kLampAt) painter.drawImage(at, lamp);
  }
}

void CDorvanView::InvalidateLamps() {
  update(QRect(QPoint(820, 15), QPoint(909, 44)));
  NameLamps();
}

void CDorvanView::RunWizard() {
  // The wizard's pages take the link's notifications while it is open; the
  // form takes them back when it closes.
  CSetupWizardDlg wizard(context_, this);
  wizard.exec();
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
