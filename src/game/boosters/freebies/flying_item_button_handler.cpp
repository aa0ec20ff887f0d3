/*
 * Connects the button on its own object to OnClick, which asks for a rewarded video or, failing
 * that, hides the item and restarts its wait.
 */
#include "game/boosters/freebies/flying_item_button_handler.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/monetisation/ads_manager.h"

namespace Features::FlyingItem {

void ButtonHandler::Start() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(this, &ButtonHandler::OnClick);
}

void ButtonHandler::OnClick() {
  AdsManager* ads = AdsManager::Instance();
  if (ads && ads->IsVideoAvailable()) {
    ads->ShowRewardedVideo(VideoType::FlyingItem);
    // The item stays active and its wait is not restarted on this path.
    return;
  }
  gameObject()->SetActive(false);
  if (timer) timer->Restart();
}

}  // namespace Features::FlyingItem
