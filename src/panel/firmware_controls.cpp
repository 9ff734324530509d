#include "panel/firmware_controls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

#include "controls/framework/app_context.h"
#include "controls/framework/main_window.h"
#include "link/regular_file.h"
#include "panel/backup_guard.h"
#include "panel/error_texts.h"
#include "panel/link_controls.h"
#include "panel/upgrade_texts.h"

namespace velm {
namespace {

constexpr int kUpgradeTickMs = 10;


}  // namespace

FirmwareControls::FirmwareControls(AppContext& context, MainWindow* frame,
                                   const MainFormControls& controls, LinkControls& link,
                                   QWidget* form)
    : QObject(form),
      context_(context),
      frame_(frame),
      controls_(controls),
      link_(link),
      form_(form),
      tickTimer_(new QTimer(this)) {
  clock_.start();
  subscription_ = context.unit().Subscribe(*this);
  connect(tickTimer_, &QTimer::timeout, this, [this] { OnTick(); });
  connect(controls_.firmwareOpen, &QPushButton::clicked, this, [this] { OnOpen(); });
  // Under the firmware group, above the version, clear of the unit's
  // picture: two lines, the name and the size.
  const TemplateFont font = MainFormTemplate().font;
  chosen_ = new QLabel(form);
  chosen_->setObjectName(QStringLiteral("firmwareFile"));
  chosen_->setGeometry(QRect(QPoint(DluToPixelsX(443, font), DluToPixelsY(274, font)),
                             QSize(DluToPixelsX(81, font), DluToPixelsY(19, font))));
  chosen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  chosen_->hide();
  connect(controls_.firmwareStart, &QPushButton::clicked, this, [this] { OnStart(); });
}

void FirmwareControls::OnOpen() {
  const QString path = context_.messages().OpenFile(
      form_, QCoreApplication::translate("MainForm", "Bin File|*.bin|"), QString());
  if (path.isEmpty()) return;
  firmwarePath_ = path;
  ShowChosenFile();
}

void FirmwareControls::NameChosenFile() {
  if (!firmwarePath_.isEmpty()) ShowChosenFile();
}

void FirmwareControls::ShowChosenFile() {
  const QFileInfo file(firmwarePath_);
  const QString name =
      chosen_->fontMetrics().elidedText(file.fileName(), Qt::ElideMiddle, chosen_->width());
  QString text = name;
  QString heard = file.fileName();
  if (file.isFile()) {
    const QString size =
        QCoreApplication::translate("MainForm", "%1 KB")
            .arg(QLocale::c().toString(static_cast<double>(file.size()) / 1024.0, 'f', 1));
    text += QLatin1Char('\n') + size;
    heard += QLatin1Char(' ') + size;
  }
  chosen_->setText(text);
  chosen_->setToolTip(QDir::toNativeSeparators(firmwarePath_));
  chosen_->setAccessibleName(QCoreApplication::translate("MainForm", "固件文件 %1").arg(heard));
  chosen_->show();
}

void FirmwareControls::OnStart() {
  controls_.firmwareStart->setEnabled(false);

  // The whole image is read, and checked, before anything goes out: a file
  // that is empty, too large, no regular file or not readable whole is
  // refused with nothing sent. Reading never blocks on a FIFO or a device.
  std::string bytes;
  const FileReadResult read =
      firmwarePath_.isEmpty()
          ? FileReadResult{FileRead::Missing, 0}
          : ReadRegularFile(firmwarePath_.toLocal8Bit().toStdString(), kFirmwareFileLimit, bytes);
  const QString refusal = FirmwareFileText(read, bytes.size(), firmwarePath_);
  if (!refusal.isEmpty()) {
    End(refusal);
    return;
  }

  // One look before anything happens: which file, how long, and whether
  // the settings are saved first. No is no: nothing is sent or said.
  const UpgradeBackup backupNote = BackupGuard::WouldSave(context_, BackupAction::kFirmware)
                                       ? UpgradeBackup::kMade
                                   : context_.backups().Enabled() ? UpgradeBackup::kNoSettings
                                                                  : UpgradeBackup::kNoBackups;
  if (!context_.messages().Ask(
          form_, UpgradeQuestion(QFileInfo(firmwarePath_).fileName(), bytes.size(), backupNote))) {
    controls_.firmwareStart->setEnabled(true);
    return;
  }

  // New firmware often starts from factory settings: the unit's settings
  // go into a backup before the loader is woken.
  const BackupOutcome backup = BackupGuard::Before(context_, form_, BackupAction::kFirmware);
  if (!backup.goOn) {
    controls_.firmwareStart->setEnabled(true);
    return;
  }
  backupPath_ = backup.path;

  Unit& unit = context_.unit();
  if (!unit.PortOpen()) {
    const PortOpenResult opened = unit.OpenPort(link_.ChosenPortNumber(), link_.ChosenDevice());
    if (!opened.ok()) {
      // Said at once, instead of knocking at a closed port for a minute.
      End(PortOpenText(opened) + QCoreApplication::translate("MainForm", "固件没有升级。"));
      return;
    }
  }
  // Whatever the unit said before is not the loader's answer: the line is
  // emptied, and what still comes before the loader's "C" is passed over.
  unit.DiscardReceived();
  chosen_->hide();  // the progress bar and the status line take over
  unit.BeginLoader();
  if (onRunning_) onRunning_(true);
  upgrade_.Start(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), Now());
  tickTimer_->start(kUpgradeTickMs);
}

