/*
 * Runs one cell of the board: what it holds, what its badge shows and what a weapon dropped on it
 * does. The content is found by counting the node's children beyond the fixed parts, while IsEmpty
 * and the badge are separate state that the move, swap and merge methods update by hand. OnDrop
 * sorts a drag into one of those three, and a merge ticket enters through OnDropFromMergeTicket.
 * As these records can drift apart, FixEmptyCell runs periodically to bring them back in line.
 */
#include "game/board/grid/cell.h"

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "game/board/grid/cell_number_color.h"
#include "game/board/grid/coins_produce.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/ui/amount_text.h"

namespace {

int TierCount() {
  const MinionsManager* mm = MinionsManager::Instance();
  return mm ? mm->TierCount() : kTierCount;
}

Minion* MinionAt(const engine::GameObject* node, int position) {
  engine::GameObject* child = node->GetChild(position);
  return child ? child->GetComponent<Minion>() : nullptr;
}

void MoveToContentPosition(Minion& m) { m.gameObject()->SetSiblingIndex(Cell::kContentPosition); }

}  // namespace

void Cell::Start() {
  InvokeRepeating("FixEmptyCell", kRepairPeriod, kRepairPeriod, [this] { FixEmptyCell(); });
}

// Null unless there is exactly one child beyond the fixed parts, so an overfull cell reports no
// item, just like an empty one.
engine::GameObject* Cell::Item() const {
  const engine::GameObject* node = gameObject();
  return node->childCount() == kFixedParts + 1 ? node->GetChild(kContentPosition) : nullptr;
}

// Until the tutorial is finished the children are not counted; only a saved weapon still on its
// way makes the answer false.
bool Cell::IsReallyEmpty() const {
  if (savedMinionOnItsWay) return false;
  if (!TutorialManager::Finished()) return true;
  return gameObject()->childCount() == kFixedParts;
}

bool Cell::IsBadgeShown() const {
  if (!NumberText) return false;
  const engine::GameObject* badge = NumberText->gameObject()->parent();
  return badge && badge->activeSelf();
}

bool Cell::HoldsMinion() const {
  const engine::GameObject* node = gameObject();
  for (int i = 0; i < node->childCount(); ++i)
    if (node->GetChild(i)->GetComponent<Minion>()) return true;
  return false;
}

// The tier counts from 0, so tier 0 reads 1 and the last reads max: with 40 tiers, 39 + 1 == 40.
// MinionIndex keeps the tier for FixEmptyCell to respawn from. The production amount redrawn here
// is the stored one, so a caller that brings in another weapon follows with
// DisplayStaticCoinsProduce.
void Cell::DisplayNumber(int number) {
  if (!NumberText) return;
  NumberText->text = number + 1 == TierCount() ? "max" : std::to_string(number + 1);
  MinionIndex = number;
  if (NumberImage) {
    if (const CellNumberColor* colors = CellNumberColor::Instance()) {
      if (std::string sprite = colors->GetSprite(number); !sprite.empty()) NumberImage->sprite = std::move(sprite);
    }
  }
  ShowProduction(produceCoinsValue);
  if (engine::GameObject* badge = NumberText->gameObject()->parent()) badge->SetActive(true);
}

void Cell::HideNumber(Cell* cell) {
  if (!cell || !cell->NumberText) return;
  if (engine::GameObject* badge = cell->NumberText->gameObject()->parent()) badge->SetActive(false);
}

void Cell::DisplayStaticCoinsProduce() {
  const Minion* m = gameObject()->GetComponentInChildren<Minion>();
  if (!m) {
    engine::Log::Warning("NULL!");
    return;
  }
  produceCoinsValue = m->GetProduceCoinsValue();
  ShowProduction(produceCoinsValue);
}

void Cell::DisplayStaticCoinsProduceWithDelay() {
  Invoke("DisplayStaticCoinsProduceWithDelay", 0.5f, [this] { DisplayStaticCoinsProduce(); });
}

void Cell::DisplayCoinsProduce(double value) {
  produceCoinsValue = value;
  if (CoinsProduce) CoinsProduce->DisplayProduceCoins(Utilities::NiceCurrencyFormat(value, 2));
  ShowProduction(value);
}

