// The commands of velm-cli. Each takes the parsed options and the streams,
// says what it did on `out` and what went wrong on `err`, and returns the
// exit status.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace velm::cli {

// Exit statuses (the manual page lists them).
enum Exit : int {
  kExitOk = 0,
  kExitFailed = 1,        // anything else: a file that cannot be written, ...
  kExitDiffers = 1,       // diff --exit-code: sending the file would change settings
  kExitUsage = 2,         // unknown command or option, missing argument
  kExitNoPort = 3,        // no port, several without -p, no such device
  kExitPermission = 4,    // the port may not be opened
  kExitBusy = 5,          // another program holds the port
  kExitNoAnswer = 6,      // the unit does not answer, or the link went away
  kExitRefusedFile = 7,   // a settings or firmware file that cannot be used
  kExitUpgradeFailed = 8, // the loader refused a block, cancelled or went quiet
  kExitNotTaken = 9,      // restore: the unit does not hold what was sent
  kExitDeclined = 10,     // not confirmed: nothing sent or written
  kExitInterrupted = 130, // Ctrl+C
};

struct Options {
  std::string port;               // -p; empty: the only adapter plugged in
  bool json = false;              // --json
  bool yes = false;               // --yes
  bool force = false;             // --force: backup over an existing file
  bool exitCode = false;          // --exit-code (diff)
  bool watch = false;             // --watch (ports): arrivals and departures
  std::vector<std::string> args;  // after the command
};

struct Io {
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  std::FILE* in = stdin;
  bool outIsTerminal = false;
  bool inIsTerminal = false;
};

// Where backups go when no file is named: the window's folder,
// $XDG_DATA_HOME (or ~/.local/share) /VELM/VELM4.0/backups.
std::string DefaultBackupFolder();

int RunPorts(const Options& options, Io& io);
int RunInfo(const Options& options, Io& io);
int RunBackup(const Options& options, Io& io);
int RunDiff(const Options& options, Io& io);
int RunRestore(const Options& options, Io& io);
int RunFlash(const Options& options, Io& io);
int RunMonitor(const Options& options, Io& io);

}  // namespace velm::cli
