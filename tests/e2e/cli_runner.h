// Running velm-cli from the end-to-end tests: its standard streams on pipes
// (or standard input on a terminal), in a plain environment, with Ctrl+C
// sent on cue, and its output and exit status collected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/pty_pair.h"

namespace velm::test {

struct CliRun {
  int status = -1;  // exit status; -1 when it did not end by itself
  std::string out, err;
};

struct RunOptions {
  std::vector<std::string> env;  // NAME=value, added to a plain environment
  // The locale when `env` names none; empty: none at all.
  std::string defaultLang = "LANG=C";
  std::string input;  // standard input (a pipe)
  // Sends SIGINT once standard output or error holds this text (empty:
  // never), or once `interruptWhen` holds.
  std::string interruptAfter;
  std::function<bool()> interruptWhen;
  // When set, standard input is a terminal instead, and `input` is typed at
  // it once standard output holds this text, right after `beforeAnswer`.
  std::string answerAfter;
  std::function<void()> beforeAnswer;
  // Called with standard output each time more of it came.
  std::function<void(const std::string&)> onOutput;
  int timeoutMs = kWaitMs;
};

// Options with nothing but `env`.
RunOptions Opts(std::vector<std::string> env);

// Runs velm-cli with `args`: Chinese unless the environment says otherwise
// (LANG=C), no VELM_PORTS, nothing but PATH and `o.env` besides.
CliRun Cli(const std::vector<std::string>& args, const RunOptions& o = {});

// Looks at `done` until it holds or kWaitMs has passed; whether it holds.
bool WaitFor(const std::function<bool()>& done);

// `text` cut into lines, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace velm::test
