// velm-cli: the unit from a terminal and from scripts, on the link core alone.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/cli_commands.h"
#include "cli/cli_link.h"
#include "cli/cli_texts.h"
#include "velm_version.h"

namespace {

using velm::cli::Options;

// Printed on stdout for -h or --help, which ends the program before any command runs.
constexpr const char* kUsage =
    "usage: velm-cli COMMAND [options]\n"
    "\n"
    "The VELM flybarless gyro from a terminal: its settings, backups and\n"
    "firmware over the USB serial cable.\n"
    "\n"
    "Commands:\n"
    "  ports   [--watch]              list the serial ports; --watch: then print\n"
    "                                 \"+ PORT\" and \"- PORT\" as they come and go,\n"
    "                                 until Ctrl+C\n"
    "  info    [-p PORT] [--json]     firmware version and every setting, key=value,\n"
    "                                 by window, each with the window's name for it\n"
    "  backup  [-p PORT] [FILE] [--force]  save the unit's settings (default: a new\n"
    "                                 file in the backups folder); an existing FILE\n"
    "                                 is overwritten after asking (or --force)\n"
    "  diff    [-p PORT] [--json] [--exit-code] FILE\n"
    "                                 what sending FILE would change\n"
    "  restore [-p PORT] FILE [--yes] show the changes, ask (or --yes), send, read\n"
    "                                 back and check\n"
    "  flash   [-p PORT] FIRMWARE.bin [--yes]  show the file, ask (or --yes),\n"
    "                                 upgrade the firmware\n"
    "  monitor [-p PORT] [--json]     the six stick values until Ctrl+C\n"
    "\n"
    "Options:\n"
    "  -p, --port PORT   the serial device; default: the only USB serial adapter\n"
    "  --json            machine-readable lines (info, diff, monitor)\n"
    "  --yes             restore or flash without asking\n"
    "  --force           backup over an existing file without asking\n"
    "  --exit-code       diff: exit 1 when sending FILE would change settings\n"
    "  -h, --help        this text\n"
    "  -V, --version     the version\n"
    "\n"
    "Exit status: 0 done, 1 failed, 2 usage, 3 no port, 4 permission, 5 port busy,\n"
    "6 no answer, 7 refused file, 8 upgrade failed, 9 settings not taken,\n"
    "10 not confirmed, 130 interrupted. See velm-cli(1).\n"
    "\n"
    "Messages are Chinese for a Chinese locale or none (C), English for any\n"
    "other (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).\n";

// Writes the problem (when there is one) and the hint to stderr, and returns kExitUsage so callers
// can return it straight from main.
int Usage(const char* problem) {
  if (problem) std::fprintf(stderr, "velm-cli: %s\n", problem);
  std::fputs("Try 'velm-cli --help' for more information.\n", stderr);
  return velm::cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velm::cli;
  // Chosen before any argument is read, so every text the commands build is in this language. The
  // usage messages in this file are English only.
  SetLanguage(ChooseLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                             std::getenv("LC_MESSAGES"), std::getenv("LANG")));
  std::string command;
  Options options;
  // Options may come before or after the command. The first plain word is the command and later
  // ones go into args. Arguments are handled in order, so "-h --bogus" prints help while "info
  // --bogus -h" is a usage error.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
    if (a == "-V" || a == "--version") {
      std::printf("velm-cli %s (built %s)\n", kVelmVersion, kVelmBuildDate);
      return kExitOk;
    }
    if (a == "-p" || a == "--port") {
      // -p as the last argument has no value to take.
      if (i + 1 >= argc) return Usage("-p needs a port");
      options.port = argv[++i];
    } else if (a.rfind("--port=", 0) == 0) {
      options.port = a.substr(7);
    } else if (a == "--json") {
      options.json = true;
    } else if (a == "--yes" || a == "-y") {
      options.yes = true;
    } else if (a == "--force" || a == "-f") {
      options.force = true;
    } else if (a == "--exit-code") {
      options.exitCode = true;
    } else if (a == "--watch") {
      options.watch = true;
    } else if (a == "--") {
      // The rest are names, even when they look like options.
      for (++i; i < argc; ++i) {
        if (command.empty()) {
          command = argv[i];
        } else {
          options.args.push_back(argv[i]);
        }
      }
    } else if (a.size() > 1 && a[0] == '-') {
      return Usage(("unknown option " + a).c_str());
    } else if (command.empty()) {
      command = a;
    } else {
      options.args.push_back(a);
    }
  }
  if (command.empty()) return Usage("which command?");

  Io io;
  // Recorded once here and handed to every command through Io.
  io.outIsTerminal = isatty(STDOUT_FILENO) == 1;
  io.inIsTerminal = isatty(STDIN_FILENO) == 1;
  // Installed only after parsing succeeds, so help, version and usage errors never install it, and
  // before any command, so their waits can end on Ctrl+C.
  CatchInterrupts();

  // `json` says whether --json is allowed; minArgs and maxArgs bound the arguments after the
  // command.
  struct Entry {
    const char* name;
    int (*run)(const Options&, Io&);
    bool json;
    std::size_t minArgs, maxArgs;
  };
  constexpr Entry kCommands[] = {
      {"ports", RunPorts, false, 0, 0},   {"info", RunInfo, true, 0, 0},
      {"backup", RunBackup, false, 0, 1}, {"diff", RunDiff, true, 1, 1},
      {"restore", RunRestore, false, 1, 1}, {"flash", RunFlash, false, 1, 1},
      {"monitor", RunMonitor, true, 0, 0},
  };
  // Options are checked in order (--json, --watch, --exit-code) before the argument counts. For
  // example, "diff" with no file fails with "diff needs a file".
  for (const Entry& e : kCommands) {
    if (command != e.name) continue;
    if (options.json && !e.json) return Usage(("--json does not go with " + command).c_str());
    if (options.watch && command != "ports") {
      return Usage(("--watch does not go with " + command).c_str());
    }
    if (options.exitCode && command != "diff") {
      return Usage(("--exit-code does not go with " + command).c_str());
    }
    if (options.args.size() < e.minArgs) return Usage((command + " needs a file").c_str());
    if (options.args.size() > e.maxArgs) {
      return Usage(("too many arguments for " + command).c_str());
    }
    // The command's return value becomes the process exit status.
    return e.run(options, io);
  }
  // Reached when no entry's name matches the command word.
  return Usage(("unknown command " + command).c_str());
}
