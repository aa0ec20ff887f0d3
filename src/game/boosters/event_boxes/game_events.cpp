/*
 * Shows the box panel and sends each kind of box to its own rewarded video. The state that ties it
 * together is eventType: ShowPanel or ShowVideoByTapOnBox sets it, and the button handlers, which
 * take no arguments, act on it. A panel opens with either its video part or its free part, and
 * closing it has a different result for each.
 */
#include "game/boosters/event_boxes/game_events.h"

#include "engine/game_object.h"
#include "game/board/sound/sound_manager.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/timed_boosts/coins_box_manager.h"
#include "game/boosters/weapon_boxes/two_in_one.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/analytics_manager.h"

namespace GameEvents {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void GameEvents::ShowPanel(const GameEvent& gameEvent, bool forVideo) {
  eventType = gameEvent.EventType;
  // Each opening is a new grant; without this reset, a free box taken earlier would block the next
  // one.
  freeGranted_ = false;
  if (panel) panel->SetActive(true);
  SetText(title, gameEvent.Title);
  if (icon) icon->sprite = gameEvent.Icon;
  SetText(description, gameEvent.Description);
  SetText(watchButtonText, gameEvent.WatchButtonText);
  SetText(destroyButtonText, gameEvent.DestroyButtonText);
  SoundManager::Play(Sounds::OpenGiftPanel);
  if (videoPart) videoPart->SetActive(forVideo);
  if (freePart) freePart->SetActive(!forVideo);
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::OnOpenWeaponboxHUD);
}

// Skips the panel, but must still record the kind first because OnClick_WatchVideo reads it from
// eventType.
void GameEvents::ShowVideoByTapOnBox(const GameEvent& e) {
  eventType = e.EventType;
  OnClick_WatchVideo();
}

void GameEvents::OnClick_WatchVideo() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  switch (eventType) {
    case EventType::TicketsBox:
      ads->ShowRewardedVideo(VideoType::TwoInOne);
      break;
    case EventType::WeaponBox:
      ads->ShowRewardedVideo(VideoType::WeaponBox);
      break;
    case EventType::MagnetBox:
      ads->ShowRewardedVideo(VideoType::MagnetBox);
      break;
    case EventType::CoinsBox:
      if (coinsBoxManager)
        ads->ShowRewardedVideo(VideoType::CoinsBox, coinsBoxManager.get(), &CoinsBoxManager::OnVideoWatched);
      else
        ads->ShowRewardedVideo(VideoType::CoinsBox);
      break;
    case EventType::SpeedBoostBox:
      ads->ShowRewardedVideo(VideoType::SpeedBoostBox);
      break;
    case EventType::BoogieBomb:
      ads->ShowRewardedVideo(VideoType::DiscoBomb);
      break;
    // This kind has no video, so asking for one does nothing.
    case EventType::LevelUpBox:
      break;
  }
}

void GameEvents::OnClick_GetForTickets() {
  // Only a weapon box is sold for tickets.
  if (eventType != EventType::WeaponBox || !tickets) return;
  // The box is granted only once the tickets are really taken. With 1 ticket the first check
  // returns, and the panel stays open.
  if (tickets->GetTicketsCount() < kTicketsPrice || !tickets->DecreaseTicketsCount(kTicketsPrice)) return;
  if (auto* manager = WeaponBox::WeaponBoxManager::Instance()) manager->ShowEffect();
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::WeaponBox_SpendTickets);
  SoundManager::Play(Sounds::BoxOpen);
  HidePanel();
}

void GameEvents::OnClick_GetForFree() {
  if (freeGranted_) return;
  if (eventType == EventType::TicketsBox) {
    if (auto* manager = TwoInOne::TwoInOneManager::Instance()) manager->OnVideoWatched();
  } else if (eventType == EventType::WeaponBox) {
    if (auto* manager = WeaponBox::WeaponBoxManager::Instance()) manager->OnVideoWatched(true);
  } else {
    return;
  }
  // Set only after a grant, so kinds without a free reward leave it false.
  freeGranted_ = true;
  HidePanel();
}

void GameEvents::OnClick_Close() {
  // A second close finds the panel hidden and does nothing, so the timer is not restarted twice.
  if (!PanelShown()) return;
  if (videoPart && videoPart->activeSelf()) {
    // Turning down the video starts the wait for the next weapon box.
    if (auto* spawner = WeaponBox::WeaponsBoxSpawner::Instance()) spawner->StartTimer();
  } else if (!freeGranted_) {
    // Closing the free panel still grants its box, once, and as the free box it is.
    OnClick_GetForFree();
  }
  HidePanel();
}

void GameEvents::HidePanel() {
  if (panel) panel->SetActive(false);
}

}  // namespace GameEvents
