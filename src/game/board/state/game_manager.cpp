/*
 * Keeps the currency totals and passes each change on to the statistics, the display and the
 * upgrades notice, skipping whichever of them is absent.
 */
#include "game/board/state/game_manager.h"

#include "engine/application.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/game_math.h"
#include "game/board/state/statistics.h"
#include "game/progression/upgrades/upgrades_manager.h"

void GameManager::Start() {
  engine::Screen::neverSleep = true;
  engine::Application::targetFrameRate = 40;
  GameMath::FillList();
}

void GameManager::AddCoins(double coins) {
  TotalCoins += coins;
  // Only gains reach OnCoinsEarned; a negative amount still lowers the total and refreshes the
  // display.
  if (coins > 0)
    if (auto* statistics = Statistics::Instance()) statistics->OnCoinsEarned(coins);
  if (auto* ui = UIManager::Instance()) ui->DisplayTotalCoins(TotalCoins);
  if (auto* upgrades = UpgradesManager::Instance()) upgrades->ShowExclamationIfEnoughCoins();
}

void GameManager::AddGems(double gems) {
  TotalGems += gems;
  if (auto* statistics = Statistics::Instance()) statistics->OnXCoins(gems);
  if (auto* ui = UIManager::Instance()) ui->DisplayTotalGems(TotalGems);
}

// Turns a two-second tick into a rate: 10 coins per tick add 5 per second.
void GameManager::AddCoinsSec(double cps) { CoinsSec += cps * 0.5; }

void GameManager::ResetCoinsSec() { CoinsSec = 0; }
