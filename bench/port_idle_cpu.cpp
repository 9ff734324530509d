// CPU time of an open, idle port, and of a port whose far end has hung up.
#include <thread>

#include "link/comm_port.h"
#include "bench_util.h"
#include "support/pty_pair.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_port_idle_cpu [SECONDS]\n"
    "The CPU time of an open, idle serial port on a pseudo-terminal over SECONDS (10),\n"
    "then of the same port after its far end has hung up.\n";

// The calling thread only sleeps here, so the difference in process CPU time is what the port's
// own work cost over that span.
double MeasureMs(int seconds) {
  const double start = velm::bench::CpuMs();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return velm::bench::CpuMs() - start;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velm;
  if (bench::AnswerHelp(argc, argv, kUsage)) return 0;
  if (argc > 2) return bench::BadUsage("too many arguments", kUsage);
  // A result of 0 from PositiveNumber is treated as bad input by the next check.
  const int seconds = argc > 1 ? bench::PositiveNumber(argv[1]) : 10;
  if (seconds == 0) return bench::BadUsage("SECONDS is a whole number from 1", kUsage);
  test::PtyPair pty;
  CommPort port;
  bench::StampWaker sink(port);
  if (!bench::OpenPort(port, pty.path(), sink)) return 1;
  const double idle = MeasureMs(seconds);
  std::printf("idle open port: %.2f ms CPU over %d s\n", idle, seconds);

  // The second measurement waits until the port has flagged the lost line, so it covers only the
  // hung-up state.
  pty.HangUp();
  const auto hungUp = bench::Clock::now();
  // Polls the sink's lost flag every millisecond and gives up with exit code 1 after 30 s.
  while (!sink.lost.load()) {
    if (bench::Clock::now() - hungUp > std::chrono::seconds(30)) {
      std::fprintf(stderr, "the port did not report the hang-up within 30 s\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const double dead = MeasureMs(seconds);
  std::printf("port after hang-up: %.2f ms CPU over %d s\n", dead, seconds);
  // Closes with a 500 ms wait for the reader to stop.
  port.Close(500);
  return 0;
}
