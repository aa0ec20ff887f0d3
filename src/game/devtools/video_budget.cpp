/*
 * Counts the rewarded videos that reach the screen and says whether another may start. Start
 * subscribes to the ad service's displayed event and OnDestroy gives the token back. AllowsVideo
 * first needs a ready video, then compares the count with the limit.
 */
#include "game/devtools/video_budget.h"

#include "game/monetisation/ads_manager.h"
#include "game/monetisation/max_manager.h"

namespace {

platform::AdMediation* Mediation() {
  MaxManager* max = MaxManager::Existing();
  return max ? max->mediation.get() : nullptr;
}

}  // namespace

void VideoBudget::Start() {
  platform::AdMediation* mediation = Mediation();
  if (!mediation) return;
  engine::Ref<VideoBudget> self(this);
  // Counted as shown, not as paid: a video on screen has already spent its place in the budget.
  token_ = mediation->Rewarded.OnAdDisplayedEvent.Subscribe([self](const std::string&, const platform::AdInfo&) {
    if (self) ++self->shown_;
  });
}

void VideoBudget::OnDestroy() {
  if (platform::AdMediation* mediation = Mediation(); mediation && token_)
    mediation->Rewarded.OnAdDisplayedEvent.Unsubscribe(token_);
}

bool VideoBudget::AllowsVideo() {
  const AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->IsVideoAvailable()) return false;
  const VideoBudget* budget = Existing();
  // With videos at 2, a shown_ of 1 still allows one and a shown_ of 2 refuses; a limit of 0
  // refuses from the start.
  return !budget || budget->videos < 0 || budget->shown_ < budget->videos;
}
