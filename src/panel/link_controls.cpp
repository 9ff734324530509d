#include "panel/link_controls.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "controls/drop_down_combo.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "link/port_description.h"
#include "link/port_list.h"
#include "panel/error_texts.h"

namespace velm {
namespace {

constexpr int kConnectTimerPeriodMs = 20;
constexpr int kConnectTicks = 200;  // about four seconds of 20 ms

// What the list shows for a port: the demo unit by name, a USB adapter with
// the product name it reports, anything else by its path.
QString PortItemText(const QString& path, const PortDescription& d) {
  if (d.kind == PortKind::kDemo) {
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("MainForm", "演示单元"),
                                         path);
  }
  if (d.product.empty()) return path;
  return QStringLiteral("%1 \u2014 %2").arg(path, QString::fromStdString(d.product));
}

// What the closed box shows, which is narrow: the demo unit by name, any
// other port by its device's name ("ttyUSB0"); its tip shows the whole.
QString PortShortText(const QString& path, const PortDescription& d) {
  if (d.kind == PortKind::kDemo) return QCoreApplication::translate("MainForm", "演示单元");
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash >= 0 && slash + 1 < path.size() ? path.mid(slash + 1) : path;
}

}  // namespace

LinkControls::LinkControls(AppContext& context, MainWindow* frame, const MainFormControls& controls,
                           QObject* parent, Hooks hooks)
    : QObject(parent),
      context_(context),
      frame_(frame),
      controls_(controls),
      hooks_(std::move(hooks)),
      unit_(context.unit()),
      subscription_(unit_.Subscribe(*this)),
      connectTimer_(new QTimer(this)) {
  connect(connectTimer_, &QTimer::timeout, this, [this] { OnTick(); });
  connect(controls_.connect, &QPushButton::clicked, this, [this] { OnConnect(); });
  controls_.ports->beforePopup = [this] {
    ReloadPorts();
    SelectPort();
  };
  connect(controls_.ports, &QComboBox::activated, this, [this](int i) { OnPortChosen(i); });
}

void LinkControls::SetPortSource(std::function<std::vector<std::string>()> source) {
  portSource_ = std::move(source);
}

void LinkControls::ReloadPorts() {
  DropDownComboBox* list = controls_.ports;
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
    const PortDescription description = DescribePort(p, context_.demoPort());
    const QString text = PortItemText(path, description);
    list->addItem(text, path);
    const int row = list->count() - 1;
    list->setItemData(row, PortShortText(path, description), DropDownComboBox::kShortTextRole);
    list->setItemData(row, text, Qt::ToolTipRole);
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
  }
  // Device paths and names are longer than the box: the open list shows
  // them whole.
  list->view()->setMinimumWidth(widest + 24);
}

void LinkControls::NamePorts() {
  DropDownComboBox* list = controls_.ports;
  for (int row = 0; row < list->count(); ++row) {
    const QString path = list->itemData(row).toString();
    const PortDescription description = DescribePort(path.toStdString(), context_.demoPort());
    const QString text = PortItemText(path, description);
    list->setItemText(row, text);
    list->setItemData(row, PortShortText(path, description), DropDownComboBox::kShortTextRole);
    list->setItemData(row, text, Qt::ToolTipRole);
  }
  ShowPortTip();
}

// The port named on the command line, else the one chosen last time when it
// is listed again; -1 for neither.
int LinkControls::PreferredPort() const {
  std::string wanted = context_.startPort();
  if (wanted.empty()) wanted = context_.settings().LastPort().toStdString();
  if (wanted.empty()) return -1;
  auto it = std::find(ports_.begin(), ports_.end(), wanted);
  return it == ports_.end() ? -1 : static_cast<int>(it - ports_.begin());
}

void LinkControls::FillPortList() {
  ReloadPorts();
  if (const int preferred = PreferredPort(); preferred >= 0) portSelection_ = preferred;
  if (portSelection_ >= static_cast<int>(ports_.size())) portSelection_ = 0;
  SelectPort();
}

void LinkControls::StopTimer() {
  connectTimer_->stop();
}

void LinkControls::SelectPort() {
  controls_.ports->setCurrentIndex(portSelection_ < static_cast<int>(ports_.size()) ? portSelection_
                                                                                    : -1);
  ShowPortTip();
}

void LinkControls::ShowPortTip() {
  // The closed box shows the port short; its tip says which port it is.
  controls_.ports->setToolTip(controls_.ports->currentText());
}

int LinkControls::ChosenPortNumber() const {
  return PortNumberOf(ports_, portSelection_);
}

std::string LinkControls::ChosenDevice() const {
  return DeviceForPort(ports_, ChosenPortNumber());
}

void LinkControls::OnPortChosen(int index) {
  portSelection_ = index;
  ShowPortTip();
  if (index >= 0 && index < static_cast<int>(ports_.size())) {
    context_.settings().SetLastPort(QString::fromStdString(ports_[index]));
  }
  OfferConnect(true);
  connectTimer_->stop();
}

void LinkControls::OnConnect() {
  OfferConnect(false);
  frame_->SetStatusText(QCoreApplication::translate("MainWindow", kTextNotConnected));
  const int portNumber = ChosenPortNumber();
  const std::string device = DeviceForPort(ports_, portNumber);
  if (!device.empty()) context_.settings().SetLastPort(QString::fromStdString(device));
  connectTimer_->start(kConnectTimerPeriodMs);
  // A port that cannot be opened says why in the status line, where the
  // pilot looks for the link state; the button still comes back after
  // about four seconds.
  const PortOpenResult opened = unit_.Connect(portNumber, device);
  if (!opened.ok()) frame_->SetStatusText(PortOpenText(opened));
}

void LinkControls::OnTick() {
  // The connect button comes back about four seconds after a press,
  // whether or not the unit answered.
  if (ticks_ > kConnectTicks) {
    OfferConnect(true);
    ticks_ = 0;
    connectTimer_->stop();
  }
  ++ticks_;
}

void LinkControls::OfferConnect(bool wanted) {
  connectWanted_ = wanted;
  controls_.connect->setEnabled(wanted && !blocked_);
}

void LinkControls::SetBlocked(bool blocked) {
  blocked_ = blocked;
  // Unblocked, the button is back unless a press's comeback time still runs.
  OfferConnect(connectWanted_);
}

void LinkControls::OnFirmwareVersion(std::uint16_t hundredths) {
  const QString version = QString::fromStdString(Unit::FormatVersion(hundredths));
  if (controls_.version->text() != version) controls_.version->setText(version);
}

void LinkControls::OnLinkState(LinkState state) {
  switch (state) {
    case LinkState::kConnected:
      frame_->SetStatusText(QCoreApplication::translate("MainWindow", kTextConnected));
      OfferConnect(true);
      break;
    case LinkState::kLost:
      // The cable was pulled: lamps red, not connected, and the button
      // ready for when the unit is back.
      frame_->SetStatusText(QCoreApplication::translate("MainWindow", kTextNotConnected));
      frame_->WithdrawUndo();
      OfferConnect(true);
      break;
    case LinkState::kClosed:
    case LinkState::kLoader:
    case LinkState::kWaitingForSettings:
      // The undo of a bulk action is for the unit that was connected, on
      // the port as it was.
      frame_->WithdrawUndo();
      break;
    default:
      break;
  }
  if (hooks_.onStateChanged) hooks_.onStateChanged();
  if (state == LinkState::kConnected && hooks_.onConnected) hooks_.onConnected();
}

}  // namespace velm
