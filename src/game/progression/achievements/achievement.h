#pragma once
// One achievement: a count through three levels (bronze, silver, gold), each paying its own coin
// reward. Levels reached and rewards collected are counted apart, so a reward not yet collected is
// kept when the next level is reached, and one collect pays every reward waiting.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/ui.h"
#include "game/progression/achievements/achievements_enum.h"

class Achievements;

class Achievement {
 public:
  static constexpr int kLevels = 3;

  AchievementsEnum achievementsEnum = AchievementsEnum::MergeExplorer;
  std::array<std::string, kLevels> LevelNames;
  std::array<double, kLevels> Rewards{};
  std::array<int32_t, kLevels> Points{};
  std::string DescriptionStart, DescriptionEnd;
  engine::Ref<engine::Text> NameText, DescriptionText, RewardText, ProgressText;
  std::vector<engine::Ref<engine::GameObject>> GoldStars;
  engine::Ref<engine::Image> CupImage, ButtonImage, ProgressSliderImage;

  // The cup shown, 0 to 2.
  int32_t currLevel() const { return levelsReached_ < kLevels ? levelsReached_ : kLevels - 1; }
  int32_t currPoints() const { return currPoints_; }
  bool rewardAvailable() const { return levelsCollected_ < levelsReached_; }
  int32_t levelsReached() const { return levelsReached_; }
  int32_t levelsCollected() const { return levelsCollected_; }
  // The coins one collect would pay now.
  double WaitingReward() const;

  // Counts one action; returns the levels it reached (0 in most calls).
  int Increase();
  // Pays every waiting reward through the game manager; false when none waits.
  bool GetReward();
  void UpdateUI(const Achievements& owner) const;
  // Only the count and its bar: what changes when a count stays below the next level.
  void UpdateProgressUI() const;

  // Stored progress.
  void Restore(int32_t points, int32_t reached, int32_t collected);
  // The older save file's level (0 to 2), count and waiting flag.
  void RestoreFromOlderSave(int32_t level, int32_t points, bool rewardWaiting);
  void Reset();

 private:
  int32_t currPoints_ = 0;
  int32_t levelsReached_ = 0;
  int32_t levelsCollected_ = 0;
  // Reaches every level whose count is met; returns how many.
  int ReachLevelsMet();
};
