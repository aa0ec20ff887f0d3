/*
 * Writes each record as one line with a single append, opening and closing the file every time.
 * Both outcomes go through Failed or Succeeded, which share a table keyed by path, so a lasting
 * fault costs one log line rather than one per event. The table lives as long as the process.
 */
#include "platform/analytics/json_lines_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "engine/log.h"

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

}  // namespace

bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& record) {
  if (file.empty()) return false;
  // Text that is not UTF-8 is replaced rather than thrown over.
  const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    Failed(file, "Could not open " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  const ssize_t written = ::write(fd, line.data(), line.size());
  // Saved before close, which may set errno itself.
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
