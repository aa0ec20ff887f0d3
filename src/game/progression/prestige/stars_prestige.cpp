/*
 * Runs the tank prestige, with GameManager::TotalStars as the count of tanks built and so the
 * index of the next entry in tankPrestigesList. Price, factor, button and row states are all
 * worked out from that count and from TotalGold. A click passes the guard flag and the price
 * check, pays, clears the run's progress, raises the count and redraws. UpdateUI has to follow a
 * change of the count or the gold made here, since the texts are given values taken at the time of
 * the call.
 */
#include "game/progression/prestige/stars_prestige.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/statistics.h"
#include "game/board/state/utilities.h"
#include "game/progression/prestige/prestige_effect.h"
#include "game/progression/prestige/prestige_reset.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/analytics_manager.h"
#include "game/ui/amount_text.h"

namespace Prestige {

namespace {

// The factor as production rises by it: 13.2 reads "x13.2", not the rounded "x13". From a thousand
// up, the amounts' own short form.
std::string FactorText(double factor) {
  if (factor >= 1000) return "x" + Utilities::NiceCurrencyFormat(factor, 2);
  // With two decimals 13.2 goes from "13.20" to "13.2", and 10 from "10.00" to "10." to "10". The
  // point ends the loop, so the zero of 10 itself is kept.
  std::string digits = engine::FormatFixed(factor, 2, false);
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return "x" + digits;
}

}  // namespace

void StarsPrestige::OnAttached() {
  // A template must not take over instance_, or Instance() would answer with an object that is not
  // in play.
  if (gameObject()->isTemplate()) return;
  instance_ = this;
}

void StarsPrestige::Start() { UpdateUI(); }

int32_t StarsPrestige::TanksBuilt() const {
  const GameManager* gm = GameManager::Instance();
  return gm ? gm->TotalStars : 0;
}

const TankPrestige* StarsPrestige::NextTank() const {
  const int32_t built = TanksBuilt();
  // The list counts from 0, so the number built is also the index of the next tank: with 3 built,
  // entry 3 is the fourth tank. A negative count gives nullptr as well.
  if (built < 0 || built >= GetTanksListCount()) return nullptr;
  return &tankPrestigesList[static_cast<size_t>(built)];
}

bool StarsPrestige::CanBuildNextTank() const {
  const TankPrestige* next = NextTank();
  const GameManager* gm = GameManager::Instance();
  return next && gm && gm->TotalGold >= next->GunsPartCost;
}

double StarsPrestige::GetXFactor() const {
  const int32_t built = TanksBuilt();
  // The empty list has to be caught here: below, 0 - 1 in size_t would wrap to a huge index.
  if (built <= 0 || tankPrestigesList.empty()) return 1;
  // A save from a longer list keeps the last factor this list knows.
  const size_t last = std::min(static_cast<size_t>(built), tankPrestigesList.size()) - 1;
  return tankPrestigesList[last].Xfactor;
}

double StarsPrestige::GetGunsPartsCost() const {
  const int32_t built = TanksBuilt();
  if (built <= 0 || tankPrestigesList.empty()) return 0;
  // With 3 built this is entry 2; with 12 built and 10 in the list it is entry 9.
  const size_t last = std::min(static_cast<size_t>(built), tankPrestigesList.size()) - 1;
  return tankPrestigesList[last].GunsPartCost;
}

void StarsPrestige::OnClick_CompletelyRestartGame() {
  if (!canClickPrestigeButtonFlag) return;
  const TankPrestige* next = NextTank();
  GameManager* gm = GameManager::Instance();
  if (!next || !gm) {
    engine::Log::Info("Every tank is built");
    return;
  }
  if (gm->TotalGold < next->GunsPartCost) {
    engine::Log::Info("Not enough gun parts for the next tank");
    return;
  }
  // Set only after every check has passed, so a refused click does not block the next one. The
  // timer gives the button back after kClickGuardSeconds.
  canClickPrestigeButtonFlag = false;
  Invoke("AllowPrestige", kClickGuardSeconds, [this] { canClickPrestigeButtonFlag = true; });
  gm->TotalGold -= next->GunsPartCost;
  // Called while LastUnlockedMinion still holds this run's tier; it is set to 0 further down.
  StoreHighestReached();
  ZeroCoins();
  if (auto* statistics = Statistics::Instance()) statistics->OnNewRun();
  // The price had to be taken before this: from here on NextTank() and GetXFactor() answer for the
  // new count. At the top of the range the count stays put instead of overflowing.
  gm->TotalStars = SaturatingAdd(gm->TotalStars, 1);
  ScheduleWeaponRemoval(*this);
  if (MinionsManager* mm = MinionsManager::Instance()) mm->LastUnlockedMinion = 0;
  ForgetWeapons();
  if (UpgradesManager* upgrades = UpgradesManager::Instance()) upgrades->ResetAllCoinsUpgrades();
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::RestartTheGameFor1000Gold);
  if (Clicker* clicker = Clicker::Instance()) clicker->ResetTimerAfterPrestige();
  StopWeaponBox();
  if (panel) panel->SetActive(false);
  UpdateUI();
  if (prestigeEffect) prestigeEffect->ShowEffect(PrestigeType::Tanks, 0);
}

