// The main form's firmware upgrade: choosing the file and running the
// transfer while the rest of the window stays usable.
#include <QCoreApplication>
#include <QPushButton>

#include "controls/app_context.h"
#include "controls/main_frame.h"
#include "controls/window_timers.h"
#include "link/port_list.h"
#include "link/regular_file.h"
#include "panel/dorvan_view.h"
#include "panel/error_texts.h"
#include "panel/main_form_template.h"

namespace velm {
namespace {

constexpr int kUpgradeTickMs = 10;

}  // namespace

void CDorvanView::OnFirmwareOpen() {
  const QString path = context_.messages().OpenFile(
      this, QCoreApplication::translate("CDorvanView", "Bin File|*.bin|"), QString());
  if (!path.isEmpty()) firmwarePath_ = path;
}

void CDorvanView::OnFirmwareStart() {
  form_.Item(kIdFirmwareStart)->setEnabled(false);

  // The whole image is read, and checked, before anything goes out: a file
  // that is empty, too large, no regular file or not readable whole is
  // refused with nothing sent. Reading never blocks on a FIFO or a device.
  std::string bytes;
  const FileReadResult read = firmwarePath_.isEmpty()
                                  ? FileReadResult{FileRead::Missing, 0}
                                  : ReadRegularFile(firmwarePath_.toLocal8Bit().toStdString(),
                                                    kFirmwareFileLimit, bytes);
  const QString refusal = FirmwareFileText(read, bytes.size(), firmwarePath_);
  if (!refusal.isEmpty()) {
    EndUpgrade(refusal);
    return;
  }

  if (!context_.unit().port.IsOpen()) {
    const int portNumber = PortNumberOf(ports_, portSelection_);
    const PortOpenResult opened = link_.OpenPort(portNumber, DeviceForPort(ports_, portNumber));
    if (!opened.ok()) {
      // Said at once, instead of knocking at a closed port for a minute.
      EndUpgrade(PortOpenText(opened) + QCoreApplication::translate("CDorvanView", "固件没有升级。"));
      return;
    }
  }
  // Whatever the unit said before is not the loader's answer.
  Unit& unit = context_.unit();
  std::vector<std::uint8_t> stale;
  DrainPort(unit.port, stale);
  unit.receiver.Reset();
  upgrade_.Start(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                 static_cast<double>(clock_.elapsed()));
  timers_->SetTimer(kUpgradeTimer, kUpgradeTickMs);
}

void CDorvanView::OnUpgradeAnswer(unsigned portNumber) {
  // Everything the port holds is the loader's answer (the first 1024 bytes
  // count).
  Unit& unit = context_.unit();
  if (static_cast<int>(portNumber) != unit.port.PortNumber()) return;
  std::vector<std::uint8_t> answer;
  DrainPort(unit.port, answer);
  if (answer.empty()) return;
  const UpgradeResult r =
      upgrade_.OnAnswer(answer.data(), answer.size(), static_cast<double>(clock_.elapsed()));
  if (r != UpgradeResult::kRunning) EndUpgrade(r);
}

void CDorvanView::EndUpgrade(UpgradeResult result) {
  EndUpgrade(UpgradeText(result));
}

void CDorvanView::EndUpgrade(const QString& message) {
  timers_->KillTimer(kUpgradeTimer);
  context_.messages().Message(this, message);
  form_.Item(kIdFirmwareStart)->setEnabled(true);
}

void CDorvanView::WriteToPort(const std::uint8_t* bytes, std::size_t n) {
  context_.unit().port.Write(bytes, n);
}

void CDorvanView::ShowPacket(int number, int total) {
  frame_->SetStatusText(
      QCoreApplication::translate("CDorvanView", "固件更新中：已传输数据包:%1/总数据包数:%2")
          .arg(number)
          .arg(total));
}

void CDorvanView::SetProgress(int position) { frame_->SetProgressPosition(position); }

}  // namespace velm
