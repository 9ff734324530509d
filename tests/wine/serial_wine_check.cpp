// The Windows serial port against velm-sim on a pseudo-terminal mapped to a
// COM port, run under Wine by scripts/wine_serial_test.sh. One mode per far
// end: "echo" (velm-sim --echo), "unit" (a simulated unit), "hangup" (a unit
// that hangs up while it streams). Prints "ok NAME" or "FAIL NAME: why" per
// check; the exit status is the number of failures.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "link/comm_port.h"
#include "link/frame_codec.h"
#include "link/port_watch.h"
#include "link/unit.h"

namespace {

using namespace velm;
using Clock = std::chrono::steady_clock;
// Every wait ends on what it waits for; this is only how long it may take
// before the check gives up, enough for a machine ten times slower than a
// busy one (Wine, the simulated unit and the build share its cores).
constexpr int kCeilingMs = 60000;

int failures = 0;

void Check(bool ok, const char* name, const std::string& why = {}) {
  if (ok) {
    std::printf("ok %s\n", name);
  } else {
    std::printf("FAIL %s: %s\n", name, why.c_str());
    ++failures;
  }
  std::fflush(stdout);
}

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The reader's wakes, counted and waited for by the main thread.
class Waker : public PortWaker {
 public:
  void Wake() override {
    std::lock_guard<std::mutex> guard(lock_);
    ++wakes_;
    woken_ = true;
    signal_.notify_all();
  }
  // Whether a wake came within `ms`; it is taken.
  bool Next(int ms) {
    std::unique_lock<std::mutex> guard(lock_);
    const bool woken =
        signal_.wait_for(guard, std::chrono::milliseconds(ms), [&] { return woken_; });
    woken_ = false;
    return woken;
  }
  int Wakes() {
    std::lock_guard<std::mutex> guard(lock_);
    return wakes_;
  }

 private:
  std::mutex lock_;
  std::condition_variable signal_;
  bool woken_ = false;
  int wakes_ = 0;
};

// Keeps what the port receives and wakes `waker`, as the tool's port does.
void Attach(CommPort& port, Waker& waker) {
  port.AddOptions(CommPort::kReceiveQueue);
  port.SetWaker(&waker);
}

// Opens the device set before as connecting does: 9600 8N1 and the reader.
bool StartLine(CommPort& port) {
  return port.Open() && port.SetLine(kUnitLine) && port.Setup() && port.StartThreads(0);
}

bool OpenLine(CommPort& port, Waker& waker, const std::string& name) {
  Attach(port, waker);
  port.SetDevice(5, name);
  return StartLine(port);
}

// Everything the queue holds once `n` bytes have arrived, or what came
// before the ceiling.
std::vector<std::uint8_t> Collect(CommPort& port, Waker& waker, std::size_t n) {
  std::vector<std::uint8_t> got;
  const auto start = Clock::now();
  while (got.size() < n && MsSince(start) < kCeilingMs) {
    waker.Next(50);
    port.Rearm();  // taken now: the next arrival wakes again
    std::uint8_t buf[4096];
    while (std::size_t k = port.ReadBuffered(buf, sizeof buf)) got.insert(got.end(), buf, buf + k);
  }
  return got;
}

double ProcessCpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ms = [](const FILETIME& f) {
    return static_cast<double>((static_cast<unsigned long long>(f.dwHighDateTime) << 32) |
                               f.dwLowDateTime) /
           1e4;
  };
  return ms(kernel) + ms(user);
}

// The line as the other side sees it is checked by the script while the
// port stays open: it is told by a file and answers with one.
void LetTheScriptLookAtTheLine(const std::string& folder) {
  const std::string ready = folder + "\\line-ready";
  const std::string done = folder + "\\line-done";
  if (FILE* f = std::fopen(ready.c_str(), "w")) std::fclose(f);
  const auto start = Clock::now();
  while (GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (MsSince(start) > kCeilingMs) {
      std::printf("note the script did not say it had looked at the line within %d s\n",
                  kCeilingMs / 1000);
      return;
    }
    Sleep(50);
  }
}

