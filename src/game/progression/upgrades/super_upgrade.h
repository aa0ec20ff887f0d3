#pragma once
// The occasional offer on the weapon-level row: several levels at once for a video.
#include <cstdint>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class UpgradeUIItem;

class SuperUpgrade : public engine::SingletonBehaviour<SuperUpgrade> {
 public:
  int32_t Frequency = 5;
  int32_t Chance = 50;  // percent
  int32_t Power = 10;   // levels
  engine::Ref<engine::GameObject> reward;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> rewardText;

  // The levels a row gains: Power, or what is left below its last level.
  int32_t LevelsFor(const UpgradeUIItem& row) const;
  void ShowRewardOnVideoWatched(UpgradeUIItem& row);
  void OnClick_GetReward();
};
