#pragma once
// Runs a body in a child process that cannot write what its user cannot: as root, the child becomes
// nobody, whom the permissions bind. Gives the body's exit code, or -1 when the child did not exit.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline int RunWithoutWriteAccess(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
