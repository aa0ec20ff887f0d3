/*
 * Launches child processes and collects their exit states. Start keeps the pid and returns at
 * once, and later calls pick up those that have ended. Run instead reads the child's output
 * through a pipe and then waits for its exit, with one deadline for both phases. Both share one
 * spawn helper that cuts the child off from the game's standard input.
 */
#include "platform/process/posix_process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/log.h"

extern char** environ;

namespace platform {

namespace {

// The pointers borrow the strings of argv, which must outlive the result. The closing null marks
// the end of the list for the spawn call.
std::vector<char*> CArgs(const Argv& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  return args;
}

// Spawns with stdin from /dev/null and stdout to `outFd` (or /dev/null when -1).
std::optional<pid_t> Spawn(const Argv& argv, int outFd) {
  if (argv.empty()) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  std::vector<char*> args = CArgs(argv);
  // Searches PATH for the program. Failure comes back as the return value, not through errno.
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    engine::Log::Warning("Could not start " + argv[0]);
    return std::nullopt;
  }
  return pid;
}

}  // namespace

// Collects only children that have already ended; those still running are neither waited for nor
// killed.
PosixProcessRunner::~PosixProcessRunner() { ReapEnded(); }

void PosixProcessRunner::ReapEnded() {
  std::erase_if(started_, [](pid_t pid) {
    int status = 0;
    // WNOHANG gives 0 while the child runs, so only then does the pid stay. The pid of an ended
    // child, or -1 for one that can't be waited for, removes it.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

bool PosixProcessRunner::Start(const Argv& argv) {
  ReapEnded();
  std::optional<pid_t> pid = Spawn(argv, -1);
  if (!pid) return false;
  started_.push_back(*pid);
  return true;
}

std::optional<int> PosixProcessRunner::Run(const Argv& argv, std::string* output) {
  int pipeFds[2];
  // Close-on-exec keeps both pipe ends out of the new program; the copy made onto its standard
  // output does not inherit the flag.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  std::optional<pid_t> pid = Spawn(argv, pipeFds[1]);
  // While the parent holds a write end, the read below would never see the end of the output.
  close(pipeFds[1]);
  if (!pid) {
    close(pipeFds[0]);
    return std::nullopt;
  }
  std::string text;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kRunSeconds);
  pollfd p{pipeFds[0], POLLIN, 0};
  while (std::chrono::steady_clock::now() < until) {
    // Waiting in slices of 100 ms lets the loop check the deadline even when the child stays
    // silent.
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[512];
    const ssize_t n = read(pipeFds[0], buf, sizeof buf);
    if (n <= 0) break;
    // Output past the limit is still read but dropped, so the child can't block on a full pipe.
    // The last append may overshoot: 65535 bytes plus a full buffer of 512 gives 66047.
    if (text.size() < 65536) text.append(buf, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  // The end of output does not mean the child has exited, so its state is polled every 10 ms for
  // the time that is left.
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(*pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until) usleep(10000);
  if (done == 0) {
    kill(*pid, SIGKILL);
    // The killed child must still be waited for, or it would remain a zombie.
    waitpid(*pid, &status, 0);
    engine::Log::Warning(argv[0] + " did not finish in time");
    return std::nullopt;
  }
  if (output) *output = std::move(text);
  // A child ended by a signal has no exit code and reports -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PosixProcessRunner::Has(const std::string& program) const {
  const char* path = std::getenv("PATH");
  const std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // An empty entry means the current folder, so "/usr/bin::/bin" checks three places. The "<="
  // lets a trailing colon yield its empty entry as well.
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (access((std::filesystem::path(dir.empty() ? "." : dir) / program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace platform