void Cell::ShowProduction(double value) {
  ui::ShowAmounts(StaticCoinsProduceText.get(), [value] { return Utilities::NiceCurrencyFormat(value, 2); });
}

void Cell::DisplaySelected() {
  if (SelectedGO) SelectedGO->SetActive(true);
  if (Minion* m = MinionAt(gameObject(), kContentPosition)) m->PlayRotateAnimation();
}

void Cell::HideSelected() {
  if (SelectedGO) SelectedGO->SetActive(false);
  const int children = gameObject()->childCount();
  // An empty cell, or one with more than three extra children, is left alone.
  if (children < kFixedParts + 1 || children > kFixedParts + 3) return;
  if (Minion* m = MinionAt(gameObject(), kContentPosition)) m->StopRotateAnimation();
}

void Cell::SetSiblIndex() { gameObject()->SetSiblingIndex(CellIndex); }

void Cell::PlayFusion() { StartCoroutine(PlayFusionRoutine()); }

engine::Routine Cell::PlayFusionRoutine() {
  if (!FusionGO) co_return;
  FusionGO->SetActive(true);
  if (auto* anim = FusionGO->GetComponent<engine::Animator>()) anim->SetTrigger("Start");
  co_await engine::Wait(0.4);
  // Checked again because the object may be gone after the wait.
  if (FusionGO) FusionGO->SetActive(false);
}

// Keeps the higher tier: of 3 and 5, the 3 goes. On equal tiers the earlier child goes. Only the
// first two weapons are compared, so a third waits for a later pass.
void Cell::RemoveDoubleMinionInCell(Cell* cell) {
  if (!cell) return;
  std::vector<Minion*> weapons;
  const engine::GameObject* node = cell->gameObject();
  for (int i = 0; i < node->childCount(); ++i)
    if (Minion* m = node->GetChild(i)->GetComponent<Minion>()) weapons.push_back(m);
  if (weapons.size() < 2) return;
  Minion* doomed = weapons[1]->Index < weapons[0]->Index ? weapons[1] : weapons[0];
  engine::Destroy(doomed->gameObject());
}

void Cell::RemoveDoubleMinionInCellCoroutine(Cell* cell, float delay) {
  StartCoroutine(RemoveDoubleAfter(cell, delay));
}

// Holds a Ref across the wait, so a cell destroyed meanwhile arrives as null, which
// RemoveDoubleMinionInCell ignores.
engine::Routine Cell::RemoveDoubleAfter(engine::Ref<Cell> cell, float delay) {
  co_await engine::Wait(delay);
  RemoveDoubleMinionInCell(cell.get());
}

void Cell::SetCorrectMinionOrder(Minion* m) { StartCoroutine(MoveToContentPositionAfter(m, 0.5f)); }

engine::Routine Cell::MoveToContentPositionAfter(engine::Ref<Minion> m, float delay) {
  co_await engine::Wait(delay);
  if (m) MoveToContentPosition(*m);
}

// Acts only on a cell marked occupied, and not while any weapon is being dragged. A badge with no
// weapon under it means the weapon was lost, so one of the tier in MinionIndex is spawned. No
// badge and only the fixed parts means the flag is stale, so the cell is marked empty.
void Cell::FixEmptyCell() {
  if (IsEmpty || Minion::itemBeingDragged) return;
  const int children = gameObject()->childCount();
  if (IsBadgeShown()) {
    if (children <= kFixedParts && children != 0 && !HoldsMinion()) {
      engine::Log::Warning("FIX EMPTY CELL BUG. CELL #" + std::to_string(CellIndex));
      IsEmpty = true;
      if (auto* mm = MinionsManager::Instance()) mm->SpawnMinionExecute(this, nullptr, MinionIndex, 0, false);
    }
  } else if (children == kFixedParts) {
    IsEmpty = true;
  }
  RemoveDoubleMinionInCell(this);
}

// Leaves IsEmpty to the callers. The weapon's former cell is replaced here, so a caller that needs
// it reads GetCell first.
void Cell::Receive(Minion& m) {
  m.gameObject()->SetParent(gameObject());
  m.SetInitialPos();
  m.SetCell(this);
}

