/*
 * Settles a watched flying-item video in two steps. OnVideoWatched hides the item, fixes the
 * amount and shows the message; OnVideoEffectClosed then plays the coin effect, sends the
 * analytics event and restarts the timer. rewardValue carries the amount from the first step to
 * the second.
 */
#include "game/boosters/freebies/flying_item_reward.h"

#include "game/board/hud/reward_effect.h"
#include "game/board/state/utilities.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/boosters/freebies/weapon_upgrade_price.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/services/analytics_manager.h"

namespace Features::FlyingItem {

void Reward::Start() {
  if (auto* ads = AdsManager::Instance()) ads->SetReceiver(VideoType::FlyingItem, this, &Reward::OnVideoWatched);
}

void Reward::OnVideoWatched() {
  if (flyingItem) flyingItem->SetActive(false);
  // An upgrade price of 1000 gives a reward of 250.
  rewardValue = kShareOfUpgrade * NextWeaponLevelUpgradePrice();
  const std::string text = "YOU GOT " + Utilities::NiceCurrencyFormat(rewardValue) + " COINS BOOST! Nice!";
  // With no message to wait for, the second step runs at once, so the timer restarts either way.
  if (auto* message = VideoWatchedEffect::Instance())
    message->ShowEffect(text, rewardSprite, [this] { OnVideoEffectClosed(); });
  else
    OnVideoEffectClosed();
}

void Reward::OnVideoEffectClosed() {
  if (coinsRewardEffectText) coinsRewardEffectText->text = Utilities::NiceCurrencyFormat(rewardValue);
  if (coinsRewardEffect) coinsRewardEffect->PlayRewardEffect(rewardValue);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_FlyingItem);
  if (timer) timer->Restart();
}

}  // namespace Features::FlyingItem
