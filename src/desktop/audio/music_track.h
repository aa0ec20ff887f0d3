// The background music: a short chiptune march that loops without a seam.
#pragma once

#include "desktop/audio/waveform.h"

namespace desktop {

inline constexpr double kMusicBeatsPerMinute = 120;
inline constexpr int kMusicBars = 12;
inline constexpr double kMusicLoopSeconds = kMusicBars * 4 * 60.0 / kMusicBeatsPerMinute;

Waveform ComposeMusic();

}  // namespace desktop
