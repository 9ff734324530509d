// Test helpers: a pseudo-terminal pair, and a notification sink that records
// what the port's reader thread posts.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "link/comm_messages.h"

namespace velm::test {

// The tool's side opens `path`; the test plays the far end on `master`.
class PtyPair {
 public:
  PtyPair();
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  const std::string& path() const { return path_; }
  int master() const { return master_; }
  bool ok() const { return master_ >= 0; }

  void Write(const std::vector<std::uint8_t>& bytes);
  // Reads what the tool wrote until `n` bytes came or the wait ran out.
  std::vector<std::uint8_t> Read(std::size_t n, int timeoutMs = 2000);
  // Closes the far end, as an unplugged cable would.
  void HangUp();

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

struct PostedMessage {
  NotifyWindow window;
  unsigned message;
  unsigned wparam;
  long lparam;
  std::chrono::steady_clock::time_point when;
};

class RecordingSink : public CommNotifySink {
 public:
  void Post(NotifyWindow window, unsigned message, unsigned wparam, long lparam) override;
  // Waits until a message of this kind has been posted `count` times in all.
  bool WaitFor(unsigned message, std::size_t count, int timeoutMs = 2000);
  std::size_t Count(unsigned message);
  std::vector<PostedMessage> Messages();

 private:
  std::mutex lock_;
  std::condition_variable signal_;
  std::vector<PostedMessage> messages_;
};

}  // namespace velm::test
