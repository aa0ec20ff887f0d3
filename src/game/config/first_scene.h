#pragma once
// The scene a start opens.
#include "game/ui/game_options.h"

namespace Configuration {

// The simplified scene when asked for, or when a configuration chose it earlier and a document will
// be applied again: the player opens it at once instead of the regular scene for a frame.
bool StartsSimplified(const GameOptions& options);

}  // namespace Configuration
