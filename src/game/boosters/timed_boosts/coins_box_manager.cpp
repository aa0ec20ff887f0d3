/*
 * Pays the coins box's reward in two steps: a watched video fixes the amount and shows the
 * message, and closing the message hands that amount to the reward effect. rewardValue carries it
 * between the steps, so what the board produces meanwhile changes nothing.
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
  // Minions worth 10 and 15 coins sum to 25, so the reward is 120 * 25 = 3000; a board without
  // minions gives 0.
  rewardValue = kTicksPaid * produced;
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("coinsbox_shown");
  auto* message = Features::VideoWatchedEffect::Instance();
  // The payout hangs on the message's close callback, so without a message nothing is paid.
  if (!message) return;
  engine::Ref<CoinsBoxManager> self(this);
  message->ShowEffect("YOU GOT " + Utilities::NiceCurrencyFormat(rewardValue, 2) + " COINS BOOST! Nice!", rewardSprite,
                      [self] {
                        // The message closes later, when the manager may be gone, so the reference
                        // is tested first.
                        if (self) self->OnVideoEffectClosed();
                      });
}

void CoinsBoxManager::OnVideoEffectClosed() {
  if (coinsRewardEffectText) coinsRewardEffectText->text = Utilities::NiceCurrencyFormat(rewardValue, 2);
  if (coinsRewardEffect) coinsRewardEffect->PlayRewardEffect(rewardValue);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::coinBoxBoosterVideoClicked);
}

}  // namespace GameEvents
