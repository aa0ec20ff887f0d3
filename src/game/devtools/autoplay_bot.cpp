/*
 * Plays the board by making one decision per think interval: wait for an open panel, else start a
 * merge, else open a crate. A merge spans several frames: TryMerge presses the pointer and stores
 * the two end points, then Update does nothing but StepDrag until the release.
 */
#include "game/devtools/autoplay_bot.h"

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/devtools/scene_lookup.h"

namespace {

engine::EventSystem& Events() { return engine::Engine::Current().eventSystem(); }

// A weapon that stands alone on its cell, can be lifted and merged, and is under the finger at its centre.
bool Mergeable(const Minion& m, int tierCount) {
  const Cell* cell = m.GetCell();
  const auto* image = m.GetComponent<engine::Image>();
  // The cell must still name this weapon as its item, and the raycast rejects one that something
  // covers. With a tierCount of 10, Index 9 is refused because no tier follows it.
  return m.CanDrag && !m.IsDragging() && !m.DraggingByMagnet && cell && cell->Item() == m.gameObject() && image &&
         image->enabled() && m.Index <= MinionsManager::kHighestMergeableTier && m.Index + 1 < tierCount &&
         Events().Raycast(engine::CenterOf(m.gameObject())) == m.gameObject();
}

}  // namespace

void AutoplayBot::Update() {
  if (dragging_) {
    StepDrag();
    return;
  }
  wait_ -= engine::Time::unscaledDeltaTime();
  if (wait_ > 0) return;
  // Restarted before the checks, so a blocked attempt also waits a full interval.
  wait_ = thinkInterval;
  if (Events().pointerCount() > 0) return;  // someone else is touching the screen
  if (WaitOnPanels()) return;
  if (!TryMerge()) TryOpenCrate();
}

// Returns true for whatever panel is open, which holds back board moves, but taps only the
// discovery disc.
bool AutoplayBot::WaitOnPanels() {
  const UIManager* ui = UIManager::Instance();
  if (!ui || ui->AllPanelsClosed()) return false;
  const MinionsManager* mm = MinionsManager::Instance();
  if (mm && mm->canTapToContinue && mm->NewMinionDiscGO && mm->NewMinionDiscGO->activeInHierarchy())
    Events().Tap(engine::CenterOf(mm->NewMinionDiscGO.get()), kPointerId);
  return true;
}

bool AutoplayBot::TryMerge() {
  const MinionsManager* mm = MinionsManager::Instance();
  if (!mm) return false;
  std::map<int, std::vector<Minion*>> byTier;
  for (Minion* m : OnBoard<Minion>())
    if (Mergeable(*m, mm->TierCount())) byTier[m->Index].push_back(m);
  // The map is sorted by Index, so the lowest tier with a pair goes first.
  for (auto& [tier, weapons] : byTier) {
    if (weapons.size() < 2) continue;
    // Points are stored rather than weapons, so the drag doesn't depend on either object surviving
    // it.
    from_ = engine::CenterOf(weapons[0]->gameObject());
    to_ = engine::CenterOf(weapons[1]->gameObject());
    Events().PointerDown(kPointerId, from_);
    dragging_ = true;
    step_ = 0;
    return true;
  }
  return false;
}

bool AutoplayBot::TryOpenCrate() {
  for (Crate* crate : OnBoard<Crate>()) {
    engine::GameObject* parent = crate->gameObject()->parent();
    const Cell* cell = parent ? parent->GetComponent<Cell>() : nullptr;
    const engine::Vec2 at = engine::CenterOf(crate->gameObject());
    if (!cell || cell->Item() != crate->gameObject() || Events().Raycast(at) != crate->gameObject()) continue;
    Events().Tap(at, kPointerId);
    return true;
  }
  return false;
}

void AutoplayBot::StepDrag() {
  ++step_;
  // With 6 drag frames, step 3 lies halfway; step 6 moves to the exact target and releases there.
  const engine::Vec2 at = engine::Vec2::Lerp(from_, to_, static_cast<float>(step_) / dragFrames);
  if (step_ < dragFrames) {
    Events().PointerMove(kPointerId, at);
    return;
  }
  Events().PointerMove(kPointerId, to_);
  Events().PointerUp(kPointerId, to_);
  dragging_ = false;
  wait_ = thinkInterval;
}
