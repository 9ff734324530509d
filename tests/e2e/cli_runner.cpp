/*
 * Runs the command-line binary at VELM_CLI_PATH as a child process and returns its stdout, stderr
 * and exit status. Cli connects the child's stdin to a pipe, or to a pseudo-terminal when a prompt
 * must be answered. It then polls both output pipes until they close or the timeout passes, and
 * can type input or send SIGINT when given cues appear. WaitFor polls a condition against a
 * deadline, and Lines splits captured text into lines.
 */
#include "e2e/cli_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

namespace velm::test {

RunOptions Opts(std::vector<std::string> env) {
  RunOptions o;
  o.env = std::move(env);
  return o;
}

CliRun Cli(const std::vector<std::string>& args, const RunOptions& o) {
  int in[2], out[2], err[2];
  // Any pipe or pty failure returns a default-constructed CliRun without spawning the child.
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  // A non-empty answerAfter gives the child a pseudo-terminal as stdin, so it runs as if
  // interactive and receives input only once that prompt text has appeared.
  const bool terminal = !o.answerAfter.empty();
  int master = -1, slave = -1;
  if (terminal && openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, terminal ? slave : in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // Nothing else of the test's: a simulated unit's own end of its line,
  // held by the child too, would keep the line up after it hangs up.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  std::vector<std::string> argv = {VELM_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  // A plain environment: Chinese unless the test says otherwise, no
  // VELM_PORTS, and data under a scratch home.
  std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
  env.insert(env.end(), o.env.begin(), o.env.end());
  // defaultLang is added only when the test's env sets neither LANG= nor LC_ALL=; rfind(prefix, 0)
  // works as a starts-with test.
  const bool namesLocale = std::any_of(o.env.begin(), o.env.end(), [](const std::string& e) {
    return e.rfind("LANG=", 0) == 0 || e.rfind("LC_ALL=", 0) == 0;
  });
  if (!namesLocale && !o.defaultLang.empty()) env.push_back(o.defaultLang);
  std::vector<char*> cenv;
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargv.data(), cenv.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (slave >= 0) close(slave);
  CliRun run;
  if (spawned != 0) {
    if (master >= 0) close(master);
    return run;
  }
  // Piped input is written whole before any reading, and stdin is then closed so the child sees
  // end of input.
  if (!terminal && !o.input.empty()) (void)!write(in[1], o.input.data(), o.input.size());
  close(in[1]);
  bool answered = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.timeoutMs);
  bool interrupted = false;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  while (open > 0 && std::chrono::steady_clock::now() < end) {
    // The 50 ms poll timeout lets the deadline and interruptWhen be rechecked even while the child
    // prints nothing.
    if (poll(fds, 2, 50) < 0) break;
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
      // A zero or failed read means that stream is finished; setting the fd to -1 makes poll skip
      // it.
      if (n <= 0) {
        close(fds[k].fd);
        fds[k].fd = -1;
        --open;
        continue;
      }
      (k == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
      if (k == 0 && o.onOutput) o.onOutput(run.out);
    }
    // The answer is sent once, after the cue appears anywhere in stdout so far, with beforeAnswer
    // run just before it.
    if (terminal && !answered && run.out.find(o.answerAfter) != std::string::npos) {
      if (o.beforeAnswer) o.beforeAnswer();
      (void)!write(master, o.input.data(), o.input.size());
      answered = true;
    }
    // SIGINT is sent at most once, on a cue in either stream or when interruptWhen returns true.
    if (!interrupted &&
        ((!o.interruptAfter.empty() && (run.out.find(o.interruptAfter) != std::string::npos ||
                                        run.err.find(o.interruptAfter) != std::string::npos)) ||
         (o.interruptWhen && o.interruptWhen()))) {
      kill(pid, SIGINT);
      interrupted = true;
    }
  }
  for (auto& f : fds) {
    if (f.fd >= 0) close(f.fd);
  }
  int status = 0;
  // A stream still open means the loop stopped early, through the timeout or a poll error, so the
  // child is killed before being reaped.
  if (open > 0) kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  if (master >= 0) close(master);
  // status keeps its default unless the child exited normally and both streams reached end of
  // file.
  if (WIFEXITED(status) && open == 0) run.status = WEXITSTATUS(status);
  return run;
}

// done is checked before the deadline, so a condition that is already true succeeds at once; after
// that it is rechecked every 5 ms until kWaitMs has passed.
bool WaitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// "a\nb\n" gives {"a", "b"} with no trailing empty entry, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace velm::test
