#pragma once
// The kit's diagnostics, filtered by one level, with device keys and click ids hidden, written to
// the engine's log under its "promo" category; a line below the kit's level goes there as debug.
#include <string_view>

class QuarnLogs {
 public:
  enum class LogLevel { NONE = 0, ALL_EVENTS = 1, SOME_EVENTS = 2, FEW_EVENTS = 3 };

  static inline LogLevel levelToDisplay = LogLevel::SOME_EVENTS;

  static void SetLevel(LogLevel level) { levelToDisplay = level; }
  static void Log(std::string_view text, LogLevel level);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
};
