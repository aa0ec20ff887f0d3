#include "game/crosspromo/quarn_logs.h"

#include "engine/log.h"
#include "game/crosspromo/quarn_log_mask.h"

void QuarnLogs::Log(std::string_view text, LogLevel level) {
  if (levelToDisplay == LogLevel::NONE) return;
  // Below the kit's own level a line is detail, shown only when the promo category asks for debug.
  if (static_cast<int>(level) >= static_cast<int>(levelToDisplay))
    engine::Log::Info(QuarnLogMask::Apply(text));
  else
    engine::Log::Debug(QuarnLogMask::Apply(text));
}

void QuarnLogs::LogWarning(std::string_view text) {
  if (levelToDisplay == LogLevel::SOME_EVENTS || levelToDisplay == LogLevel::FEW_EVENTS)
    engine::Log::Warning(QuarnLogMask::Apply(text));
}

void QuarnLogs::LogError(std::string_view text) {
  if (levelToDisplay != LogLevel::NONE) engine::Log::Error(QuarnLogMask::Apply(text));
}
