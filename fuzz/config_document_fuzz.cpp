// Feeds arbitrary bytes to the configuration reader as a document, then applies what it read to the
// real scene and places the player in a test. Seeds: fuzz/corpus/config_document/.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/config/ab_tests_manager.h"
#include "game/config/config.h"
#include "game/config/config_handler.h"
#include "game/config/simple_version.h"
#include "game/scene/game_session.h"
#include "game/scene/main_scene.h"

namespace {

GameSession& Session() {
  static std::unique_ptr<GameSession> session = [] {
    GameSession::Config config;
    config.options.headless = true;
    config.options.ads = platform::AdMode::Instant;
    config.memoryPrefs = true;
    config.seed = 1;
    return std::make_unique<GameSession>(config);
  }();
  return *session;
}

// Each input meets the regular scene of a player who never had a document or a draw.
void ForgetEarlierInputs(GameSession& session) {
  for (const char* key : {Configuration::ABTestsManager::kTestKey, Configuration::ABTestsManager::kCohortKey,
                          Configuration::SimpleVersion::kStoredKey})
    engine::Prefs::DeleteKey(key);
  if (session.scene().name() != kMainScene) {
    session.engine().LoadScene(kMainScene);
    session.Frame();
  }
  Configuration::Config::Instance()->config = Configuration::parseJSON();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderr(false);
  Session().Frame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameSession& session = Session();
  ForgetEarlierInputs(session);
  Configuration::Config& config = *Configuration::Config::Instance();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A refused document leaves every value where it was.
  if (!config.Processjson(text) && config.config.Paramethers != Configuration::parseJSON().Paramethers)
    __builtin_trap();
  engine::GameObject* object = session.scene().FindDeep("Config");
  object->GetComponent<Configuration::ConfigHandler>()->ApplyConfig(config.config);
  config.CheckIfABTestsTurnedOff();
  object->GetComponent<Configuration::ABTestsManager>()->TryJoinToTestGroup(config.config);
  session.Frame();
  return 0;
}
