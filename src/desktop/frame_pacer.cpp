/*
 * Measures the time between frames and sleeps towards a due time that advances by whole periods,
 * so small oversleeps do not add up.
 */
#include "desktop/frame_pacer.h"

#include <thread>

namespace desktop {

double FramePacer::BeginFrame() {
  const Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = due_ = now;
    return 0;
  }
  const double delta = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return delta;
}

void FramePacer::SleepUntilNextFrame(int framesPerSecond) {
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)));
  due_ += period;
  const Clock::time_point now = Clock::now();
  // At 60 frames per second, 10 ms late keeps the schedule, while 20 ms late moves it to now.
  if (due_ + period < now) due_ = now;  // far behind: do not rush
  std::this_thread::sleep_until(due_);
}

void FramePacer::Restart() { started_ = false; }

}  // namespace desktop
