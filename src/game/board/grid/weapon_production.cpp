/*
 * Computes a weapon's pay per tick from its tier and the boosters in force, then sums it over the
 * board as income per second. Nothing is cached, so each call reflects the factors of that moment.
 */
#include "game/board/grid/weapon_production.h"

#include "engine/time.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/game_math.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/ticket_boosters/boosted_production.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/config/simple_version.h"
#include "game/progression/prestige/stars_prestige.h"
#include "game/progression/prestige/upgrade_prestige.h"

namespace WeaponProduction {

double PerTick(int32_t tier) {
  const GameManager* gm = GameManager::Instance();
  if (!gm) return 0;
  const double p = GameMath::GetCoinsAmountMinionProduce(tier);
  const Prestige::StarsPrestige* tanks = Prestige::StarsPrestige::Instance();
  // Each unit of gold adds 1% of the base pay: p = 200 with 50 gold gives 300, and a star factor
  // of 2 makes it 600.
  double a = (tanks ? tanks->GetXFactor() : 1) * (p + p / 100 * gm->TotalGold);
  a *= DoubleCoinsProduction::ProductionFactor();
  a *= GameEvents::DiscoBomb::DiscoBombManager::ProductionFactor();
  // The income upgrade counts only in the simple version.
  if (const auto* income = Upgrades::UpgradePrestige::Instance(); income && Configuration::SimpleVersion::IsEnabled())
    a *= income->GetIncomeFactor();
  a *= Tickets::BoostedProduction::ProductionFactor() * RoundBooster::RoundBoosterHandler::ProductionFactor();
  return a;
}

double BoardIncomePerSecond() {
  const MinionsManager* mm = MinionsManager::Existing();
  if (!mm) return 0;
  double perTick = 0;
  // The tick pays every weapon of the list that still exists, so the same ones are counted here.
  for (const auto& ref : mm->Minions)
    if (const Minion* m = ref.get()) perTick += PerTick(m->Index);
  // Ticks that pay 300 in total every 2 seconds give 150 per second, or 300 at time scale 2.
  return perTick / MinionsManager::kProductionPeriod * engine::Time::timeScale();
}

}  // namespace WeaponProduction
