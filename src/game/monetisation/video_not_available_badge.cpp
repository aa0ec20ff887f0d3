/*
 * Settles the badge every frame from the panel flag, the time since the level loaded and the ad
 * manager's answer; a missing manager counts as no video.
 */
#include "game/monetisation/video_not_available_badge.h"

#include "engine/time.h"
#include "game/monetisation/ads_manager.h"

namespace Features {

void VideoNotAvailableBadge::Update() {
  if (!badge) return;
  if (!anyPanelActive) {
    badge->SetActive(false);
    return;
  }
  if (engine::Time::timeSinceLevelLoad() <= kSettleSeconds) return;
  const AdsManager* ads = AdsManager::Instance();
  badge->SetActive(ads == nullptr || !ads->IsVideoAvailable());
}

// Lowers the flag as well, or the next Update could show the badge again.
void VideoNotAvailableBadge::HideBadge() {
  anyPanelActive = false;
  if (badge) badge->SetActive(false);
}

}  // namespace Features
