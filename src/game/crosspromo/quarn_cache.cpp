/*
 * Keeps one kit configuration as JSON text under a single preference key, so each write replaces
 * the last. Loading parses that text again and can therefore fail even when the key exists.
 */
#include "game/crosspromo/quarn_cache.h"

#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/crosspromo/quarn_logs.h"

std::optional<Quarn::MyConfig> QuarnCache::LoadPreviousConfig() const {
  if (!engine::Prefs::HasKey(kKey)) return std::nullopt;
  const std::string text = ReadStoredText(kKey, "");
  // An empty entry counts as nothing stored and skips the error log.
  if (text.empty()) return std::nullopt;
  std::string problem;
  std::optional<Quarn::MyConfig> config = Quarn::ParseMyConfig(text, &problem);
  if (!config) QuarnLogs::LogError("The cached kit config is unreadable (" + problem + "); it is not used");
  return config;
}

void QuarnCache::WriteCurrentConfig(const Quarn::MyConfig& config) {
  engine::Prefs::SetString(kKey, Quarn::WriteMyConfig(config));
  engine::Prefs::Save();
}
