/*
 * Refreshes the figures and the income chart when the panel is enabled and then at a steady
 * interval while it updates. The view has filled the lists of texts and bars beforehand;
 * references that are not set are skipped. The chart scales its bars between the poorest and the
 * best hour that had income.
 */
#include "game/progression/statistics/statistics_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/statistics.h"
#include "game/board/state/utilities.h"

void StatisticsPanel::Update() {
  // Real time: the panel keeps counting while the game's time is slowed or stopped.
  sinceRefresh_ += engine::Time::unscaledDeltaTime();
  if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

void StatisticsPanel::OnClick_Open() {
  if (gameObject()->activeSelf()) return;
  gameObject()->SetActive(true);
  SoundManager::Play(Sounds::OpenPanel);
}

void StatisticsPanel::OnClick_Close() {
  gameObject()->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}

void StatisticsPanel::Refresh() {
  sinceRefresh_ = 0;
  ShowFigures();
  ShowChart();
}

void StatisticsPanel::ShowFigures() {
  for (const Figure& f : figures)
    if (f.value) f.value->text = f.text();
}

// All three amounts must be above 0 for the logarithm. With lowest 100, best 10000 and hour 1000
// the share is 0.5, halfway between kLowestBar and tallestBar. If all earning hours are equal the
// span is 0 and each gets the tallest bar.
float StatisticsPanel::BarHeight(double hour, double lowest, double best) const {
  const double span = std::log10(best) - std::log10(lowest);
  const double share = span > 0 ? (std::log10(hour) - std::log10(lowest)) / span : 1;
  return kLowestBar + static_cast<float>(share) * (tallestBar - kLowestBar);
}

void StatisticsPanel::ShowChart() {
  const Statistics* statistics = Statistics::Instance();
  // Without Statistics the list still has kBars zeros, so max_element has an element to point at.
  const std::vector<double> hours =
      statistics ? statistics->income().Totals(kSlotsPerBar, kBars) : std::vector<double>(kBars, 0.0);
  const double best = *std::max_element(hours.begin(), hours.end());
  double lowest = best;
  // Hours without income are left out; a lowest of 0 would make its logarithm infinite.
  for (const double hour : hours)
    if (hour > 0) lowest = std::min(lowest, hour);
  for (size_t i = 0; i < bars.size() && i < hours.size(); ++i) {
    engine::GameObject* bar = bars[i].get();
    if (!bar) continue;
    bar->SetActive(hours[i] > 0);
    if (hours[i] > 0) bar->transform().sizeDelta.y = BarHeight(hours[i], lowest, best);
  }
  if (bestHourText) bestHourText->text = best > 0 ? "Best hour " + Utilities::NiceCurrencyFormat(best, 2) : "";
  if (noIncome) noIncome->SetActive(!(best > 0));
}
