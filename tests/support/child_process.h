// Running a piece of a test in a child process, so that it can change what a
// process may do (its user, its limits) without keeping the change.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velm::test {

// What a child answers when it could not set itself up (drop root, set a
// limit); the test then skips with its reason.
inline constexpr int kChildSetupFailed = 2;

// Runs body in a child process and gives back its exit code (-1 when it did
// not exit normally).
template <typename Body>
int InChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child: root becomes the ordinary user "nobody", whom permission bits
// bind. False when that is not possible here. Any other user stays as it is.
inline bool DropRoot() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

}  // namespace velm::test
