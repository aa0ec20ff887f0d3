/*
 * Filters messages against one shared level before they reach the engine's log: at SOME_EVENTS
 * (2), Log drops an ALL_EVENTS (1) text and passes a FEW_EVENTS (3) one.
 */
#include "game/crosspromo/quarn_logs.h"

#include "engine/log.h"

void QuarnLogs::Log(std::string_view text, LogLevel level) {
  if (levelToDisplay != LogLevel::NONE && static_cast<int>(level) >= static_cast<int>(levelToDisplay))
    engine::Log::Info(text);
}

void QuarnLogs::LogWarning(std::string_view text) {
  if (levelToDisplay == LogLevel::SOME_EVENTS || levelToDisplay == LogLevel::FEW_EVENTS) engine::Log::Warning(text);
}

void QuarnLogs::LogError(std::string_view text) {
  if (levelToDisplay != LogLevel::NONE) engine::Log::Error(text);
}
