#include "sim/sim_runner.h"

#include "link/frame_codec.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <utility>

namespace velm::sim {
namespace {

constexpr std::size_t kMaxLog = 16u << 20;
constexpr double kSplitPauseMs = 5;

// Writes all of `bytes`, waiting for room; false when the line is gone.
bool WriteWhole(int fd, const std::uint8_t* bytes, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, bytes, n);
    if (w > 0) {
      bytes += w;
      n -= static_cast<std::size_t>(w);
    } else if (w < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd out{fd, POLLOUT, 0};
      ::poll(&out, 1, 100);
    } else {
      return false;
    }
  }
  return true;
}

bool MakeRaw(int fd, speed_t speed) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return false;
  cfmakeraw(&tio);
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

struct SimRunner::State {
  explicit State(const SimConfig& c) : unit(c) {}

  int line = -1;        // pseudo-terminal master, or the device
  int keepSlave = -1;   // our own hold on the far end, so the master never sees EIO
  int wake = -1;
  std::atomic<bool> stop{false};
  std::atomic<bool> hangUp{false};
  std::atomic<bool> running{false};

  std::mutex lock;  // guards unit and log
  SimUnit unit;
  std::vector<std::uint8_t> log;

  std::deque<std::pair<double, std::uint8_t>> inbox;   // bytes and when the unit has them
  std::deque<std::pair<double, std::uint8_t>> outbox;  // bytes and when they reach the tool
  // Status frames on their way: when their trailer and their last padding
  // byte reach the tool, and their first channel word; and those that went
  // out (guarded by lock).
  struct OnTheWay {
    double complete;
    double written;
    std::int16_t word;
    bool completeSeen = false;
    std::chrono::steady_clock::time_point completeAt{};
  };
  std::deque<OnTheWay> statusOnTheWay;
  std::vector<SimRunner::StatusStamp> statusSent;
  double lastIn = 0;
  double lastOut = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

  double Now() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }
  void CloseLine() {
    if (line >= 0) ::close(line);
    if (keepSlave >= 0) ::close(keepSlave);
    line = keepSlave = -1;
  }
};

SimRunner::SimRunner() = default;

SimRunner::~SimRunner() { Stop(); }

bool SimRunner::Start(const RunnerConfig& config, std::string* error) {
  Stop();
  config_ = config;
  state_ = std::make_unique<State>(config.unit);
  State& s = *state_;
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + std::strerror(errno);
    s.CloseLine();
    return false;
  };
  if (config.device.empty()) {
    char name[128] = {};
    if (openpty(&s.line, &s.keepSlave, name, nullptr, nullptr) != 0) return fail("openpty");
    // A process started meanwhile (the tool under test) must not keep the
    // line open: a hang-up would never reach it.
    fcntl(s.line, F_SETFD, FD_CLOEXEC);
    fcntl(s.keepSlave, F_SETFD, FD_CLOEXEC);
    // Raw both ways: no echo of our own answers before the tool sets its line.
    if (!MakeRaw(s.keepSlave, B9600)) return fail("termios");
    path_ = name;
  } else {
    s.line = ::open(config.device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (s.line < 0) return fail("open " + config.device);
    if (!MakeRaw(s.line, B9600)) return fail("termios");
    path_ = config.device;
  }
  fcntl(s.line, F_SETFL, fcntl(s.line, F_GETFL) | O_NONBLOCK);
  s.wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (s.wake < 0) return fail("eventfd");
  s.running = true;
  thread_ = std::thread([this] { Loop(); });
  return true;
}

void SimRunner::Stop() {
  if (!state_) return;
  state_->stop = true;
  std::uint64_t one = 1;
  if (state_->wake >= 0) {
    [[maybe_unused]] ssize_t r = ::write(state_->wake, &one, sizeof one);
  }
  if (thread_.joinable()) thread_.join();
  state_->CloseLine();
  if (state_->wake >= 0) ::close(state_->wake);
  state_->wake = -1;
}

void SimRunner::HangUp() {
  if (!state_) return;
  state_->hangUp = true;
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t r = ::write(state_->wake, &one, sizeof one);
  if (thread_.joinable()) thread_.join();
}

bool SimRunner::Running() const { return state_ && state_->running; }

void SimRunner::With(const std::function<void(SimUnit&)>& f) {
  if (!state_) return;
  {
    std::lock_guard<std::mutex> guard(state_->lock);
    f(state_->unit);
  }
  // The unit may have work sooner than the thread planned (a stream
  // started): it looks again.
  if (state_->wake >= 0) {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t r = ::write(state_->wake, &one, sizeof one);
  }
}

std::vector<SimRunner::StatusStamp> SimRunner::StatusStamps() {
  if (!state_) return {};
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->statusSent;
}

std::vector<std::uint8_t> SimRunner::Received() {
  if (!state_) return {};
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->log;
}

