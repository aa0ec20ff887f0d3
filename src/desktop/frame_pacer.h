// Keeps the loop at the game's frame rate by sleeping until each frame is due; a loop that falls
// behind starts afresh instead of rushing frames to catch up.
#pragma once

#include <chrono>

namespace desktop {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Seconds since the previous call (0 the first time); marks the start of a frame.
  double BeginFrame();
  // Sleeps until the next frame is due at `framesPerSecond` (60 when the game sets none).
  void SleepUntilNextFrame(int framesPerSecond);
  // After a pause: the next frame does not count the time spent away.
  void Restart();

 private:
  Clock::time_point last_{};
  Clock::time_point due_{};
  bool started_ = false;
};

}  // namespace desktop
