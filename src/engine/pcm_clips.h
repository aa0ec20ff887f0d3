#pragma once
// Sound made at run time (a video's audio track): 16-bit mono samples kept under a clip name, so an
// AudioSource plays it through whichever audio back end runs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PcmClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono

  double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

class PcmClips {
 public:
  static void Set(std::string_view name, PcmClip clip);
  static void Remove(std::string_view name);
  static std::shared_ptr<const PcmClip> Find(std::string_view name);
};

}  // namespace engine
