#include "cli/cli_commands.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>

#include <poll.h>
#include <signal.h>

#include "cli/cli_link.h"
#include "cli/cli_texts.h"
#include "link/frame_codec.h"
#include "link/port_description.h"
#include "link/port_list.h"
#include "link/port_watch.h"
#include "link/regular_file.h"
#include "link/unit_identity.h"
#include "settings_file/backup_store.h"
#include "settings_file/private_profile.h"
#include "settings_file/setting_names.h"
#include "settings_file/settings_diff.h"
#include "settings_file/settings_transfer.h"
#include "settings_file/unit_names.h"

namespace velm::cli {
namespace {

constexpr int kConnectMs = 4000;   // as the window's connect button
constexpr int kAnswerMs = 3000;
constexpr std::size_t kFirmwareLimit = 4u << 20;
constexpr const char* kChannelKeys[kStatusChannels] = {"aileron", "elevator", "rudder",
                                                       "pitch",   "aux",      "throttle"};
constexpr const char* kChannelShort[kStatusChannels] = {"AIL", "ELE", "RUD", "PIT", "AUX", "THR"};

void Line(std::FILE* f, const std::string& text) {
  std::fputs(text.c_str(), f);
  std::fputc('\n', f);
  std::fflush(f);
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The pilot's name for the unit on `path` (units.ini); empty for none.
std::string UnitName(const std::string& path) {
  return UnitNames(UnitNames::DefaultPath()).Name(PortIdentity(path));
}

// The unit on `path` as a backup names it.
BackupUnit BackupUnitOn(const std::string& path) {
  BackupUnit unit;
  unit.identity = PortIdentity(path);
  unit.name = UnitNames(UnitNames::DefaultPath()).Name(unit.identity);
  return unit;
}

// The path first (scripts take the first word), then what the adapter says
// it is and the pilot's name for the unit.
std::string PortName(const std::string& path) {
  const PortDescription d = DescribePort(path, {});
  std::string text = d.product.empty() ? path : path + " — " + d.product;
  if (const std::string name = UnitName(path); !name.empty()) text += " (" + name + ")";
  return text;
}

// The port to open: the one named, else the only adapter plugged in (or
// named in VELM_PORTS). Empty, with the exit status in `exit`, when there
// is none or there are several.
std::string ChoosePort(const Options& options, Io& io, int* exit) {
  if (!options.port.empty()) return options.port;
  const std::vector<std::string> extra = VelmPortsFromEnvironment();
  std::vector<std::string> adapters;
  for (const std::string& p : ListSerialPorts()) {
    if (IsAdapterPort(p, extra)) adapters.push_back(p);
  }
  if (adapters.size() == 1) return adapters.front();
  *exit = kExitNoPort;
  if (adapters.empty()) {
    Line(io.err, Say(Text::kNoPort));
  } else {
    Line(io.err, Say(Text::kSeveralPorts));
    for (const std::string& p : adapters) Line(io.err, "  " + PortName(p));
  }
  return {};
}

int ExitOfOpen(const PortOpenResult& r) {
  if (r.step != PortStep::kOpen) return r.step == PortStep::kLine && r.error == ENOTTY
                                            ? kExitNoPort
                                            : kExitFailed;
  switch (r.error) {
    case EACCES:
    case EPERM:
      return kExitPermission;
    case EBUSY:
      return kExitBusy;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTTY:
    case EISDIR:
      return kExitNoPort;
    default:
      return kExitFailed;
  }
}

// Opens the port and waits for the unit's settings and status, as the
// window's connect button does. kExitOk once connected.
int Connect(CliLink& link, const Options& options, Io& io, std::string* device) {
  int exit = kExitOk;
  *device = ChoosePort(options, io, &exit);
  if (device->empty()) return exit;
  const PortOpenResult opened = link.Connect(*device);
  if (!opened.ok()) {
    Line(io.err, PortOpenText(opened));
    return ExitOfOpen(opened);
  }
  if (link.WaitUntil([&] { return link.unit().Connected(); }, kConnectMs)) return kExitOk;
  if (g_interrupted.load()) return kExitInterrupted;
  Line(io.err, link.Lost() ? Say(Text::kNotConnected) : Say(Text::kNoAnswer));
  return kExitNoAnswer;
}

std::string Version(const Unit& unit) {
  return unit.FirmwareVersion() ? Unit::FormatVersion(*unit.FirmwareVersion()) : "";
}

// What the unit holds, the condition left out (only control frames carry it).
struct FileSettings {
  SettingsImage sent{};
  std::vector<SettingChange> changes;
};

// Reads a settings file (or a backup, with its whole image) over what the
// unit holds, and what sending it would change.
int ReadFileAgainstUnit(const std::string& path, const SettingsImage& held, Io& io,
                        FileSettings& file) {
  const SettingsFileResult read = ReadSettingsTarget(path, held, /*whole=*/true, file.sent);
  if (!read.ok()) {
    Line(io.err, SettingsFileText(read, path));
    return kExitRefusedFile;
  }
  file.changes = CompareImages(held, file.sent);
  return kExitOk;
}

// "key=value" (or "key: a -> b"), then the window's name for the setting
// as a comment, so that what scripts read comes first on the line.
std::string WithName(const std::string& line, std::size_t byte) {
  const std::string name = SettingNameText(byte);
  if (name.empty()) return line;
  constexpr std::size_t kColumn = 28;
  return line + std::string(line.size() < kColumn ? kColumn - line.size() : 1, ' ') + "# " + name;
}

void PrintChanges(const std::vector<SettingChange>& changes, bool json, std::FILE* out) {
  for (const SettingChange& c : changes) {
    if (json) {
      std::string line = "{\"key\":" + JsonString(c.key);
      if (const std::string name = SettingNameText(c.byte); !name.empty()) {
        line += ",\"label\":" + JsonString(name);
      }
      line += ",\"unit\":" + std::to_string(c.unitValue) + ",\"file\":" +
              std::to_string(c.newValue) + "}";
      Line(out, line);
    } else {
      char values[48];
      std::snprintf(values, sizeof values, ": %d -> %d", c.unitValue, c.newValue);
      Line(out, WithName(c.key + values, c.byte));
    }
  }
  std::fflush(out);
}

enum class Answer { kYes, kNo, kInterrupted };

// Asks `question` on the terminal; Ctrl+C while it waits is an interrupt,
// not a no.
Answer Ask(Io& io, const std::string& question) {
  std::fputs(question.c_str(), io.out);
  std::fflush(io.out);
  // Waits for the answer with Ctrl+C held back until the wait has begun:
  // an interrupt that came between the question and the read would
  // otherwise leave the read waiting for a line that never comes.
  sigset_t held, before;
  sigemptyset(&held);
  sigaddset(&held, SIGINT);
  sigaddset(&held, SIGTERM);
  sigprocmask(SIG_BLOCK, &held, &before);
  while (!g_interrupted.load()) {
    pollfd in{fileno(io.in), POLLIN, 0};
    const int ready = ppoll(&in, 1, nullptr, &before);
    if (ready > 0 || (ready < 0 && errno != EINTR)) break;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (g_interrupted.load()) {
    std::fputc('\n', io.out);
    return Answer::kInterrupted;
  }
  char answer[16] = {};
  if (!std::fgets(answer, sizeof answer, io.in)) {
    if (g_interrupted.load()) {
      std::fputc('\n', io.out);
      return Answer::kInterrupted;
    }
    return Answer::kNo;
  }
  if (g_interrupted.load()) return Answer::kInterrupted;
  return answer[0] == 'y' || answer[0] == 'Y' ? Answer::kYes : Answer::kNo;
}

std::string WithPath(Text text, const std::string& path) {
  std::string s = Say(text);
  const std::size_t at = s.find("%1");
  if (at != std::string::npos) s.replace(at, 2, path);
  return s;
}

// Where a backup named on the command line may go: nothing there, or a
// regular file the pilot agrees to overwrite. kExitOk with `replace` set
// when a file is to be overwritten; otherwise the exit status, said.
int CheckBackupTarget(const std::string& path, const Options& options, Io& io, bool& replace) {
  namespace fs = std::filesystem;
  replace = false;
  if (path.empty()) {
    Line(io.err, Say(Text::kTargetEmpty));
    return kExitUsage;
  }
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec && ec.value() == ELOOP) {
    Line(io.err, WithPath(Text::kTargetLoop, path));
    return kExitFailed;
  }
  if (st.type() == fs::file_type::not_found) {
    // A link that leads nowhere is written through, as a settings file is.
    return kExitOk;
  }
  if (st.type() == fs::file_type::directory) {
    Line(io.err, WithPath(Text::kTargetFolder, path));
    return kExitFailed;
  }
  if (st.type() != fs::file_type::regular) {
    Line(io.err, WithPath(Text::kTargetNotFile, path));
    return kExitFailed;
  }
  replace = true;
  if (options.force) return kExitOk;
  if (!io.inIsTerminal) {
    Line(io.err, WithPath(Text::kNeedsForce, path));
    return kExitDeclined;
  }
  switch (Ask(io, WithPath(Text::kAskOverwrite, path))) {
    case Answer::kYes:
      return kExitOk;
    case Answer::kInterrupted:
      return kExitInterrupted;
    case Answer::kNo:
      break;
  }
  Line(io.out, Say(Text::kNotOverwritten));
  return kExitDeclined;
}

// --yes, or a yes typed at the terminal. Without either nothing is sent and
// the exit status says so.
int ConfirmOrDecline(const Options& options, Io& io, Text question) {
  if (options.yes) return kExitOk;
  if (!io.inIsTerminal) {
    Line(io.err, Say(Text::kNeedsYes));
    return kExitDeclined;
  }
  switch (Ask(io, Say(question))) {
    case Answer::kYes:
      return kExitOk;
    case Answer::kInterrupted:
      return kExitInterrupted;
    case Answer::kNo:
      break;
  }
  Line(io.out, Say(Text::kNothingSent));
  return kExitDeclined;
}

// Progress of an upgrade: a bar on a terminal, a line every tenth otherwise.
class FlashProgress : public UpgradeHost {
 public:
  FlashProgress(CliLink& link, Io& io) : link_(link), io_(io) {}
  void WriteToPort(std::span<const std::uint8_t> bytes) override { link_.unit().WriteRaw(bytes); }
  void ShowPacket(int number, int total) override {
    packet_ = number;
    total_ = total;
    Draw();
  }
  void SetProgress(int position) override {
    position_ = position;
    Draw();
  }
  void Finish() {
    if (io_.outIsTerminal && drawn_) std::fputc('\n', io_.out);
    std::fflush(io_.out);
  }

 private:
  void Draw() {
    if (io_.outIsTerminal) {
      constexpr int kWidth = 30;
      const int filled = position_ * kWidth / 100;
      std::fprintf(io_.out, "\r[%.*s%*s] %3d%% %d/%d", filled,
                   "##############################", kWidth - filled, "", position_, packet_,
                   total_);
      drawn_ = true;
    } else if (position_ / 10 != lastTenth_) {
      lastTenth_ = position_ / 10;
      std::fprintf(io_.out, "%d%% %d/%d\n", position_, packet_, total_);
    }
    std::fflush(io_.out);
  }

  CliLink& link_;
  Io& io_;
  int packet_ = 0, total_ = 0, position_ = 0, lastTenth_ = -1;
  bool drawn_ = false;
};

// A backup carries a section of its own that says what made it.
bool IsBackupFile(const std::string& path) {
  return !ReadProfileString("backup", "action", "", path).empty();
}

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string DefaultBackupFolder() {
  std::string data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data = std::string(home) + "/.local/share";
  } else {
    return {};
  }
  return data + "/VELM/VELM4.0/backups";
}

int RunPorts(const Options& options, Io& io) {
  if (!options.watch) {
    for (const std::string& p : ListSerialPorts()) Line(io.out, PortName(p));
    return kExitOk;
  }
  // The ports there now, then "+ PORT" for each that arrives and "- PORT"
  // for each that leaves, until Ctrl+C. The process sleeps in ppoll until
  // something changes; the interrupt is let through only there, so that
  // one coming just before is not missed.
  PortWatch watch;
  const bool watching = watch.Start();
  // A port that has gone can no longer say what it was: each leaves by the
  // name it came with.
  std::map<std::string, std::string> named;
  for (const std::string& p : watch.Ports()) Line(io.out, named[p] = PortName(p));
  if (!watching) {
    Line(io.err, Say(Text::kCannotWatch));
    return kExitFailed;
  }
  sigset_t interrupts, before;
  sigemptyset(&interrupts);
  sigaddset(&interrupts, SIGINT);
  sigaddset(&interrupts, SIGTERM);
  sigprocmask(SIG_BLOCK, &interrupts, &before);
  while (!g_interrupted.load()) {
    pollfd fd{watch.Fd(), POLLIN, 0};
    const int ready = ppoll(&fd, 1, nullptr, &before);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    for (const PortChange& c : watch.Update()) {
      if (c.arrived) {
        Line(io.out, "+ " + (named[c.path] = PortName(c.path)));
      } else {
        const auto it = named.find(c.path);
        Line(io.out, "- " + (it == named.end() ? c.path : it->second));
        if (it != named.end()) named.erase(it);
      }
    }
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return g_interrupted.load() ? kExitOk : kExitFailed;
}

int RunInfo(const Options& options, Io& io) {
  CliLink link;
  std::string device;
  if (const int exit = Connect(link, options, io, &device); exit != kExitOk) return exit;
  const SettingsImage held = link.unit().Settings().Reported();
  if (options.json) {
    const std::string name = UnitName(device);
    std::string line = "{\"port\":" + JsonString(device) +
                       (name.empty() ? "" : ",\"name\":" + JsonString(name)) +
                       ",\"firmware\":" + JsonString(Version(link.unit())) + ",\"settings\":{";
    std::string labels;
    for (std::size_t i = 0; i < kImageSize; ++i) {
      if (i == Condition) continue;
      const std::string key = JsonString(ImageByteKey(i));
      line += (i == 0 ? "" : ",") + key + ":" + std::to_string(held[i]);
      if (const std::string label = SettingNameText(i); !label.empty()) {
        labels += (labels.empty() ? "" : ",") + key + ":" + JsonString(label);
      }
    }
    Line(io.out, line + "},\"labels\":{" + labels + "}}");
    return kExitOk;
  }
  Line(io.out, "port=" + device);
  if (const std::string name = UnitName(device); !name.empty()) Line(io.out, "name=" + name);
  Line(io.out, "firmware=" + Version(link.unit()));
  // By where the windows show them, in the windows' order; the bytes no
  // window names last, in the image's order.
  auto setting = [&](std::size_t i) {
    Line(io.out, WithName(std::string(ImageByteKey(i)) + "=" + std::to_string(held[i]), i));
  };
  for (SettingPlace place : {SettingPlace::kMainWindow, SettingPlace::kWizard,
                             SettingPlace::kAdvanced, SettingPlace::kNowhere}) {
    Line(io.out, "");
    Line(io.out, "# " + PlaceText(place));
    for (const SettingName& name : SettingNames()) {
      if (name.place == place) setting(name.byte);
    }
  }
  for (std::size_t i = 0; i < kImageSize; ++i) {
    if (i != Condition && !FindSettingName(i)) setting(i);
  }
  return kExitOk;
}

int RunBackup(const Options& options, Io& io) {
  if (options.args.size() > 1) return kExitUsage;
  // The file named is looked at before the unit is: a question about it
  // comes before anything happens on the line.
  bool replace = false;
  if (!options.args.empty()) {
    if (const int exit = CheckBackupTarget(options.args.front(), options, io, replace);
        exit != kExitOk) {
      return exit;
    }
  }
  CliLink link;
  std::string device;
  if (const int exit = Connect(link, options, io, &device); exit != kExitOk) return exit;
  const Unit& unit = link.unit();
  std::string path;
  SettingsFileResult written;
  if (!options.args.empty()) {
    path = options.args.front();
    written = WriteBackupFile(path, BackupAction::kManual, unit.Settings().Reported(),
                              unit.FirmwareVersion(), std::time(nullptr), 0, replace,
                              BackupUnitOn(device));
  } else {
    const BackupResult saved = BackupStore(DefaultBackupFolder())
                                   .Save(BackupAction::kManual, unit.Settings().Reported(),
                                         unit.FirmwareVersion(), std::time(nullptr),
                                         BackupUnitOn(device));
    path = saved.path.empty() ? DefaultBackupFolder() : saved.path;
    written = saved.file;
  }
  if (!written.ok()) {
    Line(io.err, SettingsFileText(written, path));
    return kExitFailed;
  }
  Line(io.out, std::string(Say(Text::kBackupSaved)) + path);
  return kExitOk;
}

int RunDiff(const Options& options, Io& io) {
  if (options.args.size() != 1) return kExitUsage;
  CliLink link;
  std::string device;
  if (const int exit = Connect(link, options, io, &device); exit != kExitOk) return exit;
  FileSettings file;
  if (const int exit =
          ReadFileAgainstUnit(options.args.front(), link.unit().Settings().Reported(), io, file);
      exit != kExitOk) {
    return exit;
  }
  if (!options.json) Line(io.out, "# " + DiffText(options.args.front(), file.changes.size()));
  PrintChanges(file.changes, options.json, io.out);
  // As git diff: with --exit-code, whether anything differs is the status.
  return options.exitCode && !file.changes.empty() ? kExitDiffers : kExitOk;
}

int RunRestore(const Options& options, Io& io) {
  if (options.args.size() != 1) return kExitUsage;
  CliLink link;
  std::string device;
  if (const int exit = Connect(link, options, io, &device); exit != kExitOk) return exit;
  Unit& unit = link.unit();
  FileSettings file;
  if (const int exit = ReadFileAgainstUnit(options.args.front(), unit.Settings().Reported(), io, file);
      exit != kExitOk) {
    return exit;
  }
  if (file.changes.empty()) {
    Line(io.out, Say(Text::kNothingDiffers));
    return kExitOk;
  }
  PrintChanges(file.changes, false, io.out);
  if (const int exit = ConfirmOrDecline(options, io, Text::kAskSend); exit != kExitOk) return exit;
  // As in the window: what the unit holds goes into a backup first, then
  // the settings go out and are read back.
  const std::string folder = DefaultBackupFolder();
  const BackupStep backup = [&](BackupAction action, const SettingsImage& held) {
    const BackupResult saved =
        BackupStore(folder).Save(action, held, unit.FirmwareVersion(), std::time(nullptr),
                                 BackupUnitOn(device));
    if (!saved.ok()) {
      Line(io.err, std::string(Say(Text::kBackupFailed)) +
                       (saved.path.empty() ? folder : saved.path) + " (" +
                       SettingsFileText(saved.file, saved.path) + ") " + Say(Text::kNothingSent));
      return TransferBackup{false, {}};
    }
    Line(io.out, std::string(Say(Text::kBackupSaved)) + saved.path);
    return TransferBackup{true, saved.path};
  };
  SettingsTransfer transfer(unit, {kAnswerMs});
  TransferVerdict verdict = transfer.Start(file.sent, BackupAction::kRestore, backup, NowMs());
  while (verdict == TransferVerdict::kRunning) {
    link.WaitUntil([&] { return !transfer.Running(); }, 20);
    if (g_interrupted.load()) {
      Line(io.err, Say(Text::kNoAnswer));
      return kExitInterrupted;
    }
    verdict = link.Lost() ? TransferVerdict::kLost : transfer.OnTick(NowMs());
  }
  unit.Quiet();
  link.Pump(50);
  switch (verdict) {
    case TransferVerdict::kTaken:
      // A backup is restored; a settings file of the pilot's own brings
      // back settings.
      Line(io.out, Say(IsBackupFile(options.args.front()) ? Text::kRestored
                                                          : Text::kSettingsRestored));
      return kExitOk;
    case TransferVerdict::kSame:
      Line(io.out, Say(Text::kNothingDiffers));
      return kExitOk;
    case TransferVerdict::kNotTaken:
      Line(io.err, Say(Text::kNotTaken));
      for (const SettingChange& c : transfer.NotTaken()) {
        // What it was sent, and in brackets what it holds now.
        std::fprintf(io.err, "%s: %d (%d)\n", c.key.c_str(), c.newValue, c.unitValue);
      }
      return kExitNotTaken;
    case TransferVerdict::kDeclined:
      return kExitFailed;
    case TransferVerdict::kNoAnswer:
      Line(io.err, Say(Text::kNoAnswer));
      return kExitNoAnswer;
    case TransferVerdict::kLost:
    case TransferVerdict::kNotSent:
    case TransferVerdict::kRunning:
      break;
  }
  Line(io.err, Say(Text::kNotConnected));
  return kExitNoAnswer;
}

int RunFlash(const Options& options, Io& io) {
  if (options.args.size() != 1) return kExitUsage;
  const std::string& path = options.args.front();
  std::string bytes;
  const FileReadResult read = ReadRegularFile(path, kFirmwareLimit, bytes);
  if (const std::string refusal = FirmwareFileText(read, bytes.size(), path); !refusal.empty()) {
    Line(io.err, refusal);
    return kExitRefusedFile;
  }
  int exit = kExitOk;
  const std::string device = ChoosePort(options, io, &exit);
  if (device.empty()) return exit;

  // The port first, so that one held by another program is said at once;
  // then the one question, before the first byte.
  CliLink link;
  const PortOpenResult opened = link.OpenForLoader(device);
  if (!opened.ok()) {
    Line(io.err, PortOpenText(opened));
    return ExitOfOpen(opened);
  }
  Line(io.out, FlashSummary(path, bytes.size()));
  if (const int declined = ConfirmOrDecline(options, io, Text::kAskFlash); declined != kExitOk) {
    return declined;
  }

  FlashProgress progress(link, io);
  FirmwareUpgrade upgrade(progress);
  UpgradeResult result = UpgradeResult::kRunning;
  link.TakeLineForLoader([&](std::span<const std::uint8_t> answer) {
    if (result == UpgradeResult::kRunning) result = upgrade.OnAnswer(answer, NowMs());
  });
  Line(io.err, Say(Text::kWaitingForLoader));
  upgrade.Start(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), NowMs());
  while (result == UpgradeResult::kRunning) {
    link.WaitUntil([&] { return result != UpgradeResult::kRunning; }, 10);
    if (g_interrupted.load()) {
      // Two cancels tell the loader the transfer is over; they reach the
      // line before the port closes.
      upgrade.Interrupt();
      link.Pump(50);
      progress.Finish();
      Line(io.err, UpgradeText(upgrade.Ending()));
      return kExitInterrupted;
    }
    if (result != UpgradeResult::kRunning) break;
    result = link.Lost() ? upgrade.Abort() : upgrade.OnTick(NowMs());
  }
  progress.Finish();
  if (result != UpgradeResult::kComplete) {
    Line(io.err, UpgradeText(upgrade.Ending()));
    return kExitUpgradeFailed;
  }
  Line(io.out, UpgradeText(upgrade.Ending()));
  return kExitOk;
}

int RunMonitor(const Options& options, Io& io) {
  CliLink link;
  std::string device;
  if (const int exit = Connect(link, options, io, &device); exit != kExitOk) return exit;
  bool shown = false;
  link.onLive = [&](const LiveChannels& live) {
    int values[kStatusChannels];
    for (std::size_t c = 0; c < kStatusChannels; ++c) values[c] = StickValueOfRaw(live.raw[c]);
    if (options.json) {
      std::string line = "{";
      for (std::size_t c = 0; c < kStatusChannels; ++c) {
        line += (c ? ",\"" : "\"") + std::string(kChannelKeys[c]) + "\":" + std::to_string(values[c]);
      }
      Line(io.out, line + "}");
      return;
    }
    std::string line;
    for (std::size_t c = 0; c < kStatusChannels; ++c) {
      char cell[24];
      std::snprintf(cell, sizeof cell, "%s%s %4d", c ? "  " : "", kChannelShort[c], values[c]);
      line += cell;
    }
    if (io.outIsTerminal) {
      std::fprintf(io.out, "\r%s", line.c_str());
      std::fflush(io.out);
      shown = true;
    } else {
      Line(io.out, line);
    }
  };
  link.unit().StreamStatus();
  while (!g_interrupted.load() && !link.Lost()) link.WaitUntil([] { return false; }, 1000);
  if (shown) Line(io.out, "");
  if (link.Lost()) {
    Line(io.err, Say(Text::kMonitorEnded));
    return kExitNoAnswer;
  }
  // Ctrl+C is how a monitor ends: the unit stops streaming.
  link.unit().Quiet();
  link.Pump(50);
  return kExitOk;
}

}  // namespace velm::cli
