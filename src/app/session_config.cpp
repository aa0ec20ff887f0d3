/*
 * Maps the parsed options onto a session's configuration. An explicit ad mode wins; otherwise it
 * follows from headless, as does the real clock. The window configuration wraps the same result,
 * so both kinds of run share these rules.
 */
#include "app/session_config.h"

GameSession::Config SessionConfig(const AppOptions& options) {
  GameSession::Config config;
  config.options = options.game;
  config.options.headless = options.headless;
  // Bots and benchmarks do not sit through countdowns.
  config.options.ads = options.ads.value_or(options.headless ? platform::AdMode::Instant : platform::AdMode::Normal);
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.realClock = !options.headless;
  return config;
}

#ifdef IA_HAVE_DESKTOP
desktop::WindowConfig WindowConfigFor(const AppOptions& options) {
  return {SessionConfig(options), options.seconds, options.dumpUi};
}
#endif
