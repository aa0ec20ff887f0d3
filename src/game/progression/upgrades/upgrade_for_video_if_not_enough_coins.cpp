/*
 * Turns a shortfall in coins into an offer to watch a video. NotEnoughCoins opens the panel and
 * stores the missing amount in reward, and OnVideoWatched later hands that same amount to the
 * reward effect. readyToShow and timer space the offers: showing one clears the flag, and Update
 * counts down until it is set again.
 */
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"

#include "engine/engine.h"
#include "engine/time.h"
#include "game/board/hud/reward_effect.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/utilities.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

void UpgradeForVideoIfNotEnoughCoins::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::NotEnoughCoinsUpgrade, this, &UpgradeForVideoIfNotEnoughCoins::OnVideoWatched);
}

void UpgradeForVideoIfNotEnoughCoins::Update() {
  // While readyToShow is set the timer stands still, so the wait is counted from the last offer
  // shown.
  if (!FeatureEnabled || readyToShow) return;
  timer -= engine::Time::deltaTime();
  if (timer <= 0) readyToShow = true;
}

void UpgradeForVideoIfNotEnoughCoins::NotEnoughCoins(double notEnoughCoinsToUpgrade) {
  const AdsManager* ads = AdsManager::Instance();
  // Without an available video nothing is spent: readyToShow stays set and a later shortfall can
  // still open the offer.
  if (!readyToShow || !ads || !ads->IsVideoAvailable()) return;
  readyToShow = false;
  // Kept in a field because the video finishes later and OnVideoWatched receives no amount.
  reward = notEnoughCoinsToUpgrade;
  timer = FrequencySec;
  DisplayPanel(reward);
}

void UpgradeForVideoIfNotEnoughCoins::DisplayPanel(double notEnoughCoinsToUpgrade) {
  if (panel) {
    panel->SetActive(true);
    if (auto* animator = panel->GetComponent<engine::Animator>()) animator->SetTrigger("Appear");
  }
  if (description)
    description->text = "<color=#FFCE44>OUT OF MONEY?</color> GET INSTANT <color=#FFCE44>" +
                        Utilities::NiceCurrencyFormat(notEnoughCoinsToUpgrade, 2) + "</color> FOR A VIDEO";
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(Sounds::DoubleProductionWatched);
}

void UpgradeForVideoIfNotEnoughCoins::OnClick_WatchVideo() {
  AdsManager* ads = AdsManager::Instance();
  if (ads && ads->IsVideoAvailable()) ads->ShowRewardedVideo(VideoType::NotEnoughCoinsUpgrade);
}

void UpgradeForVideoIfNotEnoughCoins::OnVideoWatched() {
  if (rewardEffectText) rewardEffectText->text = Utilities::NiceCurrencyFormat(reward, 2);
  if (rewardEffect) rewardEffect->PlayRewardEffect(reward);
  if (panel) panel->SetActive(false);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_NotEnoughCoinsUpgrade);
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("not_enough_coins_upgrade_for_rv");
}

void UpgradeForVideoIfNotEnoughCoins::OnCloseUpgradesPanel() {
  if (panel) panel->SetActive(false);
}
