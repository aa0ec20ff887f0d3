#include "platform/analytics/json_lines_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log.h"

namespace platform {

bool AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& record) {
  if (file.empty()) return false;
  // Text that is not UTF-8 is replaced rather than thrown over.
  const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::Error("Could not open " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  const ssize_t written = ::write(fd, line.data(), line.size());
  const int writeError = errno;
  ::close(fd);
  if (written != static_cast<ssize_t>(line.size())) {
    engine::Log::Error("Could not append to " + file.string() + ": " + std::strerror(writeError));
    return false;
  }
  return true;
}

}  // namespace platform
