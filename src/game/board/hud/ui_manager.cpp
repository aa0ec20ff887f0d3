/*
 * Writes the formatted totals to the main counters and to their copies on the upgrades panel, and
 * tells whether a pop-up is open. The text fields are optional references, so a scene without some
 * of them still works.
 */
#include "game/board/hud/ui_manager.h"

#include <cmath>

#include "engine/log.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"

namespace {
// A hidden text is left with its old value, so it needs another display call once it becomes
// visible.
void SetIfShown(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text && text->gameObject()->activeInHierarchy()) text->text = value;
}
}  // namespace

void UIManager::DisplayTotalCoins(double totalCoins) {
  const std::string formatted = Utilities::NiceCurrencyFormat(totalCoins, 2);
  if (TotalCoinsText) TotalCoinsText->text = formatted;
  SetIfShown(UpgradesTotalCoins, formatted);
  if (formatted != "0") return;
  engine::Log::Info("Total Coins is zero!");
  // Reached only when the total was formatted as "0". The replacement goes into the GameManager;
  // the counter shows it at the next call.
  if (auto* gm = GameManager::Instance(); gm && std::isnan(gm->TotalCoins)) {
    engine::Log::Info("Fixing NAN!");
    gm->TotalCoins = 1000000;
  }
}

void UIManager::DisplayTotalGems(double totalGems) {
  const std::string formatted = Utilities::NiceCurrencyFormat(totalGems, 2);
  if (TotalGemsText) TotalGemsText->text = formatted;
  SetIfShown(UpgradesTotalGems, formatted);
}

bool UIManager::AllPanelsClosed() const {
  for (const auto& panel : allPanels)
    if (panel && panel->activeInHierarchy()) return false;
  return true;
}
