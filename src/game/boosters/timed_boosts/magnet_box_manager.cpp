/*
 * Passes the magnet box's video reward on to the ticket magnet: the watched video shows a message,
 * and closing it activates the magnet. No time is kept here; the running time is up to
 * MagnetMerge.
 */
#include "game/boosters/timed_boosts/magnet_box_manager.h"

#include "engine/engine.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace GameEvents {

void MagnetBoxManager::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::MagnetBox, this, &MagnetBoxManager::OnVideoWatched);
}

void MagnetBoxManager::OnVideoWatched() {
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("magnetbox_shown");
  auto* message = Features::VideoWatchedEffect::Instance();
  // Without a message there is no close callback, and the magnet is not started.
  if (!message) return;
  engine::Ref<MagnetBoxManager> self(this);
  // The text says 3 minutes even when a running magnet gains more.
  message->ShowEffect("MAGNET IS WORKING FOR 3 MIN NOW! Hurray!", rewardSprite, [self] {
    if (self) self->OnVideoEffectClosed();
  });
}

void MagnetBoxManager::OnVideoEffectClosed() {
  // BuildTimedBoosts sets this link; if it is empty no magnet starts, but the event is still sent.
  if (magnetMerge) magnetMerge->ActivateFromVideoWatching();
  if (auto* analytics = AnalyticsManager::Instance())
    analytics->SendEvent(AnalyticsEvent::magnetBoxBoosterVideoClicked);
}

}  // namespace GameEvents
