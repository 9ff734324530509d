#include "panel/link_controls.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSocketNotifier>
#include <QTimer>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#endif
#include <algorithm>

#include "controls/drop_down_combo.h"
#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "link/port_description.h"
#include "link/port_list.h"
#include "link/port_watch.h"
#include "link/unit_identity.h"
#include "panel/error_texts.h"

namespace velm {
namespace {

constexpr int kConnectTimerPeriodMs = 20;
constexpr int kConnectTicks = 200;  // about four seconds of 20 ms

// What the list shows for a port: the demo unit by name, a USB adapter with
// the product name it reports, anything else by its path; a unit the pilot
// named by its name first.
QString PortItemText(const QString& path, const PortDescription& d, const QString& name) {
  if (d.kind == PortKind::kDemo) {
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("MainForm", "演示单元"),
                                         path);
  }
  const QString port =
      d.product.empty() ? path
                        : QStringLiteral("%1 \u2014 %2").arg(path, QString::fromStdString(d.product));
  return name.isEmpty() ? port : QStringLiteral("%1 (%2)").arg(name, port);
}

// What the closed box shows, which is narrow: the demo unit or a named unit
// by its name, any other port by its device's name ("ttyUSB0"); its tip
// shows the whole.
QString PortShortText(const QString& path, const PortDescription& d, const QString& name) {
  if (d.kind == PortKind::kDemo) return QCoreApplication::translate("MainForm", "演示单元");
  if (!name.isEmpty()) return name;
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
  connect(controls_.connect, &QPushButton::clicked, this, [this] {
    if (Holding()) {
      OnDisconnect();
    } else {
      OnConnect();
    }
  });
  controls_.ports->beforePopup = [this] {
    ReloadPorts();
    SelectPort();
  };
  connect(controls_.ports, &QComboBox::activated, this, [this](int i) { OnPortChosen(i); });
}

void LinkControls::SetPortSource(std::function<std::vector<std::string>()> source) {
  portSource_ = std::move(source);
}

LinkControls::~LinkControls() = default;

std::vector<std::string> LinkControls::ListPorts() const {
  std::vector<std::string> ports = portSource_ ? portSource_() : ListSerialPorts(context_.demoPort());
  const std::string& named = context_.startPort();
  if (!named.empty() && std::find(ports.begin(), ports.end(), named) == ports.end()) {
    ports.push_back(named);
  }
  return ports;
}

void LinkControls::ReloadPorts() {
  if (!watch_) {
    ShowPorts(ListPorts());
    return;
  }
  // What changed unseen (the watch not heard from yet) is acted on as when
  // it is heard.
  OnPortsChanged();
  ShowPorts(watch_->Ports());
}

void LinkControls::ShowPorts(const std::vector<std::string>& ports) {
  DropDownComboBox* list = controls_.ports;
  // Rows are taken out and put in where ports left and came, so that an
  // open list and the chosen row stay where they are.
  const QSignalBlocker quiet(list);
  const QString chosen = list->currentData().toString();
  for (int row = list->count() - 1; row >= 0; --row) {
    const std::string path = list->itemData(row).toString().toStdString();
    if (std::find(ports.begin(), ports.end(), path) == ports.end()) list->removeItem(row);
  }
  int widest = 0;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    // The item's data is the path: opening and the port numbers go by it,
    // whatever the text says.
    const QString path = QString::fromStdString(ports[i]);
    const int row = static_cast<int>(i);
    if (row >= list->count() || list->itemData(row).toString() != path) {
      const int at = list->findData(path);
      if (at >= 0) list->removeItem(at);
      list->insertItem(row, path, path);
    }
    const PortDescription description = DescribePort(ports[i], context_.demoPort());
    const QString name = UnitNameOf(ports[i]);
    const QString text = PortItemText(path, description, name);
    if (list->itemText(row) != text) list->setItemText(row, text);
    list->setItemData(row, PortShortText(path, description, name),
                      DropDownComboBox::kShortTextRole);
    list->setItemData(row, text, Qt::ToolTipRole);
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
  }
  while (list->count() > static_cast<int>(ports.size())) list->removeItem(list->count() - 1);
  ports_ = ports;
  // The chosen port keeps its place in the choice while it is there.
  const auto kept = std::find(ports_.begin(), ports_.end(), chosen.toStdString());
  if (!chosen.isEmpty() && kept != ports_.end()) {
    portSelection_ = static_cast<int>(kept - ports_.begin());
    list->setCurrentIndex(portSelection_);
  }
  // Device paths and names are longer than the box: the open list shows
  // them whole.
  list->view()->setMinimumWidth(widest + 24);
}

