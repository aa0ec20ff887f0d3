/*
 * Shows a finger after a spell without touch and decides where it points. Update runs the idle
 * count and, once it passes kIdleSeconds, has PointAtWhatToDo move the finger along a pair of
 * mergeable weapons or else to the shop button. The result switches the finger on or off each
 * frame, so the hint goes when its target does.
 */
#include "game/board/tutorial/finger_helper.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/tutorial/tutorial_manager.h"

void FingerHelper::Update() {
  // Any touch is the player acting: the idle count starts again.
  if (engine::Engine::HasCurrent() && engine::Engine::Current().eventSystem().pointerCount() > 0) ResetFingerTimer();
  // The count keeps its value here, so it goes on from there once hints are allowed again.
  if (!HintAllowed()) {
    if (FingerGO) FingerGO->SetActive(false);
    return;
  }
  fingerTimer += engine::Time::deltaTime();
  if (fingerTimer > kIdleSeconds && FingerGO) FingerGO->SetActive(PointAtWhatToDo());
}

namespace {

// The fingertip sits at the image's top-left quarter; this puts it on the weapon, clear of its badge.
constexpr engine::Vec2 kTipOffset{38, -42};

// The link must hold both ways: a weapon whose cell has another item, or none, is passed over.
bool CanBeMerged(const Minion& m) {
  const Cell* cell = m.GetCell();
  return m.CanDrag && !m.DraggingByMagnet && cell && cell->Item() == m.gameObject() &&
         m.Index <= MinionsManager::kHighestMergeableTier && m.gameObject()->activeInHierarchy();
}

// Two weapons of one tier, the lowest tier first: the merge a new player should see.
std::optional<std::pair<Minion*, Minion*>> MergeablePair() {
  std::map<int32_t, Minion*> seen;
  std::optional<std::pair<Minion*, Minion*>> best;
  for (Minion* m : engine::ActiveScene().FindObjectsOfType<Minion>()) {
    if (!CanBeMerged(*m)) continue;
    auto [it, fresh] = seen.emplace(m->Index, m);
    // Tiers met in the order 3, 1, 3, 1 first give the pair of 3s, which the 1s then replace.
    if (!fresh && (!best || m->Index < best->first->Index)) best = std::pair{it->second, m};
  }
  return best;
}

}  // namespace

bool FingerHelper::PointAtWhatToDo() {
  engine::GameObject* finger = FingerGO.get();
  const auto pair = MergeablePair();
  onPair_ = pair.has_value();
  if (!finger) return false;
  if (pair) {
    const float cycle = kGlideSeconds + kGlidePause;
    // A timer at 5.6 gives 0.6 / 1.2 = 0.5, halfway. From 6.2 to 6.6 the cap holds the finger on
    // the twin, then the glide starts over.
    const float t = std::min(std::fmod(fingerTimer - kIdleSeconds, cycle) / kGlideSeconds, 1.f);
    const engine::Vec2 from = engine::CenterOf(pair->first->gameObject());
    const engine::Vec2 to = engine::CenterOf(pair->second->gameObject());
    finger->transform().SetPosition(engine::Vec2::Lerp(from, to, t) + kTipOffset);
    return true;
  }
  engine::GameObject* shop = shopButton.get();
  if (!shop || !shop->activeInHierarchy() || OtherHintShown()) return false;
  finger->transform().SetPosition(engine::CenterOf(shop) + kTipOffset);
  return true;
}

bool FingerHelper::OtherHintShown() const {
  return std::any_of(otherHints.begin(), otherHints.end(), [](const auto& h) { return h && h->activeInHierarchy(); });
}

void FingerHelper::ResetFingerTimer() {
  fingerTimer = 0;
  // Hidden at once, because while hints are allowed Update leaves the finger alone until the idle
  // time has passed again.
  if (FingerGO) FingerGO->SetActive(false);
}

bool FingerHelper::HintAllowed() const {
  const MinionsManager* minions = MinionsManager::Instance();
  const Map* map = Map::Instance();
  const UIManager* ui = UIManager::Instance();
  // A missing MinionsManager or Map rules the hint out, while a missing UIManager counts as all
  // panels closed.
  return minions && minions->LastUnlockedMinion <= kLastHintedTier && TutorialManager::Finished() && map &&
         map->IsFreeCellAvailable() && (!ui || ui->AllPanelsClosed());
}
