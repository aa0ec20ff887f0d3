/*
 * Shows the free-coins button once the player's tier allows it, and runs the panel that pays the
 * reward. isAvailable drives the flow: a player's first offer or the end of the wait sets it,
 * opening the panel then works out the reward, and claiming clears it, starts the next wait and
 * pays.
 */
#include "game/boosters/freebies/free_coins_with_timer.h"

#include "engine/store/prefs.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/utilities.h"
#include "game/boosters/freebies/free_coins_timer.h"
#include "game/services/analytics_manager.h"

namespace Features::FreeCoinsWithTimer {

void FreeCoinsWithTimer::Start() {
  Invoke("Init", kInitDelay, [this] { Init(); });
}

void FreeCoinsWithTimer::Init() {
  initDone_ = true;
  if (TierReached()) DisplayButton();
}

bool FreeCoinsWithTimer::TierReached() const {
  const MinionsManager* minions = MinionsManager::Existing();
  // The limit is exclusive: tier 6 is not enough, tier 7 is.
  return minions && minions->LastUnlockedMinion > kAboveTier;
}

void FreeCoinsWithTimer::Update() {
  // initDone_ holds the button back until the start delay is over, and the activeSelf test stops
  // this from repeating once the button is showing.
  if (initDone_ && button && !button->activeSelf() && TierReached()) DisplayButton();
}

void FreeCoinsWithTimer::DisplayButton() {
  if (button) button->SetActive(true);
  // A player who has never claimed has no stored wait to run out, so the first offer is made
  // available here.
  if (!ReadStoredFlag(kClaimedOnceKey)) isAvailable = true;
  if (isAvailable) ShowFree();
}

void FreeCoinsWithTimer::ShowFree() {
  if (rewardOnSceneText) rewardOnSceneText->text = "FREE!";
  if (freeBadge) freeBadge->SetActive(true);
}

void FreeCoinsWithTimer::OnTimerEnded() {
  isAvailable = true;
  if (claimButton) claimButton->SetActive(true);
  if (rewardCoin) rewardCoin->SetActive(true);
  ShowFree();
}

void FreeCoinsWithTimer::OnClick_OpenPanel() {
  if (panel) panel->SetActive(true);
  SoundManager::Play(Sounds::ButtonClick);
  if (rewardCoin) rewardCoin->SetActive(isAvailable);
  if (claimButton) claimButton->SetActive(isAvailable);
  if (!isAvailable) {
    if (rewardText) rewardText->text = "";
    return;
  }
  const GameManager* gm = GameManager::Instance();
  // OnClick_GetReward pays this stored value without working it out again. At 50 coins per second
  // it is 50 * 180 = 9000; without a GameManager it is 0.
  reward = gm ? gm->CoinsSec * kProductionSeconds : 0;
  if (rewardText) rewardText->text = Utilities::NiceCurrencyFormat(reward, 2);
  ShowFree();
}

void FreeCoinsWithTimer::OnClick_ClosePanel() {
  if (panel) panel->SetActive(false);
  SoundManager::Play(Sounds::ClosePanel);
}

void FreeCoinsWithTimer::OnClick_GetReward() {
  // A second tap before the button hides must not pay twice.
  if (!isAvailable) return;
  isAvailable = false;
  // From now on DisplayButton no longer grants the first offer, and only the end of a wait makes
  // the coins free.
  engine::Prefs::SetInt(kClaimedOnceKey, 1);
  if (timer) timer->Add2HoursToTimer();
  if (auto* gm = GameManager::Instance()) gm->AddCoins(reward);
  if (claimButton) claimButton->SetActive(false);
  if (rewardCoin) rewardCoin->SetActive(false);
  if (rewardText) rewardText->text = "";
  if (freeBadge) freeBadge->SetActive(false);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::GetFreeCoinsWithTimer);
  SoundManager::Play(Sounds::OnLevelUp);
}

}  // namespace Features::FreeCoinsWithTimer
