/*
 * Plays a session's frames against the steady clock, reporting the time spent in Frame to the
 * observer, until the count is reached or the application is asked to quit.
 */
#include "app/paced_run.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/application.h"

void RunPaced(GameSession& session, double seconds, const FrameObserver& observer) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(GameSession::kFrame));
  // Rounded to the nearest frame: at 1/40 s, 0.99 s is 39.6 frames and plays 40.
  const long frames = std::lround(seconds / GameSession::kFrame);
  auto due = Clock::now();
  for (long i = 0; i < frames && !engine::Application::quitRequested; ++i) {
    const auto start = Clock::now();
    session.Frame();
    if (observer) observer(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    // Counted from the last due time, not from now, so small oversleeps do not add up.
    due += frame;
    if (due < Clock::now()) due = Clock::now();  // behind: carry on, do not rush frames
    std::this_thread::sleep_until(due);
  }
}
