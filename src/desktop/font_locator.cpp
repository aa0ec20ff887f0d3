/*
 * Tries three fixed font directories first and starts the child process fc-match only when none of
 * them holds the file. The child's answer comes back through a pipe, read to its end before the
 * child is waited for. That answer counts only if its file name is exactly the wanted one and the
 * file exists.
 */
#include "desktop/font_locator.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

extern char** environ;

namespace desktop {

namespace {

// Runs fc-match with an argument vector (no shell) and returns what it prints.
std::string FcMatch(const std::string& pattern) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string format = "%{file}";
  std::array<char*, 5> argv{const_cast<char*>("fc-match"), const_cast<char*>("-f"), format.data(),
                            const_cast<char*>(pattern.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must close before the read loop: while it is open, read
  // never reports end of file and the loop would hang.
  close(fds[1]);
  std::string out;
  if (rc == 0) {
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that failed or died from a signal yields the same empty string as one that never
    // started, so partial output is not taken for a path.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  close(fds[0]);
  return out;
}

}  // namespace

std::optional<std::string> FindDejaVuSans(bool bold) {
  const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu/"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::string(dir) + file, ec)) return std::string(dir) + file;
  }
  // fc-match always answers with some font; accept it only when it is the one asked for.
  const std::string found = FcMatch(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
  std::error_code ec;
  if (!found.empty() && std::filesystem::path(found).filename() == file && std::filesystem::is_regular_file(found, ec))
    return found;
  return std::nullopt;
}

}  // namespace desktop
