/*
 * Takes a weapon box from opening to delivery. OnVideoWatched reports the video, ShowEffect shows
 * the message, and the message's close callback hands the weapons to the delivery. That callback
 * is made in Awake, so ShowEffect needs Awake to have run. The golden box builds on DeliveryTier
 * and has a delivery of its own.
 */
#include "game/boosters/weapon_boxes/weapon_box_manager.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "game/board/grid/minions_manager.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/monetisation/ads_manager.h"
#include "game/monetisation/video_watched_effect.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace GameEvents::WeaponBox {

void WeaponBoxManager::Awake() {
  // OnVideoWatched has two overloads; the cast picks the one without arguments, which counts as a
  // paid-for video.
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::WeaponBox, this,
                     static_cast<void (WeaponBoxManager::*)()>(&WeaponBoxManager::OnVideoWatched));
  BindCloseCallback();
}

void WeaponBoxManager::BindCloseCallback() {
  // The callback is handed to the message and can outlive this manager, hence the ref and not a
  // bare this.
  engine::Ref<WeaponBoxManager> self(this);
  onVideoEffectClose = [self] {
    if (self) self->OnVideoEffectClosed();
  };
}

std::string WeaponBoxManager::Message() const {
  return "+" + std::to_string(WeaponsToSpawn) + " NEW WEAPONS DROPPING NOW. cool!";
}

int32_t WeaponBoxManager::DeliveryTier() {
  const MinionsManager* mm = MinionsManager::Instance();
  // The floor of 0 keeps the range valid for an empty catalogue, as std::clamp needs its upper
  // bound not below the lower. Level 5 with 4 tiers gives 3.
  const int32_t last = mm ? std::max(0, mm->TierCount() - 1) : 0;
  // The better-boxes upgrade, second in the list, sets the tier a delivery drops.
  return std::clamp(UpgradesManager::LevelAt(UpgradeSlot::BetterBoxes), 0, last);
}

void WeaponBoxManager::OnVideoWatched(bool forFree) {
  // A free box skips both reports but gets the same message and the same weapons.
  if (!forFree) {
    if (auto* social = gameObject()->scene()->FindObjectOfType<Palzo::PalzoAnalyticsManager>())
      social->TrackEvent("weaponbox_shown");
    if (auto* analytics = AnalyticsManager::Instance()) analytics->SendEvent(AnalyticsEvent::Video_WeaponBox);
  }
  ShowEffect();
}

void WeaponBoxManager::ShowEffect() {
  // The counter is not reset here: a delivery still running keeps the weapons it owes.
  if (auto* effect = Features::VideoWatchedEffect::Instance())
    effect->ShowEffect(Message(), rewardSprite, onVideoEffectClose);
}

void WeaponBoxManager::OnVideoEffectClosed() {
  // If a delivery still runs, the 18 are added to what it owes, so a second box makes a target of
  // 36.
  delivery_.Add(*this, WeaponsToSpawn, kFirstWeaponDelay, [] { return DeliveryTier(); });
  if (auto* analytics = AnalyticsManager::Instance())
    analytics->SendEvent(AnalyticsEvent::weaponBoxBoosterVideoClicked);
}

void WeaponBoxManager::StopSpawning() {
  delivery_.Stop();
  // Golden weapons come from a separate delivery, which stopping the one above doesn't touch.
  if (auto* golden = Golden::GoldenBoxManager::Instance()) golden->StopSpawning();
}

}  // namespace GameEvents::WeaponBox
