/*
 * Frees a stuck board by dragging the lowest weapon onto the sell slot. Update either carries on a
 * drag, answers the sell question, or looks for a stuck board at intervals and presses the pointer
 * down. StepDrag then moves that pointer once per frame and lifts it at the end, so each press is
 * matched by one release.
 */
#include "game/devtools/sell_player.h"

#include <set>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/sell/sell_slot.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/devtools/bot_finger.h"

namespace {

engine::EventSystem& Events() { return engine::Engine::Current().eventSystem(); }

// The cell must name this weapon as its item, which rules out one whose place on the grid is not
// settled. The raycast comes last, after the cheap tests.
bool Liftable(const Minion& m) {
  const Cell* cell = m.GetCell();
  return m.CanDrag && !m.IsDragging() && !m.DraggingByMagnet && cell && cell->Item() == m.gameObject() &&
         BotFinger::Reachable(m.gameObject());
}

}  // namespace

bool SellPlayer::BoardIsStuck() {
  const Map* map = Map::Instance();
  if (!map || map->IsFreeCellAvailable() || !TutorialManager::Finished()) return false;
  engine::Scene& scene = engine::ActiveScene();
  if (!scene.FindObjectsOfType<Crate>().empty()) return false;
  // A failed insert means a second weapon of that tier. Tiers 3, 5, 3 stop at the third weapon, as
  // the two 3s can merge. Weapons above the highest mergeable tier are left out, since a pair of
  // them is no way forward.
  std::set<int32_t> tiers;
  for (const Minion* m : scene.FindObjectsOfType<Minion>()) {
    if (!m->GetCell() || m->Index > MinionsManager::kHighestMergeableTier) continue;
    if (!tiers.insert(m->Index).second) return false;  // two of one tier: a merge is possible
  }
  return LowestWeapon() != nullptr;
}

Minion* SellPlayer::LowestWeapon() {
  Minion* lowest = nullptr;
  for (Minion* m : engine::ActiveScene().FindObjectsOfType<Minion>())
    if (Liftable(*m) && (!lowest || m->Index < lowest->Index)) lowest = m;
  return lowest;
}

void SellPlayer::Update() {
  // A drag must go before every other test: its own pressed pointer would fail the pointerCount
  // check below and it would never be dropped.
  if (dragging_) {
    StepDrag();
    return;
  }
  SellSlot* slot = SellSlot::Instance();
  if (!slot) return;
  // The bot sold its best weapon only when nothing else was left; it answers the question.
  if (slot->ConfirmPanel && slot->ConfirmPanel->activeInHierarchy()) {
    BotFinger::Tap(slot->ConfirmPanel->Find("Window/SellButton"), kPointerId);
    return;
  }
  sinceLook_ += engine::Time::unscaledDeltaTime();
  if (sinceLook_ < lookEverySeconds) return;
  sinceLook_ = 0;
  const UIManager* ui = UIManager::Instance();
  if (Events().pointerCount() > 0 || (ui && !ui->AllPanelsClosed()) || !BoardIsStuck()) return;
  Minion* lowest = LowestWeapon();
  // The slot must be reachable before the lift, or the weapon would be dropped on whatever covers
  // it.
  if (!lowest || !BotFinger::Reachable(slot->gameObject())) return;
  from_ = engine::CenterOf(lowest->gameObject());
  to_ = engine::CenterOf(slot->gameObject());
  Events().PointerDown(kPointerId, from_);
  dragging_ = true;
  step_ = 0;
}

void SellPlayer::StepDrag() {
  ++step_;
  // With six frames the pointer is a sixth of the way after the first step and halfway after the
  // third. The sixth step drops it.
  const engine::Vec2 at = engine::Vec2::Lerp(from_, to_, static_cast<float>(step_) / dragFrames);
  if (step_ < dragFrames) {
    Events().PointerMove(kPointerId, at);
    return;
  }
  // The last move goes to the exact target, so the release does not happen at the point of the
  // step before.
  Events().PointerMove(kPointerId, to_);
  Events().PointerUp(kPointerId, to_);
  dragging_ = false;
}
