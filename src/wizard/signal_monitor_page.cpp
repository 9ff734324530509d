#include "wizard/signal_monitor_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "controls/channel_bar.h"
#include "controls/framework/app_context.h"
#include "controls/framework/link_pump.h"
#include "link/frame_codec.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr int kBarLimit = 125;

// Where the page says the link is gone, in the template's dialog units:
// beside the failsafe button, above the bars.
constexpr struct {
  TemplateFont font;
  int x, y, width, height;
} kNotConnectedAt = {TemplateFont::kTahoma10, 100, 137, 120, 16};

struct ChannelSpec {
  int barId;
  int textId;
  int sign;  // what the bar receives: the value or its negation
};

// In the order of the status frame: aileron, elevator, rudder, collective,
// tail gain (AUX), throttle.
constexpr ChannelSpec kChannelSpecs[SignalMonitorPage::kChannels] = {
    {kIdAileronBar, kIdAileronValue, -1},       {kIdElevatorBar, kIdElevatorValue, -1},
    {kIdRudderBar, kIdRudderValue, -1},         {kIdCollectiveBar, kIdCollectiveValue, +1},
    {kIdTailGainBar, kIdTailGainValue, -1},     {kIdThrottleBar, kIdThrottleValue, +1},
};

// The texts are written in this order.
constexpr SignalMonitorPage::Channel kTextOrder[] = {SignalMonitorPage::kElevator, SignalMonitorPage::kCollective,
                                          SignalMonitorPage::kAileron,  SignalMonitorPage::kRudder,
                                          SignalMonitorPage::kTailGain, SignalMonitorPage::kThrottle};

}  // namespace

SignalMonitorPage::SignalMonitorPage(AppContext& context, QWidget* parent)
    : WizardPage(context, 174, parent),
      conditionLabels_(context.unit().Settings().Value(AuxFunction)) {
  AddPicture(186, {370, 280});
}

int SignalMonitorPage::ValueOfRaw(int raw) { return StickValueOfRaw(raw); }

void SignalMonitorPage::OnBind(DialogForm& form) {
  for (const ChannelSpec& c : kChannelSpecs) {
    const bool vertical =
        c.barId == kIdThrottleBar || c.barId == kIdCollectiveBar || c.barId == kIdElevatorBar;
    form.MakeWith(c.barId, [vertical](QWidget* host) -> QWidget* {
      if (vertical) return new ChannelBar(host);
      return new ChannelHBar(host);
    });
  }
}

QString SignalMonitorPage::ValueText(Channel channel) const {
  const QLabel* label = values_[channel];
  return label ? label->text() : QString();
}

void SignalMonitorPage::OnInitDialog() {
  for (int c = 0; c < kChannels; ++c) {
    bars_[c] = form_.Bind<ChannelBarBase>(kChannelSpecs[c].barId);
    values_[c] = form_.Bind<QLabel>(kChannelSpecs[c].textId);
    // A screen reader hears the channel and its value.
    valueNames_[c] = values_[c]->accessibleName();
    NameValue(static_cast<Channel>(c));
  }
  gainCaption_ = form_.Bind<QLabel>(kIdGainCaption);
  gainLeft_ = form_.Bind<QLabel>(kIdGainLeft);
  gainRight_ = form_.Bind<QLabel>(kIdGainRight);
  auto* failsafe = form_.Bind<QPushButton>(kIdFailsafe);
  context_.skin().SkinWindow(failsafe, kSkinFailsafe);
  connect(failsafe, &QPushButton::clicked, this, [this] { OnFailsafe(); });
  for (int c = 0; c < kChannels; ++c) {
    Bar(static_cast<Channel>(c))->SetRange(-kBarLimit, kBarLimit);
    Bar(static_cast<Channel>(c))->SetPos(0);
  }
  SetConditionLabels();

  // Between the vertical and the horizontal bars, where the pilot looks.
  notConnected_ = new QLabel(this);
  notConnected_->setObjectName("notConnected");
  NameNotConnected();
  notConnected_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont font = TemplateQFont(kNotConnectedAt.font);
  font.setBold(true);
  font.setPixelSize(DluToPixelsY(10, kNotConnectedAt.font));
  notConnected_->setFont(font);
  notConnected_->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
  notConnected_->setGeometry(DluToPixelsX(kNotConnectedAt.x, kNotConnectedAt.font),
                             DluToPixelsY(kNotConnectedAt.y, kNotConnectedAt.font),
                             DluToPixelsX(kNotConnectedAt.width, kNotConnectedAt.font),
                             DluToPixelsY(kNotConnectedAt.height, kNotConnectedAt.font));
  notConnected_->hide();
  // Every status frame is shown; faster than the eye, the latest of them.
  liveThrottle_ = new PaintThrottle(this, 16, [this] {
    ShowLinkAlive(true);
    ShowReading(latest_);
    if (shown_) shown_(latest_);
  });
  for (ChannelBarBase* bar : bars_) bar->installEventFilter(this);
}

