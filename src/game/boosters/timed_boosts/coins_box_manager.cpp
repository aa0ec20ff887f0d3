/*
 * Turns a watched video into a coin reward sized by the current board. OnVideoWatched, registered
 * with AdsManager in Awake, adds up what the minions produce, multiplies it and shows a message.
 * The callback given to that message leads to PayReward, which fills in the text and starts the
 * flight.
 */
#include "game/boosters/timed_boosts/coins_box_manager.h"

#include "engine/engine.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/minion.h"
#include "game/board/hud/reward_effect.h"
#include "game/board/state/utilities.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace GameEvents {

void CoinsBoxManager::Awake() {
  if (auto* ads = AdsManager::Instance()) ads->SetReceiver(VideoType::CoinsBox, this, &CoinsBoxManager::OnVideoWatched);
}

void CoinsBoxManager::OnVideoWatched() {
  double produced = 0;
  for (const Minion* m : engine::ActiveScene().FindObjectsOfType<Minion>()) produced += m->GetProduceCoinsValue();
  // Minions producing 10, 20 and 5 give 35, so the reward is 120 * 35 = 4200; an empty board gives
  // 0.
  const double reward = kTicksPaid * produced;
  rewardValue = reward;
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("coinsbox_shown");
  auto* message = Features::VideoWatchedEffect::Instance();
  if (!message) return;
  // The callback may run after this manager is gone, so it holds a Ref and tests it first.
  engine::Ref<CoinsBoxManager> self(this);
  // Each message pays what its own video earned, also when a later box's video came in meanwhile.
  message->ShowEffect("YOU GOT " + Utilities::NiceCurrencyFormat(reward, 2) + " COINS BOOST! Nice!", rewardSprite,
                      [self, reward] {
                        if (self) self->PayReward(reward);
                      });
}

void CoinsBoxManager::OnVideoEffectClosed() { PayReward(rewardValue); }

void CoinsBoxManager::PayReward(double reward) {
  // The effect refuses a second flight within its guard; this one waits its turn instead of being lost.
  if (coinsRewardEffect && !coinsRewardEffect->canPlay) {
    Invoke("PayReward", kRetrySeconds, [this, reward] { PayReward(reward); });
    return;
  }
  // Written only once the flight can start, so a waiting reward does not replace the amount shown
  // for the one before it.
  if (coinsRewardEffectText) coinsRewardEffectText->text = Utilities::NiceCurrencyFormat(reward, 2);
  if (coinsRewardEffect) coinsRewardEffect->PlayRewardEffect(reward);
  // Reached once per reward, because a postponed call returns above.
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::coinBoxBoosterVideoClicked);
}

}  // namespace GameEvents
