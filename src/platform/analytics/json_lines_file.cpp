#include "platform/analytics/json_lines_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/rotating_file.h"

namespace platform {
namespace {

// The failures in a row of one file: a full disk or a read-only folder fails every event alike.
struct FailureRun {
  std::string message;
  long count = 0;
};

std::map<std::string, FailureRun>& FailureRuns() {
  static std::map<std::string, FailureRun> runs;
  return runs;
}

void Failed(const std::filesystem::path& file, std::string message) {
  FailureRun& run = FailureRuns()[file.string()];
  // A different message ends the old run and restarts the count: three open failures followed by
  // two append failures are later reported as 2.
  if (run.count == 0 || run.message != message) {
    engine::Log::Error(message);
    run = {std::move(message), 0};
  }
  ++run.count;
}

void Succeeded(const std::filesystem::path& file) {
  const auto it = FailureRuns().find(file.string());
  // No entry means no failure since the last success, so the usual write logs nothing.
  if (it == FailureRuns().end()) return;
  engine::Log::Info(file.string() + " is written again after " + std::to_string(it->second.count) +
                    (it->second.count == 1 ? " failed write" : " failed writes"));
  FailureRuns().erase(it);
}

int OpenForAppend(const std::filesystem::path& file, int extraFlags = 0) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | extraFlags, 0644);
}

// A file the line would take over the cap is moved aside first; the open descriptor follows.
int RotateIfFull(const std::filesystem::path& file, int fd, std::size_t adding) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !engine::WouldOverflow(static_cast<std::uintmax_t>(info.st_size), adding)) return fd;
  ::close(fd);
  const std::error_code error = engine::RotateFile(file);
  if (!error) return OpenForAppend(file);
  // A file that cannot move aside is cut instead: it stays bounded either way.
  engine::Log::Error("Could not move " + file.string() + " aside, so it starts again empty: " + error.message());
  return OpenForAppend(file, O_TRUNC);
}

}  // namespace

bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& record) {
  if (file.empty()) return false;
  // Text that is not UTF-8 is replaced rather than thrown over.
  const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  int fd = OpenForAppend(file);
  if (fd >= 0) fd = RotateIfFull(file, fd, line.size());
  if (fd < 0) {
    Failed(file, "Could not open " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  const ssize_t written = ::write(fd, line.data(), line.size());
  const int writeError = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(line.size())) {
    Failed(file, "Could not append to " + file.string() + ": " + std::strerror(writeError));
    return false;
  }
  Succeeded(file);
  return true;
}

}  // namespace platform
