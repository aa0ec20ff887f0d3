// Engine log: levelled lines to stderr and the data-folder log file; tests capture
// the bare message text and assert on it. A line is at most kMaxLineBytes long, and the file is
// moved aside at its cap (engine/rotating_file.h), so a month of play cannot fill the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static constexpr std::string_view FileName = "idle-armory.log";  // in the data folder
  // A longer message is cut to fit, ending in "…".
  static constexpr std::size_t kMaxLineBytes = 2000;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Appends every later line to this file (created if missing); an empty path stops file output.
  static void SetFile(const std::filesystem::path& file);
  // On by default; tests switch it off to keep their output quiet.
  static void SetStderr(bool on);
};

// Outside text quoted in a line: `value` in double quotes, cut to kMaxQuotedChars characters
// ending in "…", so a refused 100 MB value writes a short line.
inline constexpr std::size_t kMaxQuotedChars = 200;
std::string Quoted(std::string_view value);
// The same cut without the quotes.
std::string Shortened(std::string_view text, std::size_t chars = kMaxQuotedChars);

// Records every line written while it is alive. Captures may nest; each sees every line.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view exactLine) const;
  std::size_t Count(std::string_view exactLine) const;
  void Clear();

 private:
  friend class Log;
  void Record(std::string_view message);

  std::vector<std::string> lines_;
};

}  // namespace engine