void SignalMonitorPage::NameNotConnected() {
  notConnected_->setText(QCoreApplication::translate("SignalMonitorPage", "未连接"));
  notConnected_->setAccessibleName(notConnected_->text());
}

void SignalMonitorPage::OnLanguageChange() {
  for (int c = 0; c < kChannels; ++c) {
    const QString name = form_.TemplateName(kChannelSpecs[c].textId);
    if (!name.isEmpty()) valueNames_[c] = name;
    NameValue(static_cast<Channel>(c));
  }
  NameNotConnected();
  UpdateControls();
}

void SignalMonitorPage::SetConditionLabels() {
  const bool conditions = conditionLabels_ != 0;
  gainCaption_->setText(TemplateText(conditions ? QT_TRANSLATE_NOOP("DialogTemplate", "条件")
                                                : QT_TRANSLATE_NOOP("DialogTemplate", "尾桨感度")));
  gainLeft_->setText(TemplateText(conditions ? QT_TRANSLATE_NOOP("DialogTemplate", "条件1")
                                             : QT_TRANSLATE_NOOP("DialogTemplate", "非锁尾")));
  gainRight_->setText(TemplateText(conditions ? QT_TRANSLATE_NOOP("DialogTemplate", "条件2")
                                              : QT_TRANSLATE_NOOP("DialogTemplate", "锁尾")));
}

void SignalMonitorPage::NameValue(Channel channel) {
  QLabel* label = values_[channel];
  label->setAccessibleName(valueNames_[channel] + QLatin1Char(' ') + label->text());
}

void SignalMonitorPage::OnFailsafe() {
  context_.unit().StoreFailsafe();
}

void SignalMonitorPage::ShowLinkAlive(bool alive) {
  // The last values stay, greyed, so the pilot sees where the sticks were.
  for (int c = 0; c < kChannels; ++c) {
    bars_[c]->setEnabled(alive);
    values_[c]->setEnabled(alive);
  }
  if (notConnected_) notConnected_->setVisible(!alive);
}

bool SignalMonitorPage::LinkShownAlive() const {
  return !notConnected_ || notConnected_->isHidden();
}

void SignalMonitorPage::ShowReading(const Reading& reading) {
  // A value off the scale leaves its bar as it was; the number shows it.
  for (int c = 0; c < kChannels; ++c) {
    const int v = reading.values[static_cast<std::size_t>(c)];
    if (v < kBarLimit) Bar(static_cast<Channel>(c))->SetPos(kChannelSpecs[c].sign * v);
  }
  for (Channel c : kTextOrder) {
    values_[c]->setText(QString::number(reading.values[c]));
    NameValue(c);
  }
}

void SignalMonitorPage::OnLiveChannels(const LiveChannels& live) {
  for (std::size_t c = 0; c < kChannels; ++c) {
    latest_.raw[c] = live.raw[c];
    latest_.values[c] = ValueOfRaw(live.raw[c]);
  }
  if (liveThrottle_) liveThrottle_->Request();
}

void SignalMonitorPage::UpdateControls() {
  // The tail gain channel's labels follow the AUX function.
  conditionLabels_ = context_.unit().Settings().Value(AuxFunction);
  if (gainCaption_) SetConditionLabels();
}

bool SignalMonitorPage::eventFilter(QObject* watched, QEvent* event) {
  // A bar is being painted: once the event loop comes back, every widget
  // the frame changed has been painted with it.
  if (painted_ && event->type() == QEvent::Paint && !paintNoted_ &&
      std::find(bars_.begin(), bars_.end(), watched) != bars_.end()) {
    paintNoted_ = true;
    QTimer::singleShot(0, this, [this] {
      paintNoted_ = false;
      if (painted_) painted_();
    });
  }
  return WizardPage::eventFilter(watched, event);
}

}  // namespace velm
