/*
 * Reports progress and an estimate of the time left, in one of two ways. On a terminal, Show
 * redraws a single line in place and Finish ends it; elsewhere, Show prints a line when a further
 * simulated day is complete. The estimate counts from the bar's construction, so the bar belongs
 * right before the work it measures.
 */
#include "app/simulator/progress_bar.h"

#include <cmath>
#include <string>

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

}  // namespace

ProgressBar::ProgressBar(std::FILE* out, bool terminal) : out_(out), terminal_(terminal) {}

double ProgressBar::SecondsLeft(double fraction) const {
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  // 30 s spent at 0.25 gives 30 * 0.75 / 0.25 = 90 s left; at 0 there is no pace to go by.
  return fraction > 0 ? spent * (1 - fraction) / fraction : 0;
}

void ProgressBar::Show(const SimulationProgress& progress, double fraction) {
  const long left = std::lround(SecondsLeft(fraction));
  if (!terminal_) {
    if (progress.fraction < runFraction_) dayShown_ = 0;  // the next document's simulation
    runFraction_ = progress.fraction;
    // The last session ends before its day does; its end completes the day.
    const int day = progress.fraction >= 1 ? progress.totalDays : static_cast<int>(std::floor(progress.days + 1e-9));
    if (day <= dayShown_) return;
    dayShown_ = day;
    std::fprintf(out_, "simulated day %d of %d, about %ld s left\n", day, progress.totalDays, left);
    std::fflush(out_);
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  // The finished state is drawn even within 200 ms of the previous drawing.
  if (drawnOnce_ && now - drawn_ < kRedrawEvery && fraction < 1) return;
  drawn_ = now;
  drawnOnce_ = true;
  const int filled = static_cast<int>(std::lround(fraction * kBarWidth));
  const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '-');
  // The trailing spaces cover what a longer previous line left behind.
  std::fprintf(out_, "\r[%s] day %.1f of %d, about %ld s left   ", bar.c_str(), progress.days, progress.totalDays,
               left);
  std::fflush(out_);
}

void ProgressBar::Finish() {
  if (terminal_ && drawnOnce_) std::fprintf(out_, "\n");
  std::fflush(out_);
}
