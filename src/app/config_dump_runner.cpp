#include "app/config_dump_runner.h"

#include <cstdio>

#include "app/session_config.h"
#include "game/config/config_dump.h"
#include "game/config/config_loader.h"
#include "game/scene/game_session.h"

namespace {
// A document applies on the first frame; one that switches to the simplified scene, a frame later.
constexpr int kMostFrames = 10;
}  // namespace

int RunConfigDump(const AppOptions& options) {
  AppOptions headless = options;
  headless.headless = true;
  GameSession session(SessionConfig(headless));
  for (int i = 0; i < kMostFrames && !Configuration::ConfigurationSettled(session.scene()); ++i) session.Frame();
  std::printf("%s\n", Configuration::EffectiveConfigJson(session.scene()).c_str());
  std::fflush(stdout);
  return 0;
}
