// Engine log: levelled lines to stderr and the data-folder log file, each naming its category (the
// subsystem of the writing file, engine/log_category.h); tests capture the bare message text and
// assert on it. A line is at most kMaxLineBytes long, and the file is
// moved aside at its cap (engine/rotating_file.h), so a month of play cannot fill the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug is detail below what a run shows unless asked for.
enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warn" or "error".
std::string_view LogLevelName(LogLevel level);
std::optional<LogLevel> ParseLogLevel(std::string_view name);

// A category named at the call, for a line whose folder says the wrong thing.
struct LogCategory {
  std::string_view name;
};

class Log {
 public:
  // The file a line is written from. __builtin_FILE() as a default argument names the caller's file
  // in both compilers the tree builds with; std::source_location needs a builtin clang 14 lacks.
  using Where = const char*;

  static constexpr std::string_view FileName = "idle-armory.log";  // in the data folder
  // A longer message is cut to fit, ending in "…".
  static constexpr std::size_t kMaxLineBytes = 2000;
  // What every category shows until told otherwise.
  static constexpr LogLevel kDefaultLevel = LogLevel::Info;

  static void Debug(std::string_view message, Where where = __builtin_FILE());
  static void Info(std::string_view message, Where where = __builtin_FILE());
  static void Warning(std::string_view message, Where where = __builtin_FILE());
  static void Error(std::string_view message, Where where = __builtin_FILE());
  static void Write(LogLevel level, std::string_view message, Where where = __builtin_FILE());

  static void Debug(LogCategory category, std::string_view message);
  static void Info(LogCategory category, std::string_view message);
  static void Warning(LogCategory category, std::string_view message);
  static void Error(LogCategory category, std::string_view message);
  static void Write(LogLevel level, LogCategory category, std::string_view message);

  // Lines of `category` below `least` are dropped; kAllLogCategories sets every category, forgetting
  // the ones set before.
  static void SetLevel(std::string_view category, LogLevel least);
  // Every category back to kDefaultLevel.
  static void ResetLevels();
  static bool Shows(LogLevel level, std::string_view category);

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

struct LogEntry {
  LogLevel level;
  std::string category;
  std::string message;

  bool operator==(const LogEntry&) const = default;
};

// Records every line written while it is alive. Captures may nest; each sees every line. A line its
// category's level drops is not written, so no capture sees it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The bare message texts.
  std::vector<std::string> Lines() const;
  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view exactLine) const;
  std::size_t Count(std::string_view exactLine) const;
  void Clear();

 private:
  friend class Log;
  void Record(LogEntry entry);

  std::vector<LogEntry> entries_;
};

}  // namespace engine
