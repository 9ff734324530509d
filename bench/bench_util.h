// Shared bits of the benchmarks: CPU time, a timestamping waker, opening a
// port on a pseudo-terminal, percentiles, a busy machine.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "link/comm_port.h"

namespace velm::bench {

using Clock = std::chrono::steady_clock;

inline double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Remembers when the reader last woke its owner, and rearms the port at
// once, as an owner that takes everything would.
class StampWaker : public PortWaker {
 public:
  explicit StampWaker(CommPort& port) : port_(port) {}
  void Wake() override {
    lastRx.store(Clock::now().time_since_epoch().count());
    rxCount.fetch_add(1);
    if (port_.DeviceLost()) lost.store(true);
    port_.Rearm();
  }
  std::atomic<long long> lastRx{0};
  std::atomic<long> rxCount{0};
  std::atomic<bool> lost{false};

 private:
  CommPort& port_;
};

// Opens `port` on `path` as connecting does, waking `waker`; false on failure.
inline bool OpenPort(CommPort& port, const std::string& path, PortWaker& waker) {
  port.AddOptions(CommPort::kReceiveQueue);
  port.SetEventByte(0x0E);
  port.SetWaker(&waker);
  port.SetDevice(1, path);
  if (port.Open() && port.SetLine(kUnitLine) && port.Setup() && port.StartThreads(0)) return true;
  std::fprintf(stderr, "cannot open %s\n", path.c_str());
  return false;
}

inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

// Processes that only burn CPU, one a core, until they are killed: a
// pilot's busy machine.
class CpuLoad {
 public:
  void Start(int processes) {
    for (int i = 0; i < processes; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~CpuLoad() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }
  bool Running() const { return !pids_.empty(); }

 private:
  std::vector<pid_t> pids_;
};

}  // namespace velm::bench
