/*
 * Each look reads which tutorial step is on screen and makes the tap that step asks for. Message
 * buttons are tried first, and the shop steps only when no such tap succeeded. Both helpers use
 * the tutorial instance without a null check, so they must be called after Update has made that
 * check.
 */
#include "game/devtools/tutorial_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/shop/shop.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_animation_panel.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/devtools/bot_finger.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

// The buy button of the first item the player can pay for.
engine::GameObject* AffordableBuyButton(const Shop& shop, double coins) {
  // The search stops at the first match in list order, which is enough for a step that asks for
  // just one purchase.
  for (const auto& item : shop.MinionItemsLst)
    if (item && !item->Locked && Shown(item->BuyBtnGO) && item->price <= coins) return item->BuyBtnGO.get();
  return nullptr;
}

}  // namespace

void TutorialPlayer::Update() {
  sinceLook_ += engine::Time::unscaledDeltaTime();
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  const TutorialManager* tutorial = TutorialManager::Instance();
  if (!tutorial || tutorial->IsFinished()) return;
  if (engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  if (!TapNext()) FollowShopSteps();
}

bool TutorialPlayer::TapNext() {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  if (Shown(tutorial.stepsGO[0])) return BotFinger::Tap(tutorial.stepsGO[0]->Find("Window/NextButton"), kPointerId);
  const auto* panel = tutorial.GetComponent<TutorialAnimationPanel>();
  return panel && Shown(panel->NextButton) && BotFinger::Tap(panel->NextButton.get(), kPointerId);
}

bool TutorialPlayer::FollowShopSteps() {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  Shop* shop = Shop::Instance();
  if (!shop) return false;
  // Step 5 is answered by opening the shop; step 6 buys, but only once the shop is really on
  // screen.
  if (Shown(tutorial.stepsGO[5])) return BotFinger::Tap(shopButton_.Get(), kPointerId);
  if (!Shown(tutorial.stepsGO[6]) || !Shown(shop->ShopHUD)) return false;
  const auto* game = GameManager::Instance();
  return game && BotFinger::Tap(AffordableBuyButton(*shop, game->TotalCoins), kPointerId);
}
