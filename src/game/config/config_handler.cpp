#include "game/config/config_handler.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/config/config_receivers.h"
#include "game/config/first_scene.h"
#include "game/config/simple_version.h"
#include "game/config/tuning_keys.h"
#include "game/monetisation/interstitials_manager.h"

namespace Configuration {
namespace {

// Steps whose applied values are listed in the read-out.
bool ListedInReadOut(int step) { return (step >= 2 && step <= 9) || step == 15; }

constexpr int kInterstitialTimerStep = 4;

}  // namespace

void ConfigHandler::ApplyConfig(const parseJSON& config) {
  ApplySimpleVersion(config);
  bool timerValueApplied = false;
  for (const Receiver& receiver : Receivers()) {
    if (!receiver.apply) continue;
    // The built-in speed-boost switch is fixed, so every application removes that box.
    if (!config.SetByDocument(receiver.key) && receiver.key != kNeverReadKey) continue;
    const std::string text = config.GetValue(receiver.key);
    receiver.apply(*this, {receiver.key, text, false});
    if (receiver.step == kInterstitialTimerStep) timerValueApplied = true;
    if (ListedInReadOut(receiver.step)) AppendDebug("\n" + std::string(receiver.key) + ": " + text);
  }
  if (timerValueApplied && interstitialsManager) interstitialsManager->ResetTimer();
}

void ConfigHandler::ApplyParametherFromABTest(std::string_view paramether, std::string_view val) {
  AppendDebug("\n\nABTests: " + std::string(paramether) + " " + std::string(val));
  if (paramether == "simple_version_enabled") {
    if (ReadBoolean(val)) {
      engine::Prefs::SetInt(SimpleVersion::kStoredKey, 1);
      SwitchToSimpleScene(false);
    }
    return;
  }
  const Receiver* receiver = FindReceiver(paramether);
  if (!receiver || !receiver->apply || !receiver->fromTests) return;
  receiver->apply(*this, {paramether, val, true});
}

std::string ConfigHandler::ReceiverValue(std::string_view paramether) const {
  if (paramether == "simple_version_enabled") return simpleVersion ? (simpleVersion->Enabled ? "true" : "false") : "";
  const Receiver* receiver = FindReceiver(paramether);
  if (!receiver || !receiver->read) return {};
  return receiver->read(*this);
}

void ConfigHandler::ApplySimpleVersion(const parseJSON& config) {
  if (SimpleVersion::Stored()) {
    if (simpleVersion) simpleVersion->Enabled = true;
    SwitchToSimpleScene(true);
    return;
  }
  constexpr std::string_view kKey = "simple_version_enabled";
  if (config.SetByDocument(kKey) && ReadBoolean(config.GetValue(kKey))) {
    engine::Prefs::SetInt(SimpleVersion::kStoredKey, 1);
    SwitchToSimpleScene(false);
  }
}

void ConfigHandler::SwitchToSimpleScene(bool logged) {
  if (engine::SceneManager::ActiveSceneName() == kSimpleScene) return;
  if (logged) engine::Log::Info("load simple scene");
  engine::SceneManager::LoadScene(kSimpleScene);
}

void ConfigHandler::AppendDebug(std::string_view text) {
  if (debugText) debugText->text += std::string(text);
}

}  // namespace Configuration
