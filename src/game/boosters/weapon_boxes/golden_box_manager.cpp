/*
 * Counts normal weapon boxes as they drop, turns one golden when the count reaches Frequency, and
 * takes that box through its videos to a delivery. OpenPanel shows the offer, OnVideoWatched
 * counts the videos, and the last one brings up a message whose closing removes the box and starts
 * the weapons. spawnedGoldenBox links these steps to the box on the board. The drop count is kept
 * in the prefs, while the video count lives in memory and restarts with a new golden box.
 */
#include "game/boosters/weapon_boxes/golden_box_manager.h"

#include <algorithm>
#include <limits>

#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_buttons_state.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/services/analytics_manager.h"

namespace GameEvents::WeaponBox::Golden {
namespace {
void Report(AnalyticsEvent e) {
  if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(e);
}
}  // namespace

void GoldenBoxManager::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::GoldenWeaponsBox, this, &GoldenBoxManager::OnVideoWatched);
  normalWeaponsDroppedCount = ReadStoredCount(kStoredKey);
}

int32_t GoldenBoxManager::WeaponsToSpawn() const {
  const WeaponBoxManager* normal = WeaponBoxManager::Instance();
  // The fallback equals the normal manager's default, so the texts and the delivery agree without
  // it.
  return normal ? normal->WeaponsToSpawn : 18;
}

void GoldenBoxManager::OnNormalWeaponsDrop(engine::GameObject* box) {
  // While the feature is off a drop is reported but not counted, so the rhythm stays where it was.
  if (!FeatureEnable) {
    Report(AnalyticsEvent::WeaponBoxDrop);
    return;
  }
  normalWeaponsDroppedCount = SaturatingAdd(normalWeaponsDroppedCount, 1);
  // With Frequency 3 the count goes 1, 2, then 3, which turns this box golden and goes back to 0.
  // The comparison also catches a stored count that is already above Frequency.
  if (normalWeaponsDroppedCount >= Frequency) {
    normalWeaponsDroppedCount = 0;
    if (auto* image = box ? box->GetComponent<engine::Image>() : nullptr) image->sprite = GoldenBoxSprite;
    spawnedGoldenBox = box;
    watchedVideosCounter = 0;
    Report(AnalyticsEvent::GoldenWeaponBoxDrop);
  }
  // Saved after the reset, so a golden drop stores 0 and not 3.
  engine::Prefs::SetInt(kStoredKey, normalWeaponsDroppedCount);
}

int32_t GoldenBoxManager::GetMinionIndex() const {
  const MinionsManager* mm = MinionsManager::Instance();
  const int32_t last = mm ? std::max(0, mm->TierCount() - 1) : 0;
  // A delivery tier of 4 gives 7, but in a catalogue of 6 tiers the last index, 5, wins. Without a
  // minions manager the result is 0.
  return std::min(WeaponBoxManager::DeliveryTier() + kTiersAbove, last);
}

std::string GoldenBoxManager::Message() const {
  return "+" + std::to_string(WeaponsToSpawn()) + " NEW EPIC WEAPONS DROPPING NOW. cool!";
}

void GoldenBoxManager::ShowCounter() {
  if (watchedVideosCounterText)
    watchedVideosCounterText->text = std::to_string(watchedVideosCounter) + "/" + std::to_string(kVideosNeeded);
}

void GoldenBoxManager::OpenPanel() {
  if (panel) panel->SetActive(true);
  // Worked out at each opening, so the picture follows a better-boxes level gained since the last
  // one.
  if (weaponImage) weaponImage->sprite = "weapon_" + std::to_string(GetMinionIndex());
  if (descriptionText)
    descriptionText->text = "OPEN THIS WEAPON BOX TO GET INSTANT <color=#FCC62E>+" + std::to_string(WeaponsToSpawn()) +
                            " EPIC</color> WEAPONS!";
  ShowCounter();
  if (auto* buttons = Ads::VideoButtonsState::Instance()) buttons->CheckVideoAvailability();
}

void GoldenBoxManager::OnClick_WatchVideo() {
  // The outcome comes back through the receiver set in Awake, so nothing is counted here.
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::GoldenWeaponsBox);
}

void GoldenBoxManager::OnVideoWatched() {
  // The cap keeps the counter text from going past 2/2.
  watchedVideosCounter = std::min(watchedVideosCounter + 1, kVideosNeeded);
  ShowCounter();
  if (watchedVideosCounter == kVideosNeeded) {
    if (panel) panel->SetActive(false);
    ShowEffect();
  }
  Report(AnalyticsEvent::Video_GoldenWeapons);
  // The buttons are checked again only after a short delay, counted from this video.
  Invoke("CheckVideoAvailability", kCheckVideoDelay, [this] { CheckVideoAvailability(); });
}

void GoldenBoxManager::CheckVideoAvailability() {
  // Only a video that is ready makes the video buttons look available.
  const AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->IsVideoAvailable()) return;
  if (auto* buttons = Ads::VideoButtonsState::Instance()) buttons->SetAvailable();
}

void GoldenBoxManager::ShowEffect() {
  // The message can close after this manager is gone, which the callback tests through the ref.
  engine::Ref<GoldenBoxManager> self(this);
  if (auto* effect = Features::VideoWatchedEffect::Instance())
    effect->ShowEffect(Message(), "weapon_" + std::to_string(GetMinionIndex()), [self] {
      if (self) self->OnVideoEffectClosed();
    });
}

void GoldenBoxManager::OnVideoEffectClosed() {
  // The box may have left the board by now; the weapons are delivered all the same.
  if (engine::GameObject* box = spawnedGoldenBox.get())
    if (auto* object = box->GetComponent<GameEventObject>()) object->RemoveObject();
  spawnedGoldenBox = nullptr;
  // The tier is asked for weapon by weapon, so an upgrade bought during the delivery lifts the
  // weapons still to come.
  delivery_.Add(*this, WeaponsToSpawn(), kFirstWeaponDelay, [this] { return GetMinionIndex(); });
  Report(AnalyticsEvent::GoldenWeaponsStarted);
}

void GoldenBoxManager::OnBoxDestroy() {
  watchedVideosCounter = 0;
  if (panel) panel->SetActive(false);
}

void GoldenBoxManager::OnClick_ClosePanel() {
  if (panel) panel->SetActive(false);
  engine::GameObject* box = spawnedGoldenBox.get();
  // Closing the panel at 0 videos turns the offer down and removes the box. At 1 of 2 the box
  // stays, so the video already watched isn't lost.
  if (!box || watchedVideosCounter != 0) return;
  if (auto* object = box->GetComponent<GameEventObject>()) object->RemoveObject();
  spawnedGoldenBox = nullptr;
}

void GoldenBoxManager::OnUpgradesPrestige() {
  normalWeaponsDroppedCount = 0;
  watchedVideosCounter = 0;
  StopSpawning();
}

}  // namespace GameEvents::WeaponBox::Golden
