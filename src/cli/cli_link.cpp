#include "cli/cli_link.h"

#include <chrono>
#include <csignal>

namespace velm::cli {

std::atomic<bool> g_interrupted{false};

namespace {

constexpr int kPortNumber = 1;

extern "C" void OnInterrupt(int) { g_interrupted.store(true); }

}  // namespace

void CatchInterrupts() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

CliLink::CliLink() {
  // Closing lets the last bytes written (the end of an upgrade, a cancel)
  // reach the unit instead of throwing them away, as a program that ends
  // right after them must.
  unit_.AddPortOptions(CommPort::kDrainOnClose);
  unit_.SetWaker(this);
  subscription_ = unit_.Subscribe(*this);
}

CliLink::~CliLink() {
  Close();
  unit_.SetWaker(nullptr);
}

PortOpenResult CliLink::Connect(const std::string& device) {
  loader_ = nullptr;
  lost_ = false;
  return unit_.Connect(kPortNumber, device);
}

PortOpenResult CliLink::OpenForLoader(const std::string& device) {
  lost_ = false;
  loader_ = nullptr;
  return unit_.OpenPort(kPortNumber, device);
}

void CliLink::TakeLineForLoader(std::function<void(std::span<const std::uint8_t>)> bytes) {
  // Whatever the unit said before is not the loader's answer.
  unit_.DiscardReceived();
  loader_ = std::move(bytes);
  unit_.BeginLoader();
}

void CliLink::Close() {
  unit_.EndLoader();
  if (unit_.PortOpen()) unit_.Close();
}

void CliLink::Wake() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    woken_ = true;
  }
  wake_.notify_one();
}

void CliLink::OnFrame(const ReceivedFrame& received) {
  if (received.frame.kind == UnitFrame::Kind::kSettings) ++settingsFrames_;
}

void CliLink::OnLiveChannels(const LiveChannels& live) {
  if (onLive) onLive(live);
}

void CliLink::OnLinkState(LinkState state) {
  if (state == LinkState::kLost) lost_ = true;
}

void CliLink::OnLoaderBytes(std::span<const std::uint8_t> bytes) {
  if (loader_) loader_(bytes);
}

bool CliLink::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    unit_.Pump();
    if (done()) return true;
    if (lost_ || g_interrupted.load() || Clock::now() >= end) return false;
    std::unique_lock<std::mutex> hold(lock_);
    // Short slices, so an interrupt is seen within a moment.
    const Clock::time_point slice = std::min(end, Clock::now() + std::chrono::milliseconds(20));
    wake_.wait_until(hold, slice, [this] { return woken_; });
    woken_ = false;
  }
}

}  // namespace velm::cli