void SimRunner::Loop() {
  State& s = *state_;
  const double byteMs = config_.paceBaud > 0 ? 10000.0 / config_.paceBaud : 0;
  std::vector<std::uint8_t> answer;
  std::vector<std::uint8_t> chunk;
  std::uint8_t buffer[4096];

  while (!s.stop && !s.hangUp) {
    double now = s.Now();

    // The unit takes the bytes whose wire time is over, and answers.
    answer.clear();
    {
      std::lock_guard<std::mutex> guard(s.lock);
      chunk.clear();
      while (!s.inbox.empty() && s.inbox.front().first <= now) {
        chunk.push_back(s.inbox.front().second);
        s.inbox.pop_front();
      }
      if (!chunk.empty()) s.unit.Receive(chunk.data(), chunk.size(), now, answer);
      s.unit.Tick(now, answer);
    }
    if (!answer.empty()) {
      // Status frames in this answer: where each starts, and its first
      // channel word; its trailer ends byte 45, its padding byte 89.
      std::vector<std::pair<std::size_t, std::int16_t>> statusStarts;
      for (std::size_t i = 0; i + kWireFrameSize <= answer.size(); ++i) {
        if (answer[i] == kFrameHeader0 && answer[i + 1] == kFrameHeader1 &&
            answer[i + 3] == kCmdStatus) {
          statusStarts.emplace_back(i, static_cast<std::int16_t>(static_cast<std::uint16_t>(
                                           answer[i + 5] << 8 | answer[i + 6])));
          i += kWireFrameSize - 1;
        }
      }
      constexpr std::size_t kTrailerEnd = 45;
      auto next = statusStarts.begin();
      double completeAt = 0;
      const std::size_t half = answer.size() / 2;
      for (std::size_t i = 0; i < answer.size(); ++i) {
        double at = now;
        if (byteMs > 0) {
          at = std::max(now, s.lastOut) + byteMs;
        } else if (config_.splitFrames && i >= half) {
          at = now + kSplitPauseMs;
        }
        s.lastOut = at;
        s.outbox.emplace_back(at, answer[i]);
        if (next != statusStarts.end() && i == next->first + kTrailerEnd) completeAt = at;
        if (next != statusStarts.end() && i == next->first + kWireFrameSize - 1) {
          s.statusOnTheWay.push_back({completeAt, at, next->second});
          ++next;
        }
      }
    }

    // What has reached the tool goes into the line. A line nobody reads
    // drops what does not fit, as a unit's serial output would.
    chunk.clear();
    while (!s.outbox.empty() && s.outbox.front().first <= now) {
      chunk.push_back(s.outbox.front().second);
      s.outbox.pop_front();
    }
    if (!chunk.empty()) {
      // Stamped as the bytes go into the line: a reader cannot have them
      // earlier, however long this thread waits for the core afterwards.
      const auto written = std::chrono::steady_clock::now();
      [[maybe_unused]] ssize_t w = ::write(s.line, chunk.data(), chunk.size());
      std::lock_guard<std::mutex> guard(s.lock);
      for (auto& f : s.statusOnTheWay) {
        if (!f.completeSeen && f.complete <= now) {
          f.completeSeen = true;
          f.completeAt = written;
        }
      }
      while (!s.statusOnTheWay.empty() && s.statusOnTheWay.front().written <= now) {
        const auto& f = s.statusOnTheWay.front();
        if (s.statusSent.size() < 100000) s.statusSent.push_back({f.completeAt, written, f.word});
        s.statusOnTheWay.pop_front();
      }
    }

    int framesTaken;
    {
      std::lock_guard<std::mutex> guard(s.lock);
      framesTaken = s.unit.Stats().framesTaken;
    }
    if ((config_.hangUpAfterFrames > 0 && framesTaken >= config_.hangUpAfterFrames) ||
        (config_.hangUpAfterMs > 0 && now >= config_.hangUpAfterMs)) {
      break;
    }

    // Sleep until the next byte is due, the next status frame, or input.
    double next = -1;
    auto earliest = [&next](double t) {
      if (t >= 0 && (next < 0 || t < next)) next = t;
    };
    if (!s.inbox.empty()) earliest(s.inbox.front().first);
    if (!s.outbox.empty()) earliest(s.outbox.front().first);
    {
      std::lock_guard<std::mutex> guard(s.lock);
      earliest(s.unit.NextTickMs());
    }
    if (config_.hangUpAfterMs > 0) earliest(config_.hangUpAfterMs);
    timespec timeout{};
    timespec* wait = nullptr;
    if (next >= 0) {
      const double left = std::max(0.0, next - s.Now());
      timeout.tv_sec = static_cast<time_t>(left / 1000);
      timeout.tv_nsec = static_cast<long>(std::fmod(left, 1000.0) * 1e6);
      wait = &timeout;
    }
    pollfd fds[2] = {{s.line, POLLIN, 0}, {s.wake, POLLIN, 0}};
    int r = ppoll(fds, 2, wait, nullptr);
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents & POLLIN) {
      std::uint64_t woken;
      [[maybe_unused]] ssize_t drained = ::read(s.wake, &woken, sizeof woken);
    }
    if (fds[0].revents & POLLIN) {
      ssize_t k = ::read(s.line, buffer, sizeof buffer);
      if (k > 0 && config_.echo) {
        // A loop-back plug: the bytes go back unchanged, whatever they are.
        if (!WriteWhole(s.line, buffer, static_cast<std::size_t>(k))) break;
        continue;
      }
      if (k > 0) {
        now = s.Now();
        std::lock_guard<std::mutex> guard(s.lock);
        for (ssize_t i = 0; i < k; ++i) {
          double at = now;
          if (byteMs > 0) at = std::max(now, s.lastIn) + byteMs;
          s.lastIn = at;
          s.inbox.emplace_back(at, buffer[i]);
        }
        if (s.log.size() + static_cast<std::size_t>(k) <= kMaxLog) {
          s.log.insert(s.log.end(), buffer, buffer + k);
        }
      } else if (k == 0 || (errno != EAGAIN && errno != EINTR)) {
        break;  // the device went away
      }
    } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      break;
    }
  }
  // Ending for any reason but Stop is a hang-up: the line closes at once.
  if (!s.stop) s.CloseLine();
  s.running = false;
}

}  // namespace velm::sim
