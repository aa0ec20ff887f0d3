/*
 * Carries tuning values from their text form to the game components through the receiver that each
 * key has in the tuning table. ApplyConfig walks the keys in the table's application order for
 * document values, and ApplyParametherFromABTest sends single test values through the same
 * receivers afterwards, so the test wins. ReceiverValue goes the other way and reads back what a
 * component holds.
 */
#include "game/config/config_handler.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/config/first_scene.h"
#include "game/config/simple_version.h"
#include "game/config/tuning_keys.h"
#include "game/monetisation/interstitials_manager.h"

namespace Configuration {
namespace {

// Steps whose applied values are listed in the read-out.
bool ListedInReadOut(int step) { return (step >= 2 && step <= 9) || step == 15; }

// Must equal the step number that the table gives the interstitial timer, or ApplyConfig would not
// reset that timer.
constexpr int kInterstitialTimerStep = 4;

}  // namespace

void ConfigHandler::ApplyConfig(const parseJSON& config) {
  // A simplified game chosen before opens whatever the document says.
  if (SimpleVersion::Stored()) {
    if (simpleVersion) simpleVersion->Enabled = true;
    SwitchToSimpleScene(true);
  }
  bool timerValueApplied = false;
  for (const TuningKey* key : InApplicationOrder()) {
    const Receiver& receiver = key->receiver;
    if (!receiver.apply) continue;
    // The built-in speed-boost switch is fixed, so every application removes that box.
    if (!config.SetByDocument(key->name) && key->name != kNeverReadKey) continue;
    const std::string text = config.GetValue(key->name);
    // The last field tells the receiver whether the value comes from a test: false here, true in
    // ApplyParametherFromABTest.
    receiver.apply(*this, {*key, text, false});
    if (receiver.step == kInterstitialTimerStep) timerValueApplied = true;
    if (ListedInReadOut(receiver.step)) AppendDebug("\n" + std::string(key->name) + ": " + text);
  }
  // Waits until the loop is over, so the timer restarts once, with all values in place, however
  // many keys share its step.
  if (timerValueApplied && interstitialsManager) interstitialsManager->ResetTimer();
}

void ConfigHandler::ApplyParametherFromABTest(std::string_view paramether, std::string_view val) {
  AppendDebug("\n\nABTests: " + std::string(paramether) + " " + std::string(val));
  const TuningKey* key = FindTuningKey(paramether);
  // The key must be known, have a receiver and allow tests; otherwise the value is dropped, though
  // the read-out above already shows it.
  if (!key || !key->receiver.apply || !key->receiver.fromTests) return;
  key->receiver.apply(*this, {*key, val, true});
}

std::string ConfigHandler::ReceiverValue(std::string_view paramether) const {
  const TuningKey* key = FindTuningKey(paramether);
  if (!key || !key->receiver.read) return {};
  return key->receiver.read(*this);
}

void ConfigHandler::SwitchToSimpleScene(bool logged) {
  // ApplyConfig comes here on each run once the simplified game is stored; without this check it
  // would load the active scene again each time.
  if (engine::SceneManager::ActiveSceneName() == kSimpleScene) return;
  if (logged) engine::Log::Info("load simple scene");
  engine::SceneManager::LoadScene(kSimpleScene);
}

void ConfigHandler::AppendDebug(std::string_view text) {
  if (debugText) debugText->text += std::string(text);
}

}  // namespace Configuration
