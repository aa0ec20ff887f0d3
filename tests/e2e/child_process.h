#pragma once
// Programs the end-to-end tests start: spawned with an argument vector (never a shell), waited
// for with a time limit, and ended by their own process id when a test gives up on them.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

// The full path of a program on PATH, or empty.
inline std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  // Starts `argv` with extra environment entries ("NAME=value"); its output goes to `output`
  // (both streams) unless a pipe is asked for with `pipeFd`, which then receives stdout.
  bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::filesystem::path& output, int* pipeFd = nullptr, int childFd = STDOUT_FILENO) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    for (const std::string& extra : env) {
      const std::string name = extra.substr(0, extra.find('=') + 1);
      std::erase_if(envStrings, [&](const std::string& s) { return s.starts_with(name); });
      envStrings.push_back(extra);
    }
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    int fds[2] = {-1, -1};
    if (pipeFd) {
      if (pipe(fds) != 0) return false;
      // Above the descriptors the child rearranges, so no action closes the pipe by accident.
      for (int& fd : fds) {
        const int high = fcntl(fd, F_DUPFD_CLOEXEC, 10);
        close(fd);
        fd = high;
      }
      posix_spawn_file_actions_adddup2(&actions, fds[1], childFd);
      posix_spawn_file_actions_addclose(&actions, fds[0]);
    }
    // A process group of its own, so ending it ends nothing else.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    const int rc = posix_spawn(&pid_, argv[0].c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeFd) {
      close(fds[1]);
      *pipeFd = fds[0];
    }
    if (rc != 0) pid_ = -1;
    return rc == 0;
  }

  // The exit code, or nullopt when it is still running after `timeout`.
  std::optional<int> Wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return exitCode_;
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      int status = 0;
      const pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        pid_ = -1;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
      }
      if (std::chrono::steady_clock::now() >= until) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (!Wait(std::chrono::milliseconds(2000))) {
      kill(pid_, SIGKILL);
      Wait(std::chrono::milliseconds(2000));
    }
  }

  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

// Runs a short command to its end and returns its stdout (empty on failure or time-out).
inline std::string RunAndRead(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                              const std::filesystem::path& log, int* exitCode = nullptr) {
  ChildProcess p;
  int fd = -1;
  if (!p.Start(argv, env, log, &fd)) return {};
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fd);
  const auto rc = p.Wait(std::chrono::milliseconds(10000));
  if (exitCode) *exitCode = rc.value_or(-1);
  return out;
}

}  // namespace e2e
