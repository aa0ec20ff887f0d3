#pragma once
// The steps every prestige shares: the weapons leave the board, the coins go to zero and the
// highest tier reached is kept for the collection.
#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/ui/ui.h"

namespace Prestige {

inline constexpr float kFirstRemoval = 0.5f;
inline constexpr float kSecondRemoval = 1;
inline constexpr int kCoinGuardSteps = 6;
inline constexpr float kCoinGuardStep = 0.5f;

// Keeps "HighestMinionLevelEvenReached" at the highest tier of this run if that is higher.
void StoreHighestReached();
// Coins to zero through the game's own door, and the coin rate with them.
void ZeroCoins();
// Every weapon leaves its cell and the weapon list starts afresh.
void RemoveAllWeapons();
// The removal runs twice, so a weapon still landing at the first is caught by the second.
void ScheduleWeaponRemoval(engine::Behaviour& owner);
void ForgetWeapons();
// A weapon delivery under way ends at its next step: its weapons would land on the new board.
void StopWeaponBox();
// Production that arrives while the weapons disappear is wiped: 3 s of zero coins.
void GuardCoins(engine::Behaviour& owner, engine::Ref<engine::Text> totalCoinsText);

}  // namespace Prestige
