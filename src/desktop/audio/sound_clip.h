// A synthesised sound, ready for the audio back end.
#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

struct SoundClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace desktop
