#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "engine/rotating_file.h"

namespace engine {
namespace {

constexpr std::string_view kEllipsis = "…";

struct LogState {
  std::mutex mutex;
  bool toStderr = true;
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t fileBytes = 0;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

std::string_view Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warn] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "[info] ";
}

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most `bytes` bytes of `text`, never ending inside a UTF-8 sequence.
std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && ContinuationByte(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

// The byte length of the first `chars` characters of `text`.
std::size_t BytesOfChars(std::string_view text, std::size_t chars) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if (!ContinuationByte(text[at]) && seen++ == chars) break;
  }
  return at;
}

std::string CutMessage(std::string_view message, std::size_t prefixBytes) {
  const std::size_t room = Log::kMaxLineBytes - prefixBytes;
  if (message.size() <= room) return std::string(message);
  return std::string(FirstBytes(message, room - kEllipsis.size())).append(kEllipsis);
}

void OpenFile(LogState& state, std::ios::openmode mode) {
  state.file.clear();
  state.file.open(state.path, std::ios::out | std::ios::binary | mode);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(state.path, error);
  state.fileBytes = error ? 0 : size;
}

void Report(const LogState& state, const std::string& line) {
  if (state.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
}

// Under the state's lock, so nothing may log from here: failures go to stderr only.
void RotateIfFull(LogState& state, std::size_t adding) {
  if (!state.file.is_open() || !WouldOverflow(state.fileBytes, adding)) return;
  state.file.close();
  if (const std::error_code error = RotateFile(state.path))
    Report(state, "[error] Cannot move the log file " + state.path.string() +
                      " aside, so it starts again empty: " + error.message() + "\n");
  // A file that cannot move aside is cut instead: the log stays bounded either way.
  OpenFile(state, std::ios::trunc);
}

}  // namespace

std::string Shortened(std::string_view text, std::size_t chars) {
  const std::size_t bytes = BytesOfChars(text, chars);
  std::string shortened(text.substr(0, bytes));
  if (bytes < text.size()) shortened.append(kEllipsis);
  return shortened;
}

std::string Quoted(std::string_view value) { return "\"" + Shortened(value) + "\""; }

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const std::string_view prefix = Prefix(level);
  const std::string cut = CutMessage(message, prefix.size());
  for (LogCapture* capture : state.captures) capture->Record(cut);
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
  state.file.clear();
  state.path = file;
  if (file.empty()) return;
  OpenFile(state, std::ios::app);
  if (!state.file.is_open()) Report(state, "[error] Cannot open log file " + file.string() + "\n");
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

LogCapture::~LogCapture() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

void LogCapture::Record(std::string_view message) { lines_.emplace_back(message); }

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  return lines_;
}

bool LogCapture::Contains(std::string_view exactLine) const { return Count(exactLine) > 0; }

std::size_t LogCapture::Count(std::string_view exactLine) const {
  std::lock_guard lock(State().mutex);
  return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), exactLine));
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  lines_.clear();
}

}  // namespace engine
