// velm-cli against the simulated unit paced to 9600-baud wire time:
//  1. `velm-cli info` from start to exit, as a ratio to the connection's
//     critical path on the wire (connect_wire.h);
//  2. `velm-cli flash` of a 64 KiB image, as a share of the wire limit
//     (every packet and its answer); the unit must hold the image after it.
//
//   bench_cli VELM_CLI [ROUNDS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench_util.h"
#include "connect_wire.h"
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

constexpr const char* kUsage =
    "usage: bench_cli VELM_CLI [ROUNDS]\n"
    "Runs `VELM_CLI info` ROUNDS times (5) against a simulated unit held to 9600-baud\n"
    "wire time and compares the median from start to exit with the connection's\n"
    "critical path on the wire; then `VELM_CLI flash` of a 64 KiB image against the\n"
    "same unit, as a share of the wire limit. Fails when a run fails or the unit does\n"
    "not hold the image afterwards.\n";

}  // namespace

int main(int argc, char** argv) {
  if (velm::bench::AnswerHelp(argc, argv, kUsage)) return 0;
  if (argc < 2) return velm::bench::BadUsage("VELM_CLI is missing", kUsage);
  if (argc > 3) return velm::bench::BadUsage("too many arguments", kUsage);
  const std::string cli = argv[1];
  const int rounds = argc > 2 ? velm::bench::PositiveNumber(argv[2]) : 5;
  if (rounds == 0) return velm::bench::BadUsage("ROUNDS is a whole number from 1", kUsage);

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
  const velm::bench::ConnectWire wire = velm::bench::ConnectCriticalPath();
  const double wireMs = wire.Ms(9600);
  const double median = info[info.size() / 2];
  std::printf("velm-cli info, start to exit, paced 9600 baud, %d rounds: median %.1f ms, best "
              "%.1f ms, worst %.1f ms; wire minimum (critical path of connecting, %s) %.1f ms; "
              "ratio %.3f\n",
              rounds, median, info.front(), info.back(), wire.Breakdown().c_str(), wireMs,
              median / wireMs);

  // The image in a folder of this run's own, so runs side by side keep apart.
  char folder[] = "/tmp/velm-bench-cli-XXXXXX";
  if (!mkdtemp(folder)) {
    std::perror("mkdtemp");
    return 1;
  }
  const int kib = 64;
  const std::string file = std::string(folder) + "/firmware.bin";
  std::vector<std::uint8_t> image(kib * 1024);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 31 + 7);
  bool written = false;
  {
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(image.data()),
            static_cast<std::streamsize>(image.size()));
    written = f.good();
  }
  double ms = 0;
  int status = -1;
  std::vector<std::uint8_t> taken;
  if (written) {
    velm::sim::SimRunner runner;
    if (runner.Start(paced)) {
      status = Time({cli, "flash", "-p", runner.Path(), file, "--yes"}, &ms);
      runner.With([&](velm::sim::SimUnit& u) { taken = u.Firmware(); });
    }
  }
  std::remove(file.c_str());
  rmdir(folder);
  if (!written) {
    std::fprintf(stderr, "could not write the image in %s\n", folder);
    return 1;
  }
  const int packets = kib * 1024 / 128;
  // The packets, their answers, and the end with its answer, which velm-cli
  // awaits before it says done.
  const double flashWireMs = velm::WireTimeMs(static_cast<std::size_t>(kib) * 1024, 9600);
  std::printf("velm-cli flash, paced 9600 baud, %d KiB (%d packets): %.1f s (exit %d), wire "
              "limit %.1f s, throughput %.3f of the limit\n",
              kib, packets, ms / 1000, status, flashWireMs / 1000, flashWireMs / ms);
  if (status != 0 || taken != image) {
    std::fprintf(stderr, "the upgrade did not succeed: velm-cli flash ended with %d and the unit "
                 "holds %zu of the %zu bytes%s\n",
                 status, taken.size(), image.size(),
                 taken.size() == image.size() ? " (not the same)" : "");
    return 1;
  }
  return 0;
}
