#include "game/progression/statistics/statistics_panel.h"

#include <algorithm>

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

void StatisticsPanel::ShowChart() {
  const Statistics* statistics = Statistics::Instance();
  const std::vector<double> hours =
      statistics ? statistics->income().Totals(kSlotsPerBar, kBars) : std::vector<double>(kBars, 0.0);
  const double best = *std::max_element(hours.begin(), hours.end());
  for (size_t i = 0; i < bars.size() && i < hours.size(); ++i) {
    engine::GameObject* bar = bars[i].get();
    if (!bar) continue;
    // A bar with any income stays visible, however small beside the best hour.
    const float height = best > 0 ? std::max(4.f, static_cast<float>(hours[i] / best) * tallestBar) : 0;
    bar->transform().sizeDelta.y = height;
    bar->SetActive(hours[i] > 0);
  }
  if (bestHourText) bestHourText->text = best > 0 ? "Best hour " + Utilities::NiceCurrencyFormat(best, 2) : "";
  if (noIncome) noIncome->SetActive(!(best > 0));
}
