// The main form's side of the link: the port list, the connect button with
// its timer, and what the form shows as the link comes up or goes away.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "controls/app_context.h"
#include "controls/drop_down_combo.h"
#include "controls/main_frame.h"
#include "controls/window_timers.h"
#include "link/port_description.h"
#include "link/port_list.h"
#include "panel/dorvan_view.h"
#include "panel/error_texts.h"
#include "panel/main_form_template.h"

namespace velm {
namespace {

constexpr int kConnectTimerPeriodMs = 20;
constexpr int kConnectTicks = 200;  // about four seconds of 20 ms

// What the list shows for a port: the demo unit by name, a USB adapter with
// the product name it reports, anything else by its path.
QString PortItemText(const QString& path, const PortDescription& d) {
  if (d.kind == PortKind::kDemo) {
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("CDorvanView", "演示单元"),
                                         path);
  }
  if (d.product.empty()) return path;
  return QStringLiteral("%1 \u2014 %2").arg(path, QString::fromStdString(d.product));
}

}  // namespace

void CDorvanView::SetPortSource(std::function<std::vector<std::string>()> source) {
  portSource_ = std::move(source);
}

void CDorvanView::ReloadPorts() {
  auto* list = dynamic_cast<DropDownComboBox*>(form_.Item(kIdPortList));
  ports_ = portSource_ ? portSource_() : ListSerialPorts(context_.demoPort());
  const std::string& named = context_.startPort();
  if (!named.empty() && std::find(ports_.begin(), ports_.end(), named) == ports_.end()) {
    ports_.push_back(named);
  }
  list->clear();
  int widest = 0;
  for (const std::string& p : ports_) {
    // The item's data is the path: opening and the port numbers go by it,
    // whatever the text says.
    const QString path = QString::fromStdString(p);
    const QString text = PortItemText(path, DescribePort(p, context_.demoPort()));
    list->addItem(text, path);
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
  }
  // Device paths and names are longer than the box: the open list shows
  // them whole.
  list->view()->setMinimumWidth(widest + 24);
}

// The port named on the command line, else the one chosen last time when it
// is listed again; -1 for neither.
int CDorvanView::PreferredPort() const {
  std::string wanted = context_.startPort();
  if (wanted.empty()) wanted = context_.settings().LastPort().toStdString();
  if (wanted.empty()) return -1;
  auto it = std::find(ports_.begin(), ports_.end(), wanted);
  return it == ports_.end() ? -1 : static_cast<int>(it - ports_.begin());
}

void CDorvanView::FillPortList() {
  ReloadPorts();
  if (const int preferred = PreferredPort(); preferred >= 0) portSelection_ = preferred;
  if (portSelection_ >= static_cast<int>(ports_.size())) portSelection_ = 0;
  SelectPort();
}

void CDorvanView::OnPortDropDown() {
  ReloadPorts();
  SelectPort();
}

void CDorvanView::SelectPort() {
  auto* list = dynamic_cast<DropDownComboBox*>(form_.Item(kIdPortList));
  list->setCurrentIndex(portSelection_ < static_cast<int>(ports_.size()) ? portSelection_ : -1);
}

void CDorvanView::OnPortChosen(int index) {
  portSelection_ = index;
  if (index >= 0 && index < static_cast<int>(ports_.size())) {
    context_.settings().SetLastPort(QString::fromStdString(ports_[index]));
  }
  form_.Item(kIdConnect)->setEnabled(true);
  timers_->KillTimer(kConnectTimer);
}

void CDorvanView::OnConnect() {
  form_.Item(kIdConnect)->setEnabled(false);
  if (context_.unit().port.IsOpen()) InvalidateLamps();
  frame_->SetStatusText(QCoreApplication::translate("CMainFrame", kTextNotConnected));
  const int portNumber = PortNumberOf(ports_, portSelection_);
  const std::string device = DeviceForPort(ports_, portNumber);
  if (!device.empty()) context_.settings().SetLastPort(QString::fromStdString(device));
  timers_->SetTimer(kConnectTimer, kConnectTimerPeriodMs);
  // A port that cannot be opened says why in the status line, where the
  // pilot looks for the link state; the button still comes back after
  // about four seconds.
  const PortOpenResult opened = link_.Connect(portNumber, device);
  NameLamps();  // a new connection starts from not connected
  if (!opened.ok()) frame_->SetStatusText(PortOpenText(opened));
}

void CDorvanView::OnTimer(int id) {
  if (id == kSliderSendTimer) {
    SendPendingSliders();
    return;
  }
  if (id == kUpgradeTimer) {
    const UpgradeResult r = upgrade_.OnTick(static_cast<double>(clock_.elapsed()));
    if (r != UpgradeResult::kRunning) EndUpgrade(r);
    return;
  }
  if (id != kConnectTimer) return;
  // The connect button comes back about four seconds after a press,
  // whether or not the unit answered.
  if (ticks_ > kConnectTicks) {
    form_.Item(kIdConnect)->setEnabled(true);
    ticks_ = 0;
    timers_->KillTimer(kConnectTimer);
  }
  ++ticks_;
}

void CDorvanView::OnSettingsReceived() { RefreshPanel(); }

void CDorvanView::OnFirmwareVersion(const std::string& text) {
  auto* label = qobject_cast<QLabel*>(form_.Item(kIdVersion));
  const QString version = QString::fromStdString(text);
  if (label && label->text() != version) label->setText(version);
}

void CDorvanView::OnConnected() {
  frame_->SetStatusText(QCoreApplication::translate("CMainFrame", kTextConnected));
  InvalidateLamps();
  form_.Item(kIdConnect)->setEnabled(true);
}

void CDorvanView::OnDisconnected() {
  // The cable was pulled: lamps red, not connected, and the button ready
  // for when the unit is back. An upgrade under way ends here.
  frame_->SetStatusText(QCoreApplication::translate("CMainFrame", kTextNotConnected));
  InvalidateLamps();
  form_.Item(kIdConnect)->setEnabled(true);
  if (upgrade_.Running()) EndUpgrade(upgrade_.Abort());
}

}  // namespace velm
