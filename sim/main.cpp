// velm-sim: a simulated VELM unit on a pseudo-terminal or a serial device.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "link/unit_identity.h"
#include "sim/sim_runner.h"
#include "velm_version.h"

namespace {

// Set only by the signal handler and read by main's loop every 50 ms. The volatile sig_atomic_t
// type keeps that write and read well defined while the handler runs asynchronously.
volatile sig_atomic_t g_quit = 0;
// The handler only raises the flag, so SIGINT or SIGTERM ends the loop. main can then stop the
// runner and remove the link and identity files itself.
void OnSignal(int) { g_quit = 1; }

// Prints the whole option summary to the given stream. For -h and --help main sends it to stdout
// and exits with status 0.
void Usage(FILE* to) {
  std::fputs(
      "usage: velm-sim [options]\n"
      "\n"
      "Plays a VELM unit on a new pseudo-terminal and prints the path the tool\n"
      "opens as its first line of output. It answers every frame with one that\n"
      "echoes its counter, padded to 90 bytes: its settings while the tool asks\n"
      "with link mode 30, status frames (ten a second, moving sticks) while the\n"
      "mode is 40, an acknowledgement otherwise. Settings frames and control\n"
      "requests change its state. A trigger byte \"d\" between frames starts its\n"
      "firmware loader (XMODEM-CRC, 128-byte packets).\n"
      "\n"
      "Line:\n"
      "  --device PATH        use this serial device instead of a pseudo-terminal\n"
      "  --link PATH          also make PATH a symbolic link to the line\n"
      "  --usb VID:PID[:SERIAL]  the USB identity of the unit's adapter, written to\n"
      "                       PATH.usb beside the link (needs --link)\n"
      "  --pace [BAUD]        hold both directions to the wire time of BAUD (9600)\n"
      "  --echo               play no unit: send every byte back as it came (a\n"
      "                       loop-back plug, for checking a serial port)\n"
      "Unit:\n"
      "  --version N          the firmware version the unit reports, in hundredths\n"
      "                       (400 = V4.00); without N, as -V\n"
      "  --loader             start in the firmware loader\n"
      "  --announce MS        in the loader, send \"C\" unasked every MS ms (plain XMODEM)\n"
      "  --answer-delay MS    the loader answers every trigger, and every answer of the\n"
      "                       loader reaches the line MS ms late (a slow loader or adapter)\n"
      "  --no-loader          ignore the trigger byte between frames\n"
      "  --factory-after-upgrade  new firmware starts from the factory settings\n"
      "  --channels A,B,C,D,E,F  hold the six raw channel words of the status frames\n"
      "                       (aileron, elevator, rudder, collective, AUX, throttle;\n"
      "                       3800 is the centre, +-1050 full stick); without it the\n"
      "                       sticks sweep slowly\n"
      "  --firmware-out PATH  write each received firmware image to PATH\n"
      "  --flood HZ           status frames HZ times a second whatever the tool asks\n"
      "                       (0: as fast as the line takes them), for measuring\n"
      "Faults:\n"
      "  --bad-check N        every Nth frame sent has a wrong check byte\n"
      "  --split              write every answer in two parts, 5 ms apart\n"
      "  --garbage N          N noise bytes before every frame\n"
      "  --silent             take frames but never answer\n"
      "  --keep-byte N        settings frames leave image byte N (0-77) as it was\n"
      "  --hangup-after N     hang up after N frames taken\n"
      "  --hangup-ms MS       hang up MS milliseconds after the start\n"
      "  --loader-silent      the loader ignores the trigger\n"
      "  --handshake-reply B  the loader answers the trigger with byte B (0-255)\n"
      "  --nak-at K           answer firmware packet K with NAK\n"
      "  --nak-times N        ... only its first N times, then take it\n"
      "  --nak-once-every N   refuse every Nth firmware packet once (NAK), then take it\n"
      "  --cancel-at K        answer firmware packet K with a cancel (0x18)\n"
      "  --cancel-after-ack   send that cancel as 0x06 0x18\n"
      "  --cancel-twice       send that cancel as 0x18 0x18\n"
      "  --nak-end N          answer the end of the transfer (0x04) with NAK, its first N\n"
      "                       times (0: every time), then take it\n"
      "  --end-silent         take the end of the transfer and the image without a word\n"
      "Other:\n"
      "  -V                   print velm-sim's own version and exit\n"
      "  -h, --help           this text\n",
      to);
}

// Replaces the file at path with the bytes in binary mode. An empty image gives an empty file. It
// returns true only when every byte was written and fclose succeeded, so an error that shows up
// only when the buffer is flushed at close is reported too.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is evaluated before ok is looked at, so the handle is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

// Turns the options into a RunnerConfig and starts a SimRunner. It then publishes the line's path,
// and optionally a symbolic link and a .usb identity file. After that it polls the unit every 50
// ms until a signal or a hang-up ends it. Exit status is 2 for a bad option, 1 when the line
// cannot be opened, 0 otherwise.
int main(int argc, char** argv) {
  velm::sim::RunnerConfig config;
  std::string linkPath;
  std::string usbText;
  std::string firmwareOut;
  // Options are read left to right, and a later option overwrites what an earlier one set in the
  // same field. An option that takes a value consumes argv[i + 1] by advancing i.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Hands back the next argument and moves i past it. If the option is the last argument, it
    // names the value it lacks and exits with status 2.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "velm-sim: %s needs %s\n", a.c_str(), what);
        std::exit(2);
      }
      return argv[++i];
    };
    // Accepts only a whole decimal from 0 to 100000000, so the int cast cannot overflow. "", "12x"
    // and "-3" all exit with status 2.
    auto number = [&](const char* what) {
      const char* v = value(what);
      char* end = nullptr;
      long n = std::strtol(v, &end, 10);
      if (*v == '\0' || *end != '\0' || n < 0 || n > 100000000) {
        std::fprintf(stderr, "velm-sim: %s: not a number: %s\n", a.c_str(), v);
        std::exit(2);
      }
      return static_cast<int>(n);
    };
    // A short alias for the fault switches that most branches below set.
    auto& f = config.unit.faults;
    if (a == "--help" || a == "-h") {
      Usage(stdout);
      return 0;
    } else if (a == "-V" || (a == "--version" && (i + 1 >= argc || argv[i + 1][0] == '-'))) {
      // --version takes the unit's firmware version; alone it means -V.
      std::printf("velm-sim %s\n", kVelmVersion);
      return 0;
    } else if (a == "--device") {
      config.device = value("a path");
    } else if (a == "--echo") {
      config.echo = true;
    } else if (a == "--link") {
      linkPath = value("a path");
    } else if (a == "--usb") {
      usbText = value("VID:PID[:SERIAL]");
      velm::UsbIdentity id;
      if (!velm::ParseUsbText(usbText, id)) {
        std::fprintf(stderr,
                     "velm-sim: --usb: not VID:PID[:SERIAL] (four hex digits each; the serial "
                     "letters, digits, '.', '-', '_'): %s\n",
                     usbText.c_str());
        return 2;
      }
    } else if (a == "--pace") {
      // A bare --pace means 9600 baud. A following argument that does not start with '-' is taken
      // as the rate: "--pace 115200" paces at 115200, while "--pace --split" paces at 9600.
      // "--pace 0" sets a rate of 0, which the runner treats as no pacing.
      config.paceBaud = 9600;
      if (i + 1 < argc && argv[i + 1][0] != '-') config.paceBaud = number("a baud rate");
    } else if (a == "--version") {
      // Only reached with a value, because the earlier branch already handled a bare --version.
      // "--version 400" makes the status frames report 400.
      config.unit.firmwareVersion = static_cast<std::uint16_t>(number("a number"));
    } else if (a == "--flood") {
      // --flood 20 gives a period of 1000 / 20 = 50 ms. --flood 0 gives a period of 0, so a status
      // frame is due on every tick. streamAlways keeps the stream running whatever link mode the
      // tool asks for.
      const int hz = number("frames a second");
      config.unit.streamAlways = true;
      config.unit.statusPeriodMs = hz > 0 ? 1000.0 / hz : 0;
    } else if (a == "--loader") {
      config.unit.startInLoader = true;
    } else if (a == "--announce") {
      config.unit.loaderAnnounceMs = number("milliseconds");
    } else if (a == "--answer-delay") {
      config.unit.loaderAnswerDelayMs = number("milliseconds");
    } else if (a == "--channels") {
      const char* v = value("six raw words");
      int words[6];
      char tail = 0;
      // The trailing %c catches anything after the sixth number. "1,2,3,4,5,6" gives 6 conversions
      // and passes; "1,2,3,4,5,6x" gives 7 and fewer numbers give less than 6, and both are
      // refused.
      if (std::sscanf(v, "%d,%d,%d,%d,%d,%d%c", &words[0], &words[1], &words[2], &words[3],
                      &words[4], &words[5], &tail) != 6) {
        std::fprintf(stderr, "velm-sim: --channels: six numbers separated by commas: %s\n", v);
        return 2;
      }
      for (int k = 0; k < 6; ++k) {
        // Each word must fit an int16_t before the cast. For example, 40000 is refused rather than
        // wrapped.
        if (words[k] < -32768 || words[k] > 32767) {
          std::fprintf(stderr, "velm-sim: --channels: %d is no 16-bit word\n", words[k]);
          return 2;
        }
        config.unit.channels[k] = static_cast<std::int16_t>(words[k]);
      }
      // Without this flag the status frames ignore these words and sweep the sticks.
      config.unit.fixedChannels = true;
    } else if (a == "--factory-after-upgrade") {
      config.unit.factorySettingsAfterUpgrade = true;
    } else if (a == "--no-loader") {
      config.unit.loaderOnTrigger = false;
    } else if (a == "--firmware-out") {
      firmwareOut = value("a path");
    } else if (a == "--bad-check") {
      f.badCheckEvery = number("a count");
    } else if (a == "--split") {
      config.splitFrames = true;
    } else if (a == "--garbage") {
      f.garbageBytes = number("a count");
    } else if (a == "--silent") {
      f.silent = true;
    } else if (a == "--keep-byte") {
      f.keepByte = number("a byte of the image (0-77)");
    } else if (a == "--hangup-after") {
      config.hangUpAfterFrames = number("a count");
    } else if (a == "--hangup-ms") {
      config.hangUpAfterMs = number("milliseconds");
    } else if (a == "--loader-silent") {
      f.loaderSilent = true;
    } else if (a == "--handshake-reply") {
      // Values above 255 are masked: 256 becomes 0 and 356 becomes 100.
      f.handshakeReply = static_cast<std::uint8_t>(number("a byte") & 0xFF);
    } else if (a == "--nak-at") {
      f.nakAtPacket = number("a packet number");
    } else if (a == "--nak-times") {
      f.nakTimes = number("a count");
    } else if (a == "--nak-once-every") {
      f.nakOnceEvery = number("a count");
    } else if (a == "--cancel-at") {
      f.cancelAtPacket = number("a packet number");
    } else if (a == "--cancel-after-ack") {
      f.cancelAfterAck = true;
    } else if (a == "--cancel-twice") {
      f.cancelTwice = true;
    } else if (a == "--nak-end") {
      f.nakEnd = true;
      // --nak-end 0 refuses every end of transfer. --nak-end 3 refuses the first three and accepts
      // the fourth.
      f.nakEndTimes = number("a count");
    } else if (a == "--end-silent") {
      f.endSilent = true;
    } else {
      std::fprintf(stderr, "velm-sim: unknown option %s (see --help)\n", a.c_str());
      return 2;
    }
  }

  // The identity file is named after the link, so --usb without --link has nowhere to go.
  if (!usbText.empty() && linkPath.empty()) {
    std::fprintf(stderr, "velm-sim: --usb needs --link\n");
    return 2;
  }
  // For --link L the identity goes to L.usb.
  const std::string usbFile = usbText.empty() ? std::string() : linkPath + ".usb";

  velm::sim::SimRunner runner;
  std::string error;
  // Start opens the pseudo-terminal or the device and launches the runner's thread. On failure,
  // error holds the step that failed together with errno's text.
  if (!runner.Start(config, &error)) {
    std::fprintf(stderr, "velm-sim: %s\n", error.c_str());
    return 1;
  }
  // Caught before the path is printed: whoever stops velm-sim as soon as
  // it has read the path still gets the link and its identity removed.
  signal(SIGINT, OnSignal);
  signal(SIGTERM, OnSignal);
  // Removes whatever already sits at the link path, so symlink does not fail because the name is
  // taken.
  if (!linkPath.empty()) {
    ::unlink(linkPath.c_str());
    // The identity first: whoever sees the link appear finds it there.
    if (!usbFile.empty()) {
      std::FILE* f = std::fopen(usbFile.c_str(), "w");
      // A failed identity write is reported but does not stop the simulator.
      if (!f || std::fprintf(f, "%s\n", usbText.c_str()) < 0 || std::fclose(f) != 0) {
        std::fprintf(stderr, "velm-sim: cannot write %s\n", usbFile.c_str());
      }
    }
    // The link points at the pseudo-terminal's far end or at the device named with --device.
    if (::symlink(runner.Path().c_str(), linkPath.c_str()) != 0) {
      std::fprintf(stderr, "velm-sim: cannot link %s\n", linkPath.c_str());
    }
  }
  // The path goes out as the first line of stdout and is flushed at once, so a parent reading
  // through a pipe gets it without waiting for the buffer to fill.
  std::printf("%s\n", runner.Path().c_str());
  std::fflush(stdout);
  // Both counters hold what main has already reported; each round compares them with the unit's
  // statistics.
  int uploads = 0;
  int failsafes = 0;
  // Ends on SIGINT or SIGTERM, or once the runner's thread has stopped because of a hang-up fault
  // or a vanished line.
  while (!g_quit && runner.Running()) {
    usleep(50000);
    int stored = failsafes;
    // Read under the runner's lock through With. stored starts equal to failsafes, so if nothing
    // new is stored no message appears.
    runner.With([&](velm::sim::SimUnit& u) { stored = u.Stats().failsafeStores; });
    // One message per store, numbered from 1. Three stores within one 50 ms round give three
    // lines.
    for (; failsafes < stored; ++failsafes) {
      std::fprintf(stderr, "velm-sim: failsafe positions stored (request %d)\n", failsafes + 1);
    }
    if (firmwareOut.empty()) continue;
    std::vector<std::uint8_t> image;
    int now = uploads;
    // The image is copied under the lock only when the upload count has moved. If two uploads end
    // within one round, only the later image is written.
    runner.With([&](velm::sim::SimUnit& u) {
      now = u.Stats().firmwareUploads;
      if (now != uploads) image = u.Firmware();
    });
    if (now != uploads) {
      uploads = now;
      // Every new image overwrites the same file. uploads has already advanced, so a failed write
      // of this image is never retried.
      if (WriteFile(firmwareOut, image)) {
        std::fprintf(stderr, "velm-sim: firmware of %zu bytes written to %s\n", image.size(),
                     firmwareOut.c_str());
      }
    }
  }
  // Stop joins the thread and closes the line. The link and the identity file are removed
  // afterwards, on every normal exit.
  runner.Stop();
  if (!linkPath.empty()) ::unlink(linkPath.c_str());
  if (!usbFile.empty()) ::unlink(usbFile.c_str());
  return 0;
}
