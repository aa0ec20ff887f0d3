/*
 * Four times a second by default, Update tries the bot's habits in a fixed order, and the first
 * tap that succeeds ends the look. Storm coins, the pinata and the freebie panels come first, and
 * they are tried even while a panel is open. Offers on the main screen come last and wait until
 * the UI manager reports every panel closed. Nothing is remembered between looks except the timer,
 * so each decision is read afresh from the scene.
 */
#include "game/devtools/events_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/freebies/free_coins_with_timer.h"
#include "game/boosters/freebies/sticky_finger_box_button.h"
#include "game/boosters/pinata/pinata.h"
#include "game/boosters/storm/falling_gem.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/video_budget.h"

namespace {
engine::GameObject* Shown(engine::GameObject* o) { return o && o->activeInHierarchy() ? o : nullptr; }
}  // namespace

void EventsPlayer::Update() {
  sinceLook_ += engine::Time::unscaledDeltaTime();
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  // A pointer that is down may belong to another bot or to a real player, so this look is given
  // up; the timer is already reset, and the next try comes a full interval later.
  if (!TutorialManager::Finished() || engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  if (CatchAStormCoin() || PlayPinata() || AnswerFreebiePanels()) return;
  const UIManager* ui = UIManager::Instance();
  if (ui && !ui->AllPanelsClosed()) return;
  TakeAnOffer();
}

bool EventsPlayer::TapShown(std::string_view path) {
  engine::GameObject* o = Shown(engine::ActiveScene().Find(path));
  return o && BotFinger::Tap(o, kPointerId);
}

bool EventsPlayer::CatchAStormCoin() {
  for (GemsRain::FallingGem* gem : engine::ActiveScene().FindObjectsOfType<GemsRain::FallingGem>())
    if (Shown(gem->gameObject()) && BotFinger::Tap(gem->gameObject(), kPointerId)) return true;
  return false;
}

bool EventsPlayer::PlayPinata() {
  const auto pinatas = engine::ActiveScene().FindObjectsOfType<Pinata::Pinata>();
  if (pinatas.empty() || !Shown(pinatas.front()->pinataParent.get())) return false;
  const Pinata::Pinata& pinata = *pinatas.front();
  // While the pinata can be tapped, the result of that tap is final for this look; the continue
  // button is not tried even if the tap fails.
  if (pinata.canTap) return TapShown("Canvas/Panels/PinataParent/Body/PinataImage");
  // The video tapper may double the reward first; otherwise the bot takes it as it is.
  return pinata.canCloseEffect && TapShown("Canvas/Panels/PinataParent/TapToContinueInvisibleBtn");
}

bool EventsPlayer::AnswerFreebiePanels() {
  // Claiming comes before closing, so the panel is closed only when the claim button takes no tap.
  if (Shown(engine::ActiveScene().Find("Canvas/Panels/FreeCoinsPanel")))
    return TapShown("Canvas/Panels/FreeCoinsPanel/Window/ClaimButton") ||
           TapShown("Canvas/Panels/FreeCoinsPanel/Window/CloseButton");
  return TapShown("Canvas/Panels/GoldenFingerStartPanel/Window/TryForFreeButton") ||
         TapShown("Canvas/Panels/GoldenFingerEndPanel/Window/OkButton");
}

bool EventsPlayer::TakeAnOffer() {
  // The flying item pays through a video, so it waits on the bot's budget.
  if (VideoBudget::AllowsVideo() && TapShown("Canvas/Hud/FlyingItemLayer/FlyingItemObject")) return true;
  for (StickyFinger::BoxButton* box : engine::ActiveScene().FindObjectsOfType<StickyFinger::BoxButton>())
    if (BotFinger::Tap(box->gameObject(), kPointerId)) return true;
  const auto free = engine::ActiveScene().FindObjectsOfType<Features::FreeCoinsWithTimer::FreeCoinsWithTimer>();
  return !free.empty() && free.front()->isAvailable && TapShown("Canvas/Hud/FreeCoinsButton");
}