// The port list follows the registry's list of serial ports as drivers
// add and remove them: a port value written and taken away again, as a
// driver does when an adapter is plugged in and pulled out.
void WatchChecks() {
  PortWatch watch;
  const bool started = watch.Start({});
  Check(started && watch.WaitHandle() != nullptr, "the port list is watched",
        "error " + std::to_string(GetLastError()));
  if (!started) return;
  const HANDLE changed = static_cast<HANDLE>(watch.WaitHandle());
  HKEY key = nullptr;
  const LONG made = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0,
                                    nullptr, REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr, &key,
                                    nullptr);
  if (made != ERROR_SUCCESS) {
    Check(false, "a port value can be written", "error " + std::to_string(made));
    return;
  }
  static const char kPort[] = "COM47";
  const char* kValue = "\\Device\\VelmWatchCheck";
  RegSetValueExA(key, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(kPort), sizeof kPort);
  const bool woke = WaitForSingleObject(changed, kCeilingMs) == WAIT_OBJECT_0;
  const std::vector<PortChange> arrived = watch.Update();
  Check(woke && arrived == std::vector<PortChange>{{true, kPort}}, "a port that arrives is said",
        woke ? std::to_string(arrived.size()) + " changes" : "no wake");
  Check(WaitForSingleObject(changed, 200) == WAIT_TIMEOUT, "no wake while nothing changes");
  RegDeleteValueA(key, kValue);
  RegCloseKey(key);
  const bool wokeAgain = WaitForSingleObject(changed, kCeilingMs) == WAIT_OBJECT_0;
  const std::vector<PortChange> left = watch.Update();
  Check(wokeAgain && left == std::vector<PortChange>{{false, kPort}}, "a port that leaves is said",
        wokeAgain ? std::to_string(left.size()) + " changes" : "no wake");
}

void EchoChecks(const std::string& com, const std::string& folder) {
  WatchChecks();
  {
    CommPort missing;
    missing.SetDevice(9, "\\\\.\\COM97");
    Check(!missing.Open() && missing.LastError() != 0, "a missing port fails with its error",
          "error " + std::to_string(missing.LastError()));
  }
  Waker waker;
  CommPort port;
  bool reopened = true;
  for (int i = 0; i < 3; ++i) {
    reopened = reopened && OpenLine(port, waker, com);
    port.Close(500);
    reopened = reopened && !port.IsOpen();
  }
  Check(reopened, "open, close and open again", "error " + std::to_string(port.LastError()));
  if (!OpenLine(port, waker, com)) {
    Check(false, "open for the byte checks", "error " + std::to_string(port.LastError()));
    return;
  }
  LetTheScriptLookAtTheLine(folder);

  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  port.Write(all.data(), all.size());
  std::vector<std::uint8_t> back = Collect(port, waker, all.size());
  Check(back == all, "all 256 byte values both ways",
        "got " + std::to_string(back.size()) + " of 256 bytes back within the ceiling");
  // XOFF sent by the far end must stop nothing: a write after it arrives.
  const std::uint8_t after[] = {0x13, 0x42, 0x11, 0x43};
  port.Write(after, sizeof after);
  back = Collect(port, waker, sizeof after);
  Check(back == std::vector<std::uint8_t>(after, after + sizeof after),
        "XON and XOFF are plain bytes",
        "got " + std::to_string(back.size()) + " of 4 bytes back within the ceiling");

  std::vector<std::uint8_t> big(20000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 131 + 7);
  Check(port.Write(big.data(), big.size()) == static_cast<int>(big.size()),
        "a 20000-byte write is taken");
  back = Collect(port, waker, big.size());
  Check(back == big, "a 20000-byte write arrives whole and comes back",
        "got " + std::to_string(back.size()) + " of 20000 bytes back within the ceiling");

  // Idle: the reader waits; closing ends it on its stop event. A reader
  // that missed the event would hold the close for the whole timeout, until
  // its call is cancelled: the timeout is the ceiling, so only that fails.
  Sleep(300);
  port.Rearm();
  const int wakesBefore = waker.Wakes();
  Sleep(500);
  Check(waker.Wakes() == wakesBefore, "no wake without bytes",
        std::to_string(waker.Wakes() - wakesBefore) + " wakes");
  const auto start = Clock::now();
  port.Close(kCeilingMs);
  const double ms = MsSince(start);
  Check(ms < kCeilingMs && !port.HasReader(), "close while the reader waits",
        "the reader had not ended on its stop event after " + std::to_string(ms) + " ms");
  std::printf("note closing an idle port took %.1f ms\n", ms);
}

class Observer : public LinkSubscriber {
 public:
  void OnSettings(const SettingsChange& change) override {
    if (change.cause == SettingsChange::Cause::kReported && change.bytes.any()) ++settings;
  }
  void OnFirmwareVersion(std::uint16_t hundredths) override {
    version = Unit::FormatVersion(hundredths);
  }
  void OnLiveChannels(const LiveChannels&) override { ++live; }
  void OnLinkState(LinkState state) override {
    if (state == LinkState::kConnected) connected = true;
    if (state == LinkState::kLost) ++lost;
  }
  int settings = 0;
  int live = 0;
  int lost = 0;
  std::string version;
  bool connected = false;
};