void FirmwareControls::OnTick() {
  // What the port holds is taken first: the limits and the quiet after the
  // loader's "C" go by what has really come.
  context_.unit().Pump();
  if (!upgrade_.Running()) return;
  if (upgrade_.OnTick(Now()) != UpgradeResult::kRunning) End(upgrade_.Ending());
}

void FirmwareControls::OnLoaderBytes(std::span<const std::uint8_t> bytes) {
  // Everything the port held is the loader's answer.
  if (!upgrade_.Running() || bytes.empty()) return;
  if (upgrade_.OnAnswer(bytes, Now()) != UpgradeResult::kRunning) End(upgrade_.Ending());
}

void FirmwareControls::OnLinkState(LinkState state) {
  if (state == LinkState::kLost && upgrade_.Running()) {
    upgrade_.Abort();
    End(upgrade_.Ending());
  }
}

bool FirmwareControls::AllowClose() {
  if (!upgrade_.Running()) return true;
  const bool quit = context_.messages().Ask(
      form_,
      UpgradeQuitQuestion(upgrade_.HandshakeDone(), upgrade_.PacketsSent(), upgrade_.Packets()));
  if (!quit) return false;
  // The upgrade may have ended while the pilot was asked; its ending has
  // been said then.
  if (!upgrade_.Running()) return true;
  // The window closes the port right after this: the cancels are to reach
  // the loader before, not be thrown away with what is still queued.
  context_.unit().AddPortOptions(CommPort::kDrainOnClose);
  upgrade_.Interrupt();
  End(upgrade_.Ending());
  return true;
}

void FirmwareControls::Stop() {
  tickTimer_->stop();
}

void FirmwareControls::End(const UpgradeEnding& ending) {
  const std::string backup = std::exchange(backupPath_, {});
  End(UpgradeText(ending), UpgradeIcon(ending.result));
  // Every block went through in both: the unit may run new firmware that
  // starts from factory settings, so its settings are compared with the
  // backup when it next connects.
  const bool imageTaken =
      ending.result == UpgradeResult::kComplete || ending.result == UpgradeResult::kEndUnconfirmed;
  if (imageTaken && !backup.empty() && onUpgraded_) onUpgraded_(backup);
}

void FirmwareControls::End(const QString& message, MessageService::Icon icon) {
  tickTimer_->stop();
  if (context_.unit().LoaderBusy()) {
    context_.unit().EndLoader();
    if (onRunning_) onRunning_(false);
  }
  // The status line ends with the verdict, not the last packet's progress.
  if (frame_) frame_->SetStatusText(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
  context_.messages().Message(form_, message, icon);
  controls_.firmwareStart->setEnabled(true);
}

void FirmwareControls::WriteToPort(std::span<const std::uint8_t> bytes) {
  context_.unit().WriteRaw(bytes);
}

void FirmwareControls::ShowPacket(int number, int total) {
  frame_->SetStatusText(
      QCoreApplication::translate("MainForm", "固件更新中：已传输数据包:%1/总数据包数:%2")
          .arg(number)
          .arg(total));
}

void FirmwareControls::SetProgress(int position) {
  frame_->SetProgressPosition(position);
}

}  // namespace velm
