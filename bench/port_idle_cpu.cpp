// CPU time of an open, idle port, and of a port whose far end has hung up.
#include <cstdlib>
#include <thread>

#include "link/comm_port.h"
#include "bench_util.h"
#include "support/pty_pair.h"

namespace {

double MeasureMs(int seconds) {
  const double start = velm::bench::CpuMs();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return velm::bench::CpuMs() - start;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velm;
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  test::PtyPair pty;
  CommPort port;
  bench::StampWaker sink(port);
  if (!bench::OpenPort(port, pty.path(), sink)) return 1;
  const double idle = MeasureMs(seconds);
  std::printf("idle open port: %.2f ms CPU over %d s\n", idle, seconds);

  pty.HangUp();
  while (!sink.lost.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double dead = MeasureMs(seconds);
  std::printf("port after hang-up: %.2f ms CPU over %d s\n", dead, seconds);
  port.Close(500);
  return 0;
}
