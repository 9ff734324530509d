// velm-cli against the simulated unit paced to 9600-baud wire time:
//  1. `velm-cli info` from start to exit, as a ratio to the wire time of the
//     frames a connection needs (five frames of 90 bytes);
//  2. `velm-cli flash` of a 64 KiB image, as a share of the wire limit
//     (every packet and its answer).
//
//   bench_cli VELM_CLI [ROUNDS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_util.h"
#include "link/firmware_upgrade.h"
#include "sim/sim_runner.h"

extern char** environ;

namespace {

using velm::bench::Clock;

// Runs the command with its output thrown away; the exit status and the
// wall time in milliseconds.
int Time(const std::vector<std::string>& args, double* ms) {
  std::vector<char*> argv;
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  *ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_cli VELM_CLI [ROUNDS]\n");
    return 2;
  }
  const std::string cli = argv[1];
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

  velm::sim::RunnerConfig paced;
  paced.paceBaud = 9600;
  std::vector<double> info;
  for (int r = 0; r < rounds; ++r) {
    velm::sim::SimRunner runner;
    if (!runner.Start(paced)) return 1;
    double ms = 0;
    if (Time({cli, "info", "-p", runner.Path()}, &ms) != 0) {
      std::fprintf(stderr, "velm-cli info failed\n");
      return 1;
    }
    info.push_back(ms);
  }
  std::sort(info.begin(), info.end());
  const double wireMs = 5 * 90 * 10 * 1000.0 / 9600;
  const double median = info[info.size() / 2];
  std::printf("velm-cli info, start to exit, paced 9600 baud, %d rounds: median %.1f ms, best "
              "%.1f ms, worst %.1f ms; wire minimum of its frames %.1f ms; ratio %.3f\n",
              rounds, median, info.front(), info.back(), wireMs, median / wireMs);

  const int kib = 64;
  const std::string file = "/tmp/velm-bench-cli-firmware.bin";
  {
    std::ofstream f(file, std::ios::binary);
    for (int i = 0; i < kib * 1024; ++i) f.put(static_cast<char>(i * 31 + 7));
  }
  velm::sim::SimRunner runner;
  if (!runner.Start(paced)) return 1;
  double ms = 0;
  const int status = Time({cli, "flash", "-p", runner.Path(), file, "--yes"}, &ms);
  std::remove(file.c_str());
  const int packets = kib * 1024 / 128;
  // The packets, their answers, and the end with its answer, which velm-cli
  // awaits before it says done.
  const double flashWireMs = velm::WireTimeMs(static_cast<std::size_t>(kib) * 1024, 9600);
  std::printf("velm-cli flash, paced 9600 baud, %d KiB (%d packets): %.1f s (exit %d), wire "
              "limit %.1f s, throughput %.3f of the limit\n",
              kib, packets, ms / 1000, status, flashWireMs / 1000, flashWireMs / ms);
  return status == 0 ? 0 : 1;
}
