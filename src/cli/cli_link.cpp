#include "cli/cli_link.h"

#include <chrono>
#include <csignal>
#include <vector>

#include "link/frame_receiver.h"

namespace velm::cli {

std::atomic<bool> g_interrupted{false};

namespace {

constexpr int kPortNumber = 1;
constexpr NotifyWindow kQueue = 1;  // any handle but none: the sink is ours

extern "C" void OnInterrupt(int) { g_interrupted.store(true); }

}  // namespace

void CatchInterrupts() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

CliLink::CliLink() : connection_(unit_, *this) {
  // The reader keeps what it reads, so taking it never waits on the line;
  // closing lets the last bytes written (the end of an upgrade, a cancel)
  // reach the unit instead of throwing them away, as a program that ends
  // right after them must.
  unit_.port.AddOptions(CCommPort::kReceiveQueue | CCommPort::kDrainOnClose);
  unit_.port.SetNotifySink(this);
  unit_.port.SetNotifyWindow(kQueue);
}

CliLink::~CliLink() {
  Close();
  unit_.port.SetNotifySink(nullptr);
}

PortOpenResult CliLink::Connect(const std::string& device) {
  raw_ = nullptr;
  lost_ = false;
  return connection_.Connect(kPortNumber, device);
}

PortOpenResult CliLink::OpenRaw(const std::string& device,
                                std::function<void(std::span<const std::uint8_t>)> bytes) {
  lost_ = false;
  const PortOpenResult opened = connection_.OpenPort(kPortNumber, device);
  if (opened.ok()) {
    // Whatever the unit said before is not the loader's answer.
    std::vector<std::uint8_t> stale;
    DrainPort(unit_.port, stale);
    raw_ = std::move(bytes);
  }
  return opened;
}

void CliLink::Close() {
  if (unit_.port.IsOpen()) unit_.port.Close(500);
  std::lock_guard<std::mutex> hold(lock_);
  posted_.clear();
}

void CliLink::Post(NotifyWindow, unsigned message, unsigned wparam, long) {
  if (message != WM_COMM_RXCHAR && message != WM_COMM_DEVICE_LOST) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    posted_.emplace_back(message, wparam);
  }
  wake_.notify_one();
}

void CliLink::Handle(unsigned message, unsigned portNumber) {
  if (message == WM_COMM_DEVICE_LOST) {
    connection_.OnDeviceLost(portNumber);
    lost_ = true;
    return;
  }
  if (raw_) {
    std::vector<std::uint8_t> bytes;
    DrainPort(unit_.port, bytes);
    if (!bytes.empty()) raw_(bytes);
    return;
  }
  unit_.receiver.OnReceive(portNumber, [this](const ReceivedFrame& received) {
    connection_.OnFrame(received);
    if (onFrame) onFrame(received);
  });
}

bool CliLink::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::deque<std::pair<unsigned, unsigned>> work;
    {
      std::unique_lock<std::mutex> hold(lock_);
      work.swap(posted_);
    }
    for (const auto& [message, port] : work) Handle(message, port);
    if (done()) return true;
    if (lost_ || g_interrupted.load() || Clock::now() >= end) return false;
    std::unique_lock<std::mutex> hold(lock_);
    // Short slices, so an interrupt is seen within a moment.
    const Clock::time_point slice =
        std::min(end, Clock::now() + std::chrono::milliseconds(20));
    wake_.wait_until(hold, slice, [this] { return !posted_.empty(); });
  }
}

}  // namespace velm::cli