void LinkControls::StartWatching() {
  if (watch_) return;
  watch_ = std::make_unique<PortWatch>([this] { return ListPorts(); });
  if (!watch_->Start()) return;
  // The watch wakes the event loop only when something changed: no timer
  // looks in the meantime.
#ifdef Q_OS_WIN
  auto* changed = new QWinEventNotifier(watch_->WaitHandle(), this);
  connect(changed, &QWinEventNotifier::activated, this, [this] { OnPortsChanged(); });
#else
  watchNotifier_ = new QSocketNotifier(watch_->Fd(), QSocketNotifier::Read, this);
  connect(watchNotifier_, &QSocketNotifier::activated, this, [this] { OnPortsChanged(); });
#endif
}

void LinkControls::OnPortsChanged() {
  if (!watch_) return;
  const std::vector<PortChange> changes = watch_->Update();
  if (changes.empty()) return;
  const std::string chosen = ChosenDevice();
  ShowPorts(watch_->Ports());
  const std::vector<std::string> velmPorts = VelmPortsFromEnvironment();
  std::string arrived;
  for (const PortChange& c : changes) {
    if (!c.arrived || !IsAdapterPort(c.path, velmPorts)) continue;
    // The unit whose cable was pulled, when it is back, goes before any
    // other that came with it.
    if (arrived.empty() || c.path == lostDevice_) arrived = c.path;
  }
  const bool gone = !chosen.empty() &&
                    std::find(ports_.begin(), ports_.end(), chosen) == ports_.end();
  const bool free = !Holding() && !blocked_;
  if (free && !arrived.empty()) {
    portSelection_ = static_cast<int>(std::find(ports_.begin(), ports_.end(), arrived) -
                                      ports_.begin());
    SelectPort();
    if (context_.settings().AutoConnect()) OnConnect();
  } else if (gone) {
    portSelection_ = 0;
    SelectPort();
  } else {
    ShowPortTip();
  }
}

void LinkControls::NamePorts() {
  DropDownComboBox* list = controls_.ports;
  for (int row = 0; row < list->count(); ++row) {
    const QString path = list->itemData(row).toString();
    const PortDescription description = DescribePort(path.toStdString(), context_.demoPort());
    const QString name = UnitNameOf(path.toStdString());
    const QString text = PortItemText(path, description, name);
    list->setItemText(row, text);
    list->setItemData(row, PortShortText(path, description, name),
                      DropDownComboBox::kShortTextRole);
    list->setItemData(row, text, Qt::ToolTipRole);
  }
  ShowPortTip();
  ShowUnitName();
}

QString LinkControls::UnitNameOf(const std::string& path) const {
  return context_.unitName(context_.unitIdentity(path));
}

void LinkControls::ShowUnitName() {
  if (!frame_) return;
  const QString name = Connected() ? UnitNameOf(unit_.Device()) : QString();
  const QString title = QString::fromLatin1(kAppTitle);
  frame_->setWindowTitle(name.isEmpty() ? title : QStringLiteral("%1 \u2014 %2").arg(title, name));
}

void LinkControls::AskNameOfNewUnit() {
  // Once a run for each unit: a pilot who would rather not name it is not
  // asked at every connection.
  if (!Connected() || UnitNameOf(unit_.Device()).size() > 0) return;
  const std::string identity = PortIdentity(unit_.Device());
  if (identity.empty() || !asked_.insert(identity).second) return;
  NameUnit(identity);
}

void LinkControls::RenameUnit() {
  const std::string path = Connected() ? unit_.Device() : ChosenDevice();
  const std::string identity = PortIdentity(path);
  if (identity.empty()) {
    context_.messages().Message(
        frame_, QCoreApplication::translate(
                    "MainForm", "这个端口上的飞机没有USB身份：工具无法认出它，也就无法记住它的名字。"));
    return;
  }
  NameUnit(identity);
}

