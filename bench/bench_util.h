// Shared bits of the benchmarks: the command line, CPU time, a timestamping
// waker, opening a port on a pseudo-terminal, percentiles, a busy machine.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "link/comm_port.h"

namespace velm::bench {

using Clock = std::chrono::steady_clock;

// -h or --help anywhere on the command line: the usage goes to standard
// output and the benchmark ends with 0.
inline bool AnswerHelp(int argc, char** argv, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(usage, stdout);
      return true;
    }
  }
  return false;
}

// A wrong command line: what is wrong and the usage go to standard error;
// the benchmark ends with this (2).
inline int BadUsage(const char* what, const char* usage) {
  std::fprintf(stderr, "%s\n%s", what, usage);
  return 2;
}

// A whole positive number (at most a million), or 0 for anything else.
inline int PositiveNumber(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > 1000000) return 0;
  return static_cast<int>(value);
}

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
// pilot's busy machine. They end with the benchmark however it ends
// (returned, crashed or killed): the kernel kills each when the thread that
// started it is gone, so Start belongs on the main thread.
class CpuLoad {
 public:
  void Start(int processes) {
    const pid_t parent = getpid();
    for (int i = 0; i < processes; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(0);  // the benchmark was gone before that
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
