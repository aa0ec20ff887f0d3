#pragma once
// The settings panel's "more games" entry: a panel of the native spot's app cards, opened together
// with the full-screen promotion.
#include <vector>

#include "engine/component.h"
#include "engine/ui/ui.h"
#include "game/crosspromo/quarn_placement.h"

class MoreGamesPanel : public engine::Behaviour {
 public:
  static constexpr int kCards = 3;

  engine::Ref<engine::GameObject> panel;
  std::vector<engine::Ref<engine::GameObject>> cards;  // each: icon image, title text, a button
  std::vector<QuarnPlacement::AppInfos> shown;

  void OnClick_Open();
  void OnClick_Close();
  void OnClick_Card(size_t index);

 private:
  void Fill(std::vector<QuarnPlacement::AppInfos> infos);
};
