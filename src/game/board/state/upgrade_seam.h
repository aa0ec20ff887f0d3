#pragma once
// What the board asks of the upgrades. The upgrades are not in the game yet: until they fill these
// answers, every upgrade stands at level 0 and every chance roll fails.
#include <cstdint>

namespace UpgradeSeam {

// Position 0: the drop interval follows this level.
inline int32_t FasterBoxesLevel() { return 0; }
// Position 1: the tier of every crate and drop.
inline int32_t BetterBoxesLevel() { return 0; }
// Position 2: one X-coin for a merge.
inline bool CanSpawnRandomGemOnMerge() { return false; }
// Position 3: a second crate or weapon.
inline bool CanSpawnDoubleBox() { return false; }
// Position 4: a new weapon one tier higher.
inline bool CanSpawnExtraTierBox() { return false; }
// Position 6: one X-coin for a crate drop.
inline bool CanSpawnRandomGemOnDrop() { return false; }

}  // namespace UpgradeSeam
