/*
 * Visits the collection at intervals and raises rarities there, with one tap per look. The panel
 * stays open over several looks until RaiseARarity finds nothing to tap, and is then closed.
 */
#include "game/devtools/collection_player.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/devtools/bot_finger.h"
#include "game/devtools/waiting_box.h"
#include "game/progression/collection/item.h"
#include "game/progression/collection/items_collection.h"

void CollectionPlayer::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  sinceLook_ += dt;
  sinceVisit_ += dt;
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  if (!TutorialManager::Finished() || engine::Engine::Current().eventSystem().pointerCount() > 0) return;
  // A tap beside an upgrade button opens the weapon's details over the collection: close them first.
  if (engine::GameObject* details = details_.Shown()) {
    BotFinger::Tap(details->Find("Window/CloseButton"), kPointerId);
    return;
  }
  if (engine::GameObject* panel = panel_.Shown()) {
    if (!RaiseARarity()) BotFinger::Tap(panel->Find("Window/CloseButton"), kPointerId);
    return;
  }
  const UIManager* ui = UIManager::Instance();
  if (sinceVisit_ < visitEverySeconds || (ui && !ui->AllPanelsClosed())) return;
  // A box waiting on the board goes first. The visit timer restarts only when the tap lands, so a
  // covered button is retried at the next look.
  if (!BoxWaitsOnBoard() && BotFinger::Tap(button_.Shown(), kPointerId)) sinceVisit_ = 0;
}

bool CollectionPlayer::RaiseARarity() {
  const auto* collection = MinionsCollection::ItemsCollection::Instance();
  const int32_t category = collection ? collection->ShownCategory() : -1;
  // A negative category means none is shown; returning false makes Update close the panel.
  if (category < 0) return false;
  // A tile whose button can't be reached is passed over for the next upgradable one.
  for (const auto& tile : collection->items[static_cast<size_t>(category)])
    if (tile && tile->CanUpgrade() && BotFinger::Tap(tile->UpgradeButton->gameObject(), kPointerId)) return true;
  return false;
}