void StarsPrestige::UpdateUI() {
  const TankPrestige* next = NextTank();
  if (starsCountText) starsCountText->text = std::to_string(TanksBuilt());
  // The callbacks hold copies of the numbers, not the pointer to the tank, so they can run later
  // without depending on the list.
  ui::ShowAmounts(currentBoostText.get(), [factor = GetXFactor()] { return FactorText(factor); });
  ui::ShowAmounts(nextBoostText.get(), [factor = next ? std::optional(next->Xfactor) : std::nullopt] {
    return factor ? FactorText(*factor) : "MAX";
  });
  ui::ShowAmounts(completelyRestartPriceText.get(), [cost = next ? std::optional(next->GunsPartCost) : std::nullopt] {
    return cost ? Utilities::NiceCurrencyFormat(*cost, 2) : "MAX";
  });
  const bool can = CanBuildNextTank();
  if (completelyRestartButtonImage) {
    completelyRestartButtonImage->sprite = can ? activeRestartBtnSprite : unactiveRestartBtnSprite;
    if (auto* button = completelyRestartButtonImage->GetComponent<engine::Button>()) button->interactable = can;
  }
  for (size_t i = 0; i < rows.size(); ++i) ShowRow(i);
}

void StarsPrestige::ShowRow(size_t index) {
  const TankRow& row = rows[index];
  // Rows beyond the end of the list keep whatever they showed before.
  if (index >= tankPrestigesList.size()) return;
  const TankPrestige& tank = tankPrestigesList[index];
  // A negative count is raised to 0 before the cast; as size_t it would be huge and mark every row
  // as built.
  const auto built = static_cast<size_t>(std::max(TanksBuilt(), 0));
  ui::ShowAmounts(row.priceText.get(), [cost = tank.GunsPartCost] { return Utilities::NiceCurrencyFormat(cost, 2); });
  ui::ShowAmounts(row.factorText.get(), [factor = tank.Xfactor] { return FactorText(factor); });
  std::string state = "LOCKED";
  std::string sprite = lockedRowSprite;
  // With 2 built, rows 0 and 1 read BUILT, row 2 reads READY or NEXT depending on the gun parts,
  // and the later ones stay LOCKED.
  if (index < built) {
    state = "BUILT";
    sprite = builtRowSprite;
  } else if (index == built) {
    state = CanBuildNextTank() ? "READY" : "NEXT";
    sprite = nextRowSprite;
  }
  if (row.stateText) row.stateText->text = state;
  if (row.image) row.image->sprite = sprite;
}

}  // namespace Prestige
