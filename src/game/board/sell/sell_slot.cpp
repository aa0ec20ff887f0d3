/*
 * Sells a dropped weapon in two stages. OnDrop only records it in pending_ and decides whether to
 * ask; the panel's buttons then set confirmed_ or clear pending_. Update makes the sale once the
 * weapon is confirmed and its drag is over, and Sell frees the cell, lowers the income, pays and
 * counts. One weapon can be pending at a time.
 */
#include "game/board/sell/sell_slot.h"

#include <limits>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/shop/shop.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/state/minion_catalogue.h"
#include "game/board/state/utilities.h"
#include "game/board/tutorial/tutorial_manager.h"

namespace {

std::string Price(double coins) { return Utilities::NiceCurrencyFormat(coins, 2); }

}  // namespace

Minion* SellSlot::pending() const { return pending_.get(); }

void SellSlot::Start() {
  SoldCount = ReadStoredCount(kSoldCountKey);
  ShowWhileTutorialRuns();
  ShowLabel();
}

// A production price of 1000 pays 250.
double SellSlot::SellPrice(int32_t tier) { return Shop::ProductionPriceOf(tier) * kShareOfProductionPrice; }

bool SellSlot::AsksFirst(const Minion& m) {
  const MinionsManager* mm = MinionsManager::Instance();
  // With LastUnlockedMinion at 7, tiers 7 and up ask and tier 6 sells at once. Without a manager
  // there is no question.
  return mm && m.Index >= mm->LastUnlockedMinion;
}

std::string SellSlot::ConfirmLine(const Minion& m) {
  const MinionsManager* mm = MinionsManager::Instance();
  // The index is checked against the name list as well as the tiers, so a tier without a name
  // leaves a gap in the line instead of reading past the end.
  const std::string name = mm && mm->IsTier(m.Index) && static_cast<size_t>(m.Index) < mm->Names.size()
                               ? NameWithoutNumber(mm->Names[m.Index])
                               : "";
  return "Sell your best weapon,\n" + name + ", for " + Price(SellPrice(m.Index)) + " coins?";
}

void SellSlot::OnDrop(engine::PointerEventData&) {
  Minion* dragged = Minion::itemBeingDragged.get();
  // Refusing a drop while one is pending keeps the open question tied to the weapon it names.
  if (!dragged || dragged->DraggingByMagnet || !TutorialManager::Finished() || pending_) return;
  pending_ = dragged;
  // Set on each accepted drop, because neither a sale nor KEEP resets it; a leftover true would
  // skip the next question.
  confirmed_ = !AsksFirst(*dragged);
  if (confirmed_) return;
  if (ConfirmText) ConfirmText->text = ConfirmLine(*dragged);
  if (ConfirmPanel) ConfirmPanel->SetActive(true);
  SoundManager::Play(Sounds::OpenPanel);
}

void SellSlot::Update() {
  // The drop happens inside the drag; the weapon is put back on its cell when the drag ends, and
  // only then taken away, so the cell is left truly empty.
  if (Minion* m = pending_.get(); m && confirmed_ && !m->IsDragging()) {
    // Cleared before the sale, so the slot holds no reference to a weapon being destroyed and can
    // accept the next drop.
    pending_ = nullptr;
    Sell(*m);
  }
  ShowWhileTutorialRuns();
  ShowLabel();
}

// Out of sight until the tutorial is over: a new player first learns to merge.
void SellSlot::ShowWhileTutorialRuns() {
  // The slot is hidden through its group and not deactivated, so Update keeps running and can show
  // it when the tutorial ends. Alpha alone would leave an unseen slot catching drops.
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) return;
  const bool shown = TutorialManager::Finished();
  group->alpha = shown ? 1.f : 0.f;
  group->blocksRaycasts = shown;
}

void SellSlot::ShowLabel() {
  const Minion* lifted = Minion::itemBeingDragged.get();
  // This runs every frame, so the highlight and the text are written only when they change.
  if (Highlight && Highlight->activeSelf() != (lifted != nullptr)) Highlight->SetActive(lifted != nullptr);
  if (!Label) return;
  const std::string text = lifted ? "+" + Price(SellPrice(lifted->Index)) : kIdleLabel;
  if (Label->text != text) Label->text = text;
}

void SellSlot::OnClick_ConfirmSell() {
  if (ConfirmPanel) ConfirmPanel->SetActive(false);
  // With nothing pending, the click only closes the panel.
  if (pending_) confirmed_ = true;
  SoundManager::Play(Sounds::ButtonClick);
}

void SellSlot::OnClick_KeepWeapon() {
  if (ConfirmPanel) ConfirmPanel->SetActive(false);
  // Dropping the reference is enough to cancel, since nothing has been taken or paid yet.
  pending_ = nullptr;
  SoundManager::Play(Sounds::ClosePanel);
}

void SellSlot::Sell(Minion& m) {
  const int32_t tier = m.Index;
  const double price = SellPrice(tier);
  // The cell is freed only if it still holds this very weapon; otherwise another weapon's cell
  // would be marked empty.
  if (Cell* cell = m.GetCell(); cell && cell->Item() == m.gameObject()) {
    cell->IsEmpty = true;
    cell->HideNumber(cell);
  }
  if (GameManager* gm = GameManager::Instance()) {
    // Income falls by half the tier's produce amount: 10 takes 5 off CoinsSec.
    gm->CoinsSec -= GameMath::GetCoinsAmountMinionProduce(tier) * 0.5;
    gm->AddCoins(price);
  }
  engine::Destroy(m.gameObject());
  SoldCount = SaturatingAdd(SoldCount, 1);
  engine::Prefs::SetInt(kSoldCountKey, SoldCount);
  // Tiers count from 0 in code and from 1 in the log.
  engine::Log::Info("Sold a weapon of tier " + std::to_string(tier + 1) + " for " + Price(price));
  SoundManager::Play(Sounds::SuccesfulPurchase);
  // A freed cell gives the drop timer, stopped on a full board, something to fill.
  if (auto* clicker = Clicker::Instance()) clicker->StartTimer();
}