// A unit's link as the main window holds it: the unit and what it reports.
// The waker comes first: it outlives the port's reader.
struct LinkRig {
  LinkRig() { unit.SetWaker(&waker); }
  ~LinkRig() { unit.SetWaker(nullptr); }
  // Takes the unit's bytes when the reader wakes, until `done` or the time
  // is up.
  template <typename Done>
  bool Pump(int ms, Done done) {
    const auto start = Clock::now();
    while (!done() && MsSince(start) < ms) {
      waker.Next(20);
      unit.Pump();
    }
    return done();
  }
  // Asks the unit for its stream of status frames.
  void AskForStatus() { unit.StreamStatus(); }

  Waker waker;
  Unit unit;
  Observer observer;
  Unit::Subscription subscription = unit.Subscribe(observer);
};

void UnitChecks(const std::string& com) {
  LinkRig rig;
  const PortOpenResult opened = rig.unit.Connect(5, com);
  Check(opened.ok(), "connect opens the port", "error " + std::to_string(opened.error));
  Check(rig.Pump(kCeilingMs, [&] { return rig.observer.settings > 0; }),
        "the query brings the settings frame", "no settings frame within the ceiling");
  Check(rig.Pump(kCeilingMs, [&] { return rig.observer.connected; }) &&
            rig.observer.version == "V4.00",
        "a full connect",
        std::string(rig.observer.connected ? "" : "no status frame within the ceiling; ") +
            "version \"" + rig.observer.version + "\"");

  // Close while the unit streams its status frames, again and again: each
  // time three of its frames must come after the reopen.
  double worst = 0;
  std::string why;
  for (int i = 0; i < 10 && why.empty(); ++i) {
    rig.AskForStatus();
    const int before = rig.observer.live;
    if (!rig.Pump(kCeilingMs, [&] { return rig.observer.live >= before + 3; })) {
      why = "reopen " + std::to_string(i) + ": " + std::to_string(rig.observer.live - before) +
            " of 3 status frames within the ceiling";
    }
    const auto start = Clock::now();
    rig.unit.Port().Close(kCeilingMs);
    worst = std::max(worst, MsSince(start));
    if (why.empty() && !StartLine(rig.unit.Port())) {
      why = "reopen " + std::to_string(i + 1) + " failed: error " +
            std::to_string(rig.unit.Port().LastError());
    }
  }
  Check(why.empty(), "the unit streams after every reopen", why);
  Check(worst < kCeilingMs, "close while the unit streams",
        "the reader had not ended on its stop event after " + std::to_string(worst) + " ms");
  std::printf("note closing while the unit streams took at worst %.1f ms\n", worst);
  rig.unit.Quiet();
  rig.unit.Port().Close(500);
}

void HangUpChecks(const std::string& com) {
  LinkRig rig;
  Check(rig.unit.Connect(5, com).ok(), "connect before the hang-up");
  // The unit streams, asked again every 200 ms, and hangs up after a number
  // of frames (velm-sim --hangup-after); the link says so once.
  Observer& observer = rig.observer;
  const auto start = Clock::now();
  while (observer.lost == 0 && MsSince(start) < kCeilingMs) {
    rig.AskForStatus();
    rig.Pump(200, [&] { return observer.lost > 0; });
  }
  rig.Pump(200, [] { return false; });
  Check(observer.lost == 1 && rig.unit.State() == LinkState::kLost, "the hang-up is reported",
        std::to_string(observer.lost) + " reports within the ceiling");
  const int wakes = rig.waker.Wakes();
  const double cpu = ProcessCpuMs();
  Sleep(1000);
  Check(observer.lost == 1 && rig.waker.Wakes() == wakes, "nothing more after the hang-up",
        std::to_string(rig.waker.Wakes() - wakes) + " wakes, " + std::to_string(observer.lost) +
            " reports");
  const double used = ProcessCpuMs() - cpu;
  Check(used < 100, "idle after the hang-up", std::to_string(used) + " ms CPU in 1 s");
  std::printf("note %.1f ms CPU in the second after the hang-up (%.1f ms in all)\n", used,
              ProcessCpuMs());
  rig.unit.Port().Close(500);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: serial_wine_check echo|unit|hangup COMn [FOLDER]\n");
    return 100;
  }
  const std::string mode = argv[1];
  const std::string com = std::string("\\\\.\\") + argv[2];
  if (mode == "echo") {
    EchoChecks(com, argc > 3 ? argv[3] : ".");
  } else if (mode == "unit") {
    UnitChecks(com);
  } else if (mode == "hangup") {
    HangUpChecks(com);
  } else {
    return 100;
  }
  return failures;
}
