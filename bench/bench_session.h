#pragma once
// The headless run every benchmark plays: the given store, a fixed seed, no log on stderr.
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/scene/game_session.h"
#include "platform/ads/ad_mode.h"

inline GameSession::Config BenchConfig(engine::PrefsStore& store, platform::AdMode ads = platform::AdMode::Instant) {
  engine::Log::SetStderr(false);
  GameSession::Config c;
  c.prefs = &store;
  c.seed = 1;
  c.options.headless = true;
  c.options.ads = ads;
  return c;
}
