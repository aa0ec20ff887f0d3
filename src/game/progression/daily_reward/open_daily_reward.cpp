/*
 * Shows and hides the daily reward panel; opening calls RearrangeDaysItems before OnPanelOpen,
 * while closing leaves DailyReward untouched.
 */
#include "game/progression/daily_reward/open_daily_reward.h"

#include "engine/game_object.h"
#include "game/board/sound/sound_manager.h"
#include "game/progression/daily_reward/daily_reward.h"

namespace DailyReward {

void OpenDailyReward::OnClick_OpenPanel() {
  if (dailyRewardPanel) dailyRewardPanel->SetActive(true);
  if (dailyRewardPanelAnimator) dailyRewardPanelAnimator->SetTrigger("Open");
  SoundManager::Play(Sounds::OpenPanel);
  // Without the reference the panel still opens, with the days left as they were.
  if (!dailyReward) return;
  dailyReward->RearrangeDaysItems(false);
  dailyReward->OnPanelOpen();
}

void OpenDailyReward::OnClick_ClosePanel() {
  if (dailyRewardPanel) dailyRewardPanel->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}

}  // namespace DailyReward