void LinkControls::NameUnit(const std::string& identity) {
  QString question = QCoreApplication::translate("MainForm", "这是哪架飞机？（例如“450 练习机”）");
  // Without a serial number the adapter is known by the USB socket it is in.
  if (identity.find('@') != std::string::npos) {
    question += QStringLiteral("\n\n") +
                QCoreApplication::translate(
                    "MainForm", "这个USB适配器没有序列号：工具按它插在哪个USB口上认出它，"
                                "插到别的USB口就认不出了。");
  }
  const QString typed = context_.messages().AskText(
      frame_, question, QString::fromStdString(context_.unitNames().Name(identity)));
  if (typed.isNull()) return;
  if (!context_.unitNames().SetName(identity, typed.toStdString())) {
    context_.messages().Message(
        frame_, QCoreApplication::translate("MainForm", "名字没有保存：无法写入 %1。")
                    .arg(QString::fromStdString(context_.unitNames().Path())));
    return;
  }
  NamePorts();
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
  StartWatching();
  ReloadPorts();
  const int preferred = PreferredPort();
  if (preferred >= 0) portSelection_ = preferred;
  if (portSelection_ >= static_cast<int>(ports_.size())) portSelection_ = 0;
  // A unit plugged in before the tool started is there as if it had just
  // arrived: the port used last (or named on the command line) when it is
  // listed, else the first unit's adapter listed; connected to when it is
  // an adapter.
  const std::vector<std::string> velmPorts = VelmPortsFromEnvironment();
  int adapter = -1;
  if (preferred >= 0) {
    if (IsAdapterPort(ports_[preferred], velmPorts)) adapter = preferred;
  } else {
    for (std::size_t i = 0; i < ports_.size() && adapter < 0; ++i) {
      if (IsAdapterPort(ports_[i], velmPorts)) adapter = static_cast<int>(i);
    }
  }
  if (adapter >= 0) portSelection_ = adapter;
  SelectPort();
  if (adapter >= 0 && context_.settings().AutoConnect()) {
    // Once the window is up: the connection may ask the pilot things.
    QTimer::singleShot(0, this, [this] {
      if (!Holding() && !blocked_) OnConnect();
    });
  }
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

bool LinkControls::Holding() const {
  if (!unit_.PortOpen()) return false;
  switch (unit_.State()) {
    case LinkState::kWaitingForSettings:
    case LinkState::kWaitingForStatus:
    case LinkState::kConnected:
      return true;
    default:
      return false;
  }
}

void LinkControls::NameConnectButton() {
  const QString text = Holding() ? QCoreApplication::translate("MainForm", "断开")
                                 : QCoreApplication::translate("DialogTemplate", "连接");
  // Screen readers name the button by its text.
  if (controls_.connect->text() != text) controls_.connect->setText(text);
}

void LinkControls::OnDisconnect() {
  // The pilot lets the unit go: no comeback is pending, and the button is
  // "连接" again at once.
  connectTimer_->stop();
  ticks_ = 0;
  letGo_ = true;
  lostDevice_.clear();
  unit_.Disconnect();
  OfferConnect(true);
  NameConnectButton();
  frame_->SetStatusText(QCoreApplication::translate("MainForm", "VELM已断开"));
}

void LinkControls::OnConnect() {
  letGo_ = false;
  lostDevice_.clear();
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
  NameConnectButton();
  ShowUnitName();
  switch (state) {
    case LinkState::kConnected:
      frame_->SetStatusText(QCoreApplication::translate("MainWindow", kTextConnected));
      OfferConnect(true);
      break;
    case LinkState::kLost:
      // The cable was pulled: lamps red, not connected, and the button
      // ready for when the unit is back, which reconnects by itself.
      if (!letGo_) lostDevice_ = unit_.Device();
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
  // Asked once the connection's own work is done, outside the link's
  // event.
  if (state == LinkState::kConnected) QTimer::singleShot(0, this, [this] { AskNameOfNewUnit(); });
}

}  // namespace velm
