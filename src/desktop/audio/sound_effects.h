// The recipes of the short sound effects, one per `Sounds` value, plus the looping
// "MintLoading" hum.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "desktop/audio/waveform.h"

namespace desktop {

using SoundRecipe = Waveform (*)();

const std::vector<std::pair<std::string_view, SoundRecipe>>& EffectRecipes();

}  // namespace desktop
