/*
 * Holds the amount promised for a share, shows it in a claim panel after a delay, and on the claim
 * hands it to the reward effect and clears it.
 */
#include "game/services/sharing/share_reward.h"

#include "engine/game_object.h"
#include "game/board/hud/reward_effect.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/services/analytics_manager.h"

void ShareReward::ShowRewardPanelWithDelay(double reward) {
  shareReward = reward;
  Invoke("ShowRewardPanel", kRewardPanelDelay, [this] { ShowRewardPanel(); });
}

void ShareReward::ShowRewardPanel() {
  if (rewardPanel) rewardPanel->SetActive(true);
  if (rewardCoin) rewardCoin->SetActive(true);
  if (rewardText) rewardText->text = Utilities::NiceCurrencyFormat(shareReward, 2);
}

void ShareReward::OnClick_GetReward() {
  SoundManager::Play(Sounds::AchievementGetReward);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::ShareSuccessful);
  if (rewardCoin) rewardCoin->SetActive(false);
  if (rewardPanel) rewardPanel->SetActive(false);
  if (rewardEffect) rewardEffect->PlayRewardEffect(shareReward);
  // Cleared only after the effect has been given the amount; another claim without a new share
  // would pass 0.
  shareReward = 0;
}
