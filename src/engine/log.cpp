/*
 * Filters, formats and delivers log lines to stderr, a size-limited file and the live captures.
 * The public calls end in the Write that takes a category, which checks the level, cuts the
 * message, then serves captures, stderr and file in that order. Levels, file, byte count and
 * capture list sit in one LogState behind one mutex that is not recursive, so helpers that run
 * under the lock must neither log nor lock again.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/log_category.h"
#include "engine/rotating_file.h"

namespace engine {
namespace {

constexpr std::string_view kEllipsis = "…";

// `captures` holds plain pointers; each LogCapture adds itself when built and removes itself when
// destroyed. `fileBytes` follows the size of the open file, so no write has to ask the file
// system.
struct LogState {
  std::mutex mutex;
  bool toStderr = true;
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t fileBytes = 0;
  std::vector<LogCapture*> captures;
  LogLevel least = Log::kDefaultLevel;
  std::map<std::string, LogLevel, std::less<>> leastOf;  // categories set apart from `least`
};

LogState& State() {
  static LogState state;
  return state;
}

constexpr LogLevel kLevels[] = {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error};

// "[warn] [save] "
std::string Prefix(LogLevel level, std::string_view category) {
  std::string prefix;
  prefix.append("[").append(LogLevelName(level)).append("] [").append(category).append("] ");
  return prefix;
}

// The caller holds the lock. With `least` at Info and "save" set to Debug, a debug line of "save"
// passes while one of "ui" is dropped.
bool ShowsLocked(const LogState& state, LogLevel level, std::string_view category) {
  const auto it = state.leastOf.find(category);
  return level >= (it == state.leastOf.end() ? state.least : it->second);
}

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9) the second byte matches and the
// first does not.
bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most `bytes` bytes of `text`, never ending inside a UTF-8 sequence.
std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
  // text[bytes] is the first byte left out; if it continues a character, the cut moves back to
  // that character's start. One byte of "é" therefore gives an empty view.
  if (text.size() <= bytes) return text;
  while (bytes > 0 && ContinuationByte(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

// The byte length of the first `chars` characters of `text`.
std::size_t BytesOfChars(std::string_view text, std::size_t chars) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    // Counts the bytes that start a character and stops at the first one past the limit. Two
    // characters of "aéb" end at byte 3, where "b" starts.
    if (!ContinuationByte(text[at]) && seen++ == chars) break;
  }
  return at;
}

std::string CutMessage(std::string_view message, std::size_t prefixBytes) {
  // The prefix counts against the limit: "[warn] [save] " takes 14 of 2000 bytes and leaves 1986.
  // A longer message keeps at most 1983 bytes, as the ellipsis takes three.
  const std::size_t room = Log::kMaxLineBytes - prefixBytes;
  if (message.size() <= room) return std::string(message);
  return std::string(FirstBytes(message, room - kEllipsis.size())).append(kEllipsis);
}

void OpenFile(LogState& state, std::ios::openmode mode) {
  state.file.clear();
  state.file.open(state.path, std::ios::out | std::ios::binary | mode);
  std::error_code error;
  // An appended file may already hold lines, so the count starts from its real size; if that
  // cannot be read, it starts from 0.
  const std::uintmax_t size = std::filesystem::file_size(state.path, error);
  state.fileBytes = error ? 0 : size;
}

void Report(const LogState& state, const std::string& line) {
  if (state.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
}

// Under the state's lock, so nothing may log from here: failures go to stderr only.
void RotateIfFull(LogState& state, std::size_t adding) {
  // Tested with the size of the coming line, so rotation happens before the write that would pass
  // the cap.
  if (!state.file.is_open() || !WouldOverflow(state.fileBytes, adding)) return;
  state.file.close();
  if (const std::error_code error = RotateFile(state.path))
    Report(state, "[error] [engine] Cannot move the log file " + state.path.string() +
                      " aside, so it starts again empty: " + error.message() + "\n");
  // A file that cannot move aside is cut instead: the log stays bounded either way.
  OpenFile(state, std::ios::trunc);
}

}  // namespace

std::string Shortened(std::string_view text, std::size_t chars) {
  const std::size_t bytes = BytesOfChars(text, chars);
  std::string shortened(text.substr(0, bytes));
  // The ellipsis comes on top of `chars` and only when something was cut; a text of exactly
  // `chars` characters stays unchanged.
  if (bytes < text.size()) shortened.append(kEllipsis);
  return shortened;
}

std::string Quoted(std::string_view value) { return "\"" + Shortened(value) + "\""; }

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warn";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "info";
}

// Matches the exact names of LogLevelName, so "warn" is accepted while "warning" and "WARN" give
// nullopt.
std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  for (const LogLevel level : kLevels)
    if (LogLevelName(level) == name) return level;
  return std::nullopt;
}

// `where` must be handed on: left to its default, it would name this file, and the line would land
// in the engine's category.
void Log::Debug(std::string_view message, Where where) { Write(LogLevel::Debug, message, where); }
void Log::Info(std::string_view message, Where where) { Write(LogLevel::Info, message, where); }
void Log::Warning(std::string_view message, Where where) { Write(LogLevel::Warning, message, where); }
void Log::Error(std::string_view message, Where where) { Write(LogLevel::Error, message, where); }

void Log::Write(LogLevel level, std::string_view message, Where where) {
  Write(level, LogCategory{LogCategoryOf(where)}, message);
}

void Log::Debug(LogCategory category, std::string_view message) { Write(LogLevel::Debug, category, message); }
void Log::Info(LogCategory category, std::string_view message) { Write(LogLevel::Info, category, message); }
void Log::Warning(LogCategory category, std::string_view message) { Write(LogLevel::Warning, category, message); }
void Log::Error(LogCategory category, std::string_view message) { Write(LogLevel::Error, category, message); }

void Log::Write(LogLevel level, LogCategory category, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Comes before any formatting, so a dropped line costs a lookup but no string building.
  if (!ShowsLocked(state, level, category.name)) return;
  const std::string prefix = Prefix(level, category.name);
  const std::string cut = CutMessage(message, prefix.size());
  // Captures get the message after the cut but without prefix or newline, even when stderr and the
  // file are off.
  for (LogCapture* capture : state.captures) capture->Record({level, std::string(category.name), cut});
  std::string line;
  line.reserve(prefix.size() + cut.size() + 1);
  line.append(prefix).append(cut).push_back('\n');
  Report(state, line);
  RotateIfFull(state, line.size());
  if (state.file.is_open()) {
    state.file.write(line.data(), static_cast<std::streamsize>(line.size()));
    state.file.flush();  // a crash must not lose the lines that explain it
    state.fileBytes += line.size();
  }
}

void Log::SetFile(const std::filesystem::path& file) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) state.file.close();
  // Error bits left by the previous file must not carry over to the next one.
  state.file.clear();
  state.path = file;
  if (file.empty()) return;
  OpenFile(state, std::ios::app);
  if (!state.file.is_open()) Report(state, "[error] [engine] Cannot open log file " + file.string() + "\n");
}

// The name is not checked against the table, so a category that comes from a folder name can be
// set too. Order matters: setting all categories after a single one wipes the single setting.
void Log::SetLevel(std::string_view category, LogLevel least) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (category == kAllLogCategories) {
    state.least = least;
    state.leastOf.clear();
    return;
  }
  state.leastOf.insert_or_assign(std::string(category), least);
}

void Log::ResetLevels() { SetLevel(kAllLogCategories, kDefaultLevel); }

// Takes the lock itself, so code that already holds it must use ShowsLocked.
bool Log::Shows(LogLevel level, std::string_view category) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return ShowsLocked(state, level, category);
}

void Log::SetStderr(bool on) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = on;
}

LogCapture::LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

// Waits for a Write in progress, so no line can be recorded into a capture that is being
// destroyed.
LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

// Log::Write calls this with the lock held; locking here would deadlock.
void LogCapture::Record(LogEntry entry) { entries_.push_back(std::move(entry)); }

// Returns copies made under the lock, so the caller can walk them while other threads keep
// logging.
std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const LogEntry& entry : entries_) lines.push_back(entry.message);
  return lines;
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(State().mutex);
  return entries_;
}

// Takes no lock, because Count does.
bool LogCapture::Contains(std::string_view exactLine) const { return Count(exactLine) > 0; }

std::size_t LogCapture::Count(std::string_view exactLine) const {
  std::lock_guard lock(State().mutex);
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.message == exactLine; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  entries_.clear();
}

}  // namespace engine
