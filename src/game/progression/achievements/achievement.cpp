/*
 * Turns a running count into levels reached and coins owed. Increase and both restores pass
 * through ReachLevelsMet, which compares the count with the thresholds; GetReward then pays for
 * the gap between levelsCollected_ and levelsReached_ and closes it. The code keeps 0 <= collected
 * <= reached <= kLevels, which the array lookups rely on. Progress changes in memory here, and the
 * owning list writes it to the prefs.
 */
#include "game/progression/achievements/achievement.h"

#include <algorithm>

#include "engine/game_object.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/progression/achievements/achievements.h"
#include "game/ui/amount_text.h"

double Achievement::WaitingReward() const {
  double sum = 0;
  // Rewards is indexed from 0, so with one level collected and three reached this adds Rewards[1]
  // and Rewards[2].
  for (int32_t level = levelsCollected_; level < levelsReached_; ++level) sum += Rewards[static_cast<size_t>(level)];
  return sum;
}

int Achievement::Increase() {
  // The first discovery is tier index 1: tier 0 was known from the start, so the count starts at 2.
  if (achievementsEnum == AchievementsEnum::MergeExplorer && currPoints_ == 0) {
    currPoints_ = 2;
  } else if (currPoints_ < INT32_MAX) {
    currPoints_ += 1;
  }
  return ReachLevelsMet();
}

int Achievement::ReachLevelsMet() {
  int reached = 0;
  // A loop, because a restored count may meet several levels at once: thresholds 25, 250 and 2500
  // with a count of 300 give 2. It stops at the first unmet threshold, so Points must ascend.
  while (levelsReached_ < kLevels && currPoints_ >= Points[static_cast<size_t>(levelsReached_)]) {
    ++levelsReached_;
    ++reached;
  }
  return reached;
}

bool Achievement::GetReward() {
  if (!rewardAvailable()) return false;
  // Summed before levelsCollected_ moves; afterwards the range is empty and the sum 0.
  const double reward = WaitingReward();
  levelsCollected_ = levelsReached_;
  if (auto* gm = GameManager::Instance()) gm->AddCoins(reward);
  return true;
}

void Achievement::UpdateUI(const Achievements& owner) const {
  const auto level = static_cast<size_t>(currLevel());
  if (NameText) NameText->text = LevelNames[level];
  if (DescriptionText)
    DescriptionText->text = DescriptionStart + " " + std::to_string(Points[level]) + " " + DescriptionEnd;
  for (size_t i = 0; i < GoldStars.size(); ++i)
    if (GoldStars[i]) GoldStars[i]->SetActive(static_cast<int32_t>(i) < levelsReached_);
  if (CupImage) CupImage->sprite = level == 0 ? owner.BronzeCupSpr : level == 1 ? owner.SilverCupSpr : owner.GoldCupSpr;
  // A waiting reward shows what the collect pays; otherwise what the next level will pay.
  const double shown = rewardAvailable() ? WaitingReward() : Rewards[level];
  ui::ShowAmounts(RewardText.get(), [shown] { return Utilities::NiceCurrencyFormat(shown, 2); });
  if (ButtonImage) ButtonImage->sprite = rewardAvailable() ? owner.GreenButtonSpr : owner.GrayButtonSpr;
  UpdateProgressUI();
}

void Achievement::UpdateProgressUI() const {
  const int32_t target = Points[static_cast<size_t>(currLevel())];
  if (ProgressText) ProgressText->text = std::to_string(currPoints_) + "/" + std::to_string(target);
  // The count keeps rising after gold, so 2600 of 2500 is held at a full bar.
  if (ProgressSliderImage)
    ProgressSliderImage->fillAmount =
        target > 0 ? std::min(1.f, static_cast<float>(currPoints_) / static_cast<float>(target)) : 1.f;
}

void Achievement::Restore(int32_t points, int32_t reached, int32_t collected) {
  currPoints_ = std::max(points, 0);
  levelsReached_ = std::clamp(reached, 0, kLevels);
  // Clamped after levelsReached_, which is its upper limit.
  levelsCollected_ = std::clamp(collected, 0, levelsReached_);
  ReachLevelsMet();
}

void Achievement::RestoreFromOlderSave(int32_t level, int32_t points, bool rewardWaiting) {
  // The older file counts levels completed (0 to 2) and one waiting flag for the last of them.
  int32_t reached = std::clamp(level, 0, kLevels - 1);
  if (rewardWaiting && reached == 0) reached = 1;
  // Level 2 with the flag set becomes 2 reached and 1 collected, so one reward waits.
  Restore(points, reached, rewardWaiting ? reached - 1 : reached);
}

void Achievement::Reset() {
  currPoints_ = 0;
  levelsReached_ = 0;
  levelsCollected_ = 0;
}
