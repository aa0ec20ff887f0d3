/*
 * Sends each message to the live captures, stderr and an optional file. The level functions all go
 * through Write, and one mutex guards the settings, the capture list and the lines inside every
 * capture.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool toStderr = true;
  std::ofstream file;
  std::vector<LogCapture*> captures;
};

// Built on first use, so logging works even from the constructors of other static objects.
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

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Captures get the message without level prefix or newline, even when stderr and file output are
  // off.
  for (LogCapture* capture : state.captures) capture->Record(message);
  std::string line;
  // The longest prefix, "[error] ", has 8 characters, and the newline makes 9.
  line.reserve(message.size() + 9);
  line.append(Prefix(level)).append(message).push_back('\n');
  if (state.toStderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (state.file.is_open()) {
    state.file.write(line.data(), static_cast<std::streamsize>(line.size()));
    state.file.flush();  // a crash must not lose the lines that explain it
  }
}

void Log::SetFile(const std::filesystem::path& file) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) state.file.close();
  // Clears error flags left by the previous file.
  state.file.clear();
  if (file.empty()) return;
  state.file.open(file, std::ios::out | std::ios::app | std::ios::binary);
  if (!state.file.is_open()) {
    std::string line = "[error] Cannot open log file " + file.string() + "\n";
    // Written directly because Log::Error would lock the mutex already held here.
    if (state.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
  }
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
  // Runs before lines_ is destroyed, so no other thread can record into a dying capture.
  std::erase(state.captures, this);
}

// Called by Write with the mutex held, so it must not lock again.
void LogCapture::Record(std::string_view message) { lines_.emplace_back(message); }

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  return lines_;
}

// Takes no lock itself, since Count does and the mutex is not recursive.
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
