/*
 * A shopping trip runs as a series of looks. Update opens the shop when enough time has passed, a
 * cell is free and nothing else is in the way; from then on, each look hands the open shop to
 * Visit, which takes the gift, scrolls to an item, buys it or leaves. scrolls_ and giftTried_
 * belong to one visit and are reset when the shop button is tapped.
 */
#include "game/devtools/shop_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/grid/map.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/shop/shop.h"
#include "game/board/shop/watch_to_get_minion_from_shop.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/waiting_box.h"

namespace {
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
}  // namespace

void ShopPlayer::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  sinceVisit_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  Shop* shop = Shop::Instance();
  if (!shop || !TutorialManager::Finished()) return;
  if (engine::Engine::Current().eventSystem().pointerCount() > 0) return;

  // This message is dismissed before the shop is handled, and it takes up the look whether or not
  // the tap succeeds.
  if (auto* offer = WatchToGetMinionFromShop::Instance(); offer && Shown(offer->SuccessPanel)) {
    BotFinger::Tap(offer->SuccessPanel->Find("Window/OkButton"), kPointerId);
    return;
  }
  if (Shown(shop->ShopHUD)) {
    Visit(*shop);
    return;
  }
  const Map* map = Map::Instance();
  const UIManager* ui = UIManager::Instance();
  if (sinceVisit_ < shopEverySeconds || !map || !map->IsFreeCellAvailable() || (ui && !ui->AllPanelsClosed()) ||
      BoxWaitsOnBoard())
    return;
  // The timer and the visit's counters change only if the tap succeeds, so a missed button is
  // tried again at the next look.
  if (BotFinger::Tap(shopButton_.Get(), kPointerId)) {
    sinceVisit_ = 0;
    scrolls_ = 0;
    giftTried_ = false;
  }
}

void ShopPlayer::Visit(Shop& shop) {
  // One try a visit: a gift that finds no cell it can land on stays free, and the visit goes on.
  if (!giftTried_ && TakeGift(shop)) {
    giftTried_ = true;
    return;
  }
  const Map* map = Map::Instance();
  // A full board gives no item, which ends the visit just as a lack of coins does.
  MinionItem* item = map && map->IsFreeCellAvailable() ? BestAffordable(shop) : nullptr;
  if (!item || scrolls_ >= scrollsPerVisit) {
    Leave(shop);
    return;
  }
  // The tap doubles as the test for whether the item is in view: if it fails, the list is scrolled
  // and the item tried again later. One purchase ends the visit.
  if (BotFinger::Tap(item->BuyBtnGO.get(), kPointerId)) {
    Leave(shop);
    return;
  }
  ScrollTowards(shop, *item);
}

MinionItem* ShopPlayer::BestAffordable(const Shop& shop) {
  const GameManager* game = GameManager::Instance();
  if (!game) return nullptr;
  MinionItem* best = nullptr;
  // There is no early exit, so the last match in list order wins: with 500 coins and prices 100,
  // 400 and 900, the item at 400 is chosen. Items priced at zero or below are skipped.
  for (const auto& item : shop.MinionItemsLst)
    if (item && !item->Locked && item->price > 0 && item->price <= game->TotalCoins) best = item.get();
  return best;
}

void ShopPlayer::ScrollTowards(const Shop& shop, const MinionItem& item) {
  if (!shop.ScrollRect) return;
  engine::GameObject* viewport = shop.ScrollRect->gameObject();
  const engine::Vec2 at = engine::CenterOf(viewport);
  // A wheel turn down brings the lower items up into view.
  const float amount = engine::CenterOf(item.gameObject()).y < at.y ? -1.f : 1.f;
  engine::Engine::Current().eventSystem().Scroll(at, amount);
  // Counting the turns bounds a visit whose item never comes within reach: 30 turns at one per
  // half second is about 15 s.
  ++scrolls_;
}

bool ShopPlayer::TakeGift(const Shop& shop) {
  engine::GameObject* button = shop.ShopHUD->Find("Window/GiftEntry/GiftButton");
  engine::GameObject* free = button ? button->Find("Free") : nullptr;
  const Map* map = Map::Instance();
  return free && free->activeInHierarchy() && map && map->IsFreeCellAvailable() && BotFinger::Tap(button, kPointerId);
}

void ShopPlayer::Leave(Shop& shop) {
  if (engine::GameObject* window = shop.ShopHUD->Find("Window")) BotFinger::Tap(window->Find("BackButton"), kPointerId);
}
