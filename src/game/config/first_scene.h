#pragma once
// The game scenes by name, and the one a start opens.
#include "game/ui/game_options.h"

inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kSimpleScene = "Main_SimpleVersion";

namespace Configuration {

// The simplified scene when asked for, or when a configuration chose it earlier and a document will
// be applied again: the player opens it at once instead of the regular scene for a frame.
bool StartsSimplified(const GameOptions& options);
// The same for a store whose choice of the simplified version is `storedChoice`.
bool StartsSimplified(const GameOptions& options, bool storedChoice);

}  // namespace Configuration
