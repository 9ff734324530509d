// Reader latency: a byte written at the far end of a pseudo-terminal until
// the port's notification is posted, median and 99th percentile; then how
// long closing takes while the reader waits for bytes.
#include <unistd.h>

#include <thread>

#include "link/comm_port.h"
#include "bench_util.h"
#include "support/pty_pair.h"

namespace {

constexpr const char* kUsage =
    "usage: bench_reader_latency [SAMPLES]\n"
    "Writes SAMPLES single bytes (1000) at the far end of a pseudo-terminal and\n"
    "measures, for each, the time until the serial port's reader has woken its\n"
    "owner: median, 99th percentile and worst. Then opens and closes the port 50\n"
    "times while its reader waits, and says how long closing took (its timeout:\n"
    "500 ms).\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace velm;
  if (bench::AnswerHelp(argc, argv, kUsage)) return 0;
  if (argc > 2) return bench::BadUsage("too many arguments", kUsage);
  const int samples = argc > 1 ? bench::PositiveNumber(argv[1]) : 1000;
  if (samples == 0) return bench::BadUsage("SAMPLES is a whole number from 1", kUsage);
  test::PtyPair pty;
  CommPort port;
  bench::StampWaker sink(port);
  if (!bench::OpenPort(port, pty.path(), sink)) return 1;
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const long before = sink.rxCount.load();
    const auto sent = bench::Clock::now();
    pty.Write({static_cast<std::uint8_t>(i)});
    while (sink.rxCount.load() == before) {
      if (bench::Clock::now() - sent > std::chrono::seconds(30)) {
        std::fprintf(stderr, "no notification for byte %d within 30 s\n", i);
        return 1;
      }
    }
    const auto posted = bench::Clock::time_point(bench::Clock::duration(sink.lastRx.load()));
    ms.push_back(std::chrono::duration<double, std::milli>(posted - sent).count());
    std::uint8_t b;
    port.ReadBuffered(&b, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // one byte at a time
  }
  std::printf("reader latency over %d bytes: median %.3f ms, p99 %.3f ms, max %.3f ms\n", samples,
              bench::Percentile(ms, 0.5), bench::Percentile(ms, 0.99), bench::Percentile(ms, 1.0));
  port.Close(500);

  // Closing wakes the reader asleep in poll() and waits for it, at most the
  // timeout.
  std::vector<double> closing;
  for (int i = 0; i < 50; ++i) {
    if (!bench::OpenPort(port, pty.path(), sink)) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the reader is asleep
    const auto start = bench::Clock::now();
    port.Close(500);
    const auto took = bench::Clock::now() - start;
    closing.push_back(std::chrono::duration<double, std::milli>(took).count());
    if (port.HasReader()) {
      std::fprintf(stderr, "the reader did not stop when the port closed\n");
      return 1;
    }
  }
  std::printf(
      "close while the reader waits, 50 times: median %.3f ms, max %.3f ms (timeout 500 ms)\n",
      bench::Percentile(closing, 0.5), bench::Percentile(closing, 1.0));
  return 0;
}
