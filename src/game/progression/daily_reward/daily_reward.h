#pragma once
// The daily reward: once the player has reached tier index 6, every 24 hours a crate of the best
// tier reached in this run, with a row of day tiles showing past and coming days.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace DailyReward {

class MinionSpawner;
class Reward;
class Timer;

class DailyReward : public engine::Behaviour {
 public:
  static constexpr const char* kCurrentDayKey = "DailyRewardCurrentDay";
  static constexpr const char* kDayMinionKeyPrefix = "DailyRewardMinion";
  static constexpr float kInitDelay = 3;
  // The button shows above this tier index.
  static constexpr int32_t kShownAboveTier = 5;

  int32_t currentDay = 0;
  bool isAvailable = false;
  std::vector<engine::Ref<Reward>> rewardsLst;
  engine::Ref<engine::GameObject> rewardAvailable, rewardNotAvailable, dailyRewardButton;
  engine::Ref<engine::Image> rewardMinionImage;
  engine::Ref<engine::Text> rewardMinionNameText, currentDayText1, currentDayText2;
  engine::Ref<Timer> timer;
  engine::Ref<MinionSpawner> minionSpawner;

  static std::string DayMinionKey(int32_t day) { return kDayMinionKeyPrefix + std::to_string(day); }

  void Start() override;
  void Init();
  void DisplayCurrentDay();
  void DisplayRewardButton();
  void DisplayAvailableReward();
  void RearrangeDaysItems(bool userJustWasRewarded);
  void OnPanelOpen();
  void OnTimerEnded();
  void OnClick_Claim();

 private:
  static int32_t LastUnlockedMinion();
  // The picture of a tier, held inside the catalogue (the last tier has no next one).
  static std::string SpriteOf(int32_t tier);
  static int32_t StoredDayMinion(int32_t day);
};

}  // namespace DailyReward
