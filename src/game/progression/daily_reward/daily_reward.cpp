/*
 * Runs the cycle of daily claims around three pieces of state: the stored count of claimed days,
 * the flag that a reward is due, and the wait kept by the timer. A claim restarts the timer,
 * stores the tier given for that day, passes the tier to the spawner and raises the count. When
 * the wait is over the timer calls OnTimerEnded, which makes the next reward due. The best tier is
 * asked of MinionsManager at each use, so pictures and rewards follow the player's progress.
 */
#include "game/progression/daily_reward/daily_reward.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/minion_catalogue.h"
#include "game/progression/daily_reward/minion_spawner.h"
#include "game/progression/daily_reward/reward.h"
#include "game/progression/daily_reward/timer.h"
#include "game/services/analytics_manager.h"

namespace DailyReward {

void DailyReward::Start() {
  // Init looks at the timer's state and the best tier, so it runs late enough for Timer::Start to
  // have restored a stored wait first.
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void DailyReward::Init() {
  currentDay = ReadStoredCount(kCurrentDayKey);
  // Days were claimed but no wait is stored: nothing can ever end it, so the reward is due.
  if (currentDay > 0 && !isAvailable && !(timer && timer->isActivated) &&
      !engine::Prefs::HasKey(Timer::kTimeToNextKey)) {
    engine::Log::Warning("The daily reward has no stored wait after day " + std::to_string(currentDay) +
                         "; the reward is available");
    isAvailable = true;
  }
  DisplayCurrentDay();
  if (LastUnlockedMinion() > kShownAboveTier) DisplayRewardButton();
}

void DailyReward::DisplayCurrentDay() {
  // The number is the count of claimed days, except that 0 shows as 1: before and after the first
  // claim the text is "1", after the second it is "2".
  const std::string day = std::to_string(currentDay == 0 ? 1 : currentDay);
  if (currentDayText1) currentDayText1->text = day;
  if (currentDayText2) currentDayText2->text = day;
}

void DailyReward::DisplayRewardButton() {
  if (dailyRewardButton) dailyRewardButton->SetActive(true);
  // The first reward needs no wait: with nothing claimed yet it is due as soon as the button
  // appears.
  if (currentDay == 0) {
    isAvailable = true;
    DisplayAvailableReward();
    DisplayCurrentDay();
  }
}

void DailyReward::DisplayAvailableReward() {
  if (rewardNotAvailable) rewardNotAvailable->SetActive(false);
  if (rewardAvailable) rewardAvailable->SetActive(true);
  const int32_t tier = LastUnlockedMinion();
  if (rewardMinionImage) rewardMinionImage->sprite = SpriteOf(tier);
  if (rewardMinionNameText) rewardMinionNameText->text = "#" + std::to_string(tier);
}

// The count of claimed days is also the index of the next tile. With currentDay 2, tiles 0 and 1
// show the tiers stored for them, tile 2 the next reward and the later tiles best + 1. Right after
// a claim tile 2 shows best + 1 too, since the best tier itself has just been given.
void DailyReward::RearrangeDaysItems(bool userJustWasRewarded) {
  const int32_t best = LastUnlockedMinion();
  for (size_t i = 0; i < rewardsLst.size(); ++i) {
    Reward* tile = rewardsLst[i].get();
    if (tile == nullptr) continue;
    const auto day = static_cast<int32_t>(i);
    if (day < currentDay) {
      tile->MarkRewardWasGiven(SpriteOf(StoredDayMinion(day)));
    } else if (day == currentDay) {
      tile->SetReward(SpriteOf(userJustWasRewarded ? best + 1 : best));
    } else {
      tile->SetReward(SpriteOf(best + 1));
    }
  }
  if (isAvailable) DisplayAvailableReward();
}

void DailyReward::OnPanelOpen() {
  if (isAvailable) {
    DisplayAvailableReward();
    return;
  }
  if (rewardAvailable) rewardAvailable->SetActive(false);
  if (rewardNotAvailable) rewardNotAvailable->SetActive(true);
  RearrangeDaysItems(false);
}

void DailyReward::OnTimerEnded() {
  isAvailable = true;
  DisplayAvailableReward();
}

void DailyReward::OnClick_Claim() {
  // The claim button hides with the claim; a second tap in the same moment must not pay twice.
  if (!isAvailable) return;
  if (timer) timer->Add24HoursToTimer();
  isAvailable = false;
  if (rewardAvailable) rewardAvailable->SetActive(false);
  if (rewardNotAvailable) rewardNotAvailable->SetActive(true);
  const int32_t tier = LastUnlockedMinion();
  // The key uses the count before it is raised, so the first claim is stored for day 0.
  // RearrangeDaysItems reads it back for that tile and has to run after this write.
  engine::Prefs::SetInt(DayMinionKey(currentDay), tier);
  currentDay = SaturatingAdd(currentDay, 1);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::DailyReward_Day, currentDay);
  SoundManager::Play(Sounds::AchievementUnlocked);
  // This only queues the crate; the spawner drops it in a later Update, once a cell is free.
  if (minionSpawner) minionSpawner->AllowToSpawn(tier);
  RearrangeDaysItems(true);
  DisplayCurrentDay();
  engine::Prefs::SetInt(kCurrentDayKey, currentDay);
}

int32_t DailyReward::LastUnlockedMinion() {
  const MinionsManager* minions = MinionsManager::Instance();
  return minions ? minions->LastUnlockedMinion : 0;
}

std::string DailyReward::SpriteOf(int32_t tier) {
  const MinionsManager* minions = MinionsManager::Instance();
  if (minions == nullptr || minions->Sprites.empty()) return "";
  return minions->Sprites[std::clamp(tier, 0, minions->TierCount() - 1)];
}

int32_t DailyReward::StoredDayMinion(int32_t day) {
  return ReadStoredIntInRange(DayMinionKey(day), 0, kTierCount - 1, 0);
}

}  // namespace DailyReward
