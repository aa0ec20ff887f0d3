/*
 * Looks a sound up by name, runs its recipe and renders the result at one shared peak, so sounds
 * come out equally loud at their loudest sample. Lookup and name list both read the effect table
 * and add the music by hand, so a change to that special name must suit both.
 */
#include "desktop/audio/sound_synth.h"

#include <algorithm>

#include "desktop/audio/music_track.h"
#include "desktop/audio/sound_effects.h"

namespace desktop {
namespace {

constexpr std::string_view kMusic = "music";
constexpr double kPeak = 0.7079;  // -3 dBFS: room for several effects to overlap

SoundRecipe FindRecipe(std::string_view name) {
  if (name == kMusic) return ComposeMusic;
  const auto& recipes = EffectRecipes();
  const auto found =
      std::find_if(recipes.begin(), recipes.end(), [name](const auto& entry) { return entry.first == name; });
  return found == recipes.end() ? nullptr : found->second;
}

}  // namespace

SoundClip SoundSynth::Synthesize(std::string_view name) {
  const SoundRecipe recipe = FindRecipe(name);
  // Calling a null recipe would crash, so the lookup is checked first.
  if (recipe == nullptr) return {};
  return recipe().Render(kPeak);
}

bool SoundSynth::Known(std::string_view name) { return FindRecipe(name) != nullptr; }

std::vector<std::string> SoundSynth::AllNames() {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : EffectRecipes()) names.emplace_back(name);
  names.emplace_back(kMusic);
  return names;
}

}  // namespace desktop
