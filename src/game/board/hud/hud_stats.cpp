/*
 * Refreshes the income line, the discovery count and the next tier's picture from the live board
 * on each frame. It remembers the last figures and formats text again only when one of them
 * changes.
 */
#include "game/board/hud/hud_stats.h"

#include "engine/game_object.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/grid/weapon_production.h"
#include "game/board/state/number_notation.h"
#include "game/board/state/utilities.h"

namespace {
// Only a change is written, so an unchanged line is not drawn again.
void SetText(engine::Text* text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}
}  // namespace

std::string HudStats::IncomeLine(double coinsPerSecond) {
  return "+" + Utilities::NiceCurrencyFormat(coinsPerSecond, 2) + "/s";
}

void HudStats::Refresh() {
  const double income = WeaponProduction::BoardIncomePerSecond();
  // The notation is compared too, because the same income reads differently after a switch. The
  // empty optional makes the first refresh format the line.
  if (shownIncome_ != income || shownNotation_ != NumberNotation::Current()) {
    shownIncome_ = income;
    shownNotation_ = NumberNotation::Current();
    incomeLine_ = IncomeLine(income);
  }
  SetText(IncomeText.get(), incomeLine_);
  const MinionsManager* mm = MinionsManager::Instance();
  if (!mm || mm->TierCount() == 0) return;
  // Serves as both a count and an index, since tiers start at 0: with LastUnlockedMinion at 4,
  // five tiers are found and tier 5 is next.
  const int32_t discovered = mm->LastUnlockedMinion + 1;
  const std::pair<int32_t, int32_t> discovery{discovered, mm->TierCount()};
  if (shownDiscovery_ != discovery) {
    shownDiscovery_ = discovery;
    discoveryLine_ = std::to_string(discovered) + "/" + std::to_string(mm->TierCount());
  }
  SetText(DiscoveryText.get(), discoveryLine_);
  if (engine::Image* next = NextTierImage.get()) {
    // False once the last tier is found, which hides the picture and prevents a read past the end
    // of Sprites.
    const bool more = mm->IsTier(discovered);
    if (next->gameObject()->activeSelf() != more) next->gameObject()->SetActive(more);
    if (more && next->sprite != mm->Sprites[static_cast<size_t>(discovered)])
      next->sprite = mm->Sprites[static_cast<size_t>(discovered)];
  }
}
