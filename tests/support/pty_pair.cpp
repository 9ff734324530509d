#include "support/pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>

namespace velm::test {

PtyPair::PtyPair() {
  char name[128] = {};
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    master_ = slave_ = -1;
    return;
  }
  termios tio{};
  tcgetattr(slave_, &tio);
  cfmakeraw(&tio);
  tcsetattr(slave_, TCSANOW, &tio);
  // The tool opens the far end itself; ours is closed so a hang-up is seen.
  ::close(slave_);
  slave_ = -1;
  path_ = name;
}

PtyPair::~PtyPair() { HangUp(); }

void PtyPair::Write(const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t w = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (w <= 0) break;
    done += static_cast<std::size_t>(w);
  }
}

std::vector<std::uint8_t> PtyPair::Read(std::size_t n, int timeoutMs) {
  std::vector<std::uint8_t> out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (out.size() < n) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
    std::uint8_t buffer[512];
    ssize_t k = ::read(master_, buffer, std::min(sizeof buffer, n - out.size()));
    if (k <= 0) break;
    out.insert(out.end(), buffer, buffer + k);
  }
  return out;
}

void PtyPair::HangUp() {
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

void RecordingSink::Post(NotifyWindow window, unsigned message, unsigned wparam, long lparam) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    messages_.push_back({window, message, wparam, lparam, std::chrono::steady_clock::now()});
  }
  signal_.notify_all();
}

bool RecordingSink::WaitFor(unsigned message, std::size_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(lock_);
  return signal_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    return static_cast<std::size_t>(std::count_if(
               messages_.begin(), messages_.end(),
               [&](const PostedMessage& m) { return m.message == message; })) >= count;
  });
}

std::size_t RecordingSink::Count(unsigned message) {
  std::lock_guard<std::mutex> guard(lock_);
  return static_cast<std::size_t>(std::count_if(messages_.begin(), messages_.end(),
                                                [&](const PostedMessage& m) {
                                                  return m.message == message;
                                                }));
}

std::vector<PostedMessage> RecordingSink::Messages() {
  std::lock_guard<std::mutex> guard(lock_);
  return messages_;
}

}  // namespace velm::test
