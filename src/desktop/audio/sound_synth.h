// Every sound of the game, synthesised by name: the `Sounds` effects, "MintLoading" and
// the looping "music".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/audio/sound_clip.h"

namespace desktop {

class SoundSynth {
 public:
  // An unknown name gives an empty clip.
  static SoundClip Synthesize(std::string_view name);
  static bool Known(std::string_view name);
  static std::vector<std::string> AllNames();
};

}  // namespace desktop
