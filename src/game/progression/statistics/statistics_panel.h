#pragma once
// The statistics panel: the lifetime figures and a chart of the income of the last 24 hours of
// play, one bar an hour. Income grows by orders of magnitude within a day, so the bars stand on a
// logarithmic scale from the poorest hour to the best. Filled as it opens and every second while
// it is open.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

class StatisticsPanel : public engine::Behaviour {
 public:
  static constexpr float kRefreshSeconds = 1;
  static constexpr int kBars = 24;
  static constexpr int kSlotsPerBar = 6;  // ten-minute slots: an hour of play
  // The poorest hour's bar, still seen.
  static constexpr float kLowestBar = 6;

  struct Figure {
    engine::Ref<engine::Text> value;
    std::string (*text)();
  };
  std::vector<Figure> figures;
  std::vector<engine::Ref<engine::GameObject>> bars;
  float tallestBar = 160;
  engine::Ref<engine::Text> bestHourText;
  engine::Ref<engine::GameObject> noIncome;

  void OnEnable() override { Refresh(); }
  void Update() override;
  // As its button and its key open it.
  void OnClick_Open();
  void OnClick_Close();
  void Refresh();

 private:
  void ShowFigures();
  void ShowChart();
  float BarHeight(double hour, double lowest, double best) const;

  float sinceRefresh_ = 0;
};
