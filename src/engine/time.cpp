/*
 * Advances the game's shared clocks by one frame, keeping scaled time and real time as separate
 * error-compensated sums.
 */
#include "engine/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RunningSeconds::Add(double seconds) {
  const double sum = sum_ + seconds;
  error_ += std::abs(sum_) >= std::abs(seconds) ? (sum_ - sum) + seconds : (seconds - sum) + sum_;
  sum_ = sum;
}

void Time::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  unscaledDelta_ = static_cast<float>(realDelta);
  // The cap applies before the scale: a 0.5 s frame at scale 2 adds 2/3 s of game time, while
  // realtime still gains 0.5.
  const double scaled = std::min(realDelta, static_cast<double>(maximumDeltaTime)) * scale_;
  delta_ = static_cast<float>(scaled);
  time_.Add(scaled);
  realtime_.Add(realDelta);
  ++frames_;
}

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  scale_ = 1;
  time_ = realtime_ = {};
  frames_ = 0;
}

}  // namespace engine