void Cell::OnDrop(engine::PointerEventData&) {
  Minion* dragged = Minion::itemBeingDragged.get();
  if (!dragged) return;
  SoundManager::Play(Sounds::PutMinionIntoCell);
  if (engine::GameObject* item = Item()) {
    Minion* target = item->GetComponent<Minion>();
    if (!target) return;  // a crate or a box: the weapon goes back where it started
    const bool magnet = dragged->DraggingByMagnet || target->DraggingByMagnet;
    if (target != dragged && target->Index <= MinionsManager::kHighestMergeableTier &&
        dragged->Index == target->Index) {
      // A pair of the last tier has nothing to become, and a weapon the magnet is moving is not
      // merged by a drag.
      if (magnet || TierCount() == target->Index + 1) return;
      MergeByDrag(*dragged, *target);
    } else if (!magnet) {
      // Equal tiers above kHighestMergeableTier land here too, and so does a weapon that is itself
      // this cell's item, which is then just seated again.
      SwapWith(*dragged, *target);
    }
  } else if (IsEmpty && IsReallyEmpty()) {
    MoveHere(*dragged);
  }
}

void Cell::MoveHere(Minion& dragged) {
  // The former cell is released before this one is filled, so if both are the same cell it still
  // ends up occupied with its badge shown.
  if (Cell* former = dragged.GetCell()) {
    former->IsEmpty = true;
    HideNumber(former);
  }
  Receive(dragged);
  IsEmpty = false;
  DisplayNumber(dragged.Index);
  MoveToContentPosition(dragged);
  DisplayStaticCoinsProduce();
  RemoveDoubleMinionInCellCoroutine(this, 0.5f);
}

void Cell::SwapWith(Minion& dragged, Minion& target) {
  Cell* former = dragged.GetCell();
  Receive(dragged);
  if (former) {
    former->Receive(target);
    former->DisplayNumber(target.Index);
  }
  MoveToContentPosition(dragged);
  MoveToContentPosition(target);
  DisplayStaticCoinsProduce();
  if (former) former->DisplayStaticCoinsProduce();
}

void Cell::MergeByDrag(Minion& dragged, Minion& target) {
  if (auto* mm = MinionsManager::Instance()) mm->OnMinionMerged(&target);
  Cell* former = dragged.GetCell();
  if (former) former->IsEmpty = true;
  engine::Destroy(target.gameObject());
  Receive(dragged);
  // Three payments on purpose: the bookkeeping above paid the old tier once, LevelUp pays the new
  // tier, and this pays it again. A merge is meant to feel like a jackpot.
  dragged.LevelUp();
  dragged.ProduceCoins();
  PlayFusion();
  MoveToContentPosition(dragged);
  DisplayStaticCoinsProduce();
  if (former) HideNumber(former);
  RemoveDoubleMinionInCellCoroutine(this, 0.5f);
}

// The first weapon moves here and levels up; the second is removed. The second may be null, the
// first may not. The checks come before any change, so a refused pair stays as it was. Whether the
// two tiers are equal is not tested here, so that is up to the caller.
void Cell::OnDropFromMergeTicket(const std::array<engine::Ref<Minion>, 2>& minionsPair) {
  Minion* first = minionsPair[0].get();
  Minion* second = minionsPair[1].get();
  const int highest = MinionsManager::kHighestMergeableTier;
  if ((first && first->Index > highest) || (second && second->Index > highest)) return;
  if (!first) {
    engine::Log::Warning("MinionsPair[0] IS NULL!!!");
    return;
  }
  if (auto* mm = MinionsManager::Instance()) mm->OnMinionMerged(first);
  if (Cell* former = first->GetCell()) {
    former->IsEmpty = true;
    HideNumber(former);
  }
  Receive(*first);
  first->LevelUp();
  PlayFusion();
  SetCorrectMinionOrder(first);
  first->CanDrag = true;
  // Without a second weapon, or a cell for it, this cell is searched instead. The item found may
  // then be the first weapon itself, hence the comparison below.
  Cell* secondCell = second && second->GetCell() ? second->GetCell() : this;
  if (Minion* leftover = MinionAt(secondCell->gameObject(), kContentPosition); leftover && leftover != first)
    engine::Destroy(leftover->gameObject());
  RemoveDoubleMinionInCell(first->GetCell());
  // OnDrop refuses merges and swaps while this flag is set.
  first->DraggingByMagnet = false;
}
