/*
 * Offers a rewarded video that prolongs a running bonus. A booster near its end calls ShowPanel
 * and then DisplaySecondsLeft with the same bonus; ShowPanel remembers it in bonusToExtend, and
 * OnVideoWatched later uses that to choose which booster to extend. Between offers, readyToShow
 * stays false until Update has counted timer down.
 */
#include "game/boosters/ticket_boosters/extend_bonus_for_video.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/ticket_boosters/booster_kit.h"
#include "game/boosters/ticket_boosters/faster_weapon_drop.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/config/simple_version.h"
#include "game/monetisation/ads_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace Tickets {
namespace {

void Track(engine::GameObject* from, std::string_view name) {
  if (auto* social = from->scene()->FindObjectOfType<Palzo::PalzoAnalyticsManager>()) social->TrackEvent(name);
}

}  // namespace

void ExtendBonusForVideo::Awake() {
  if (auto* ads = AdsManager::Instance())
    ads->SetReceiver(VideoType::ExtendBonus, this, &ExtendBonusForVideo::OnVideoWatched);
}

void ExtendBonusForVideo::Update() {
  if (!FeatureEnabled || readyToShow) return;
  timer -= engine::Time::deltaTime();
  if (timer <= 0) readyToShow = true;
}

// An open panel also counts as a refusal, so a second booster cannot take over an offer that is
// already on screen.
bool ExtendBonusForVideo::CanShowPanel() const {
  const AdsManager* ads = AdsManager::Instance();
  return !PanelShown() && readyToShow && !Configuration::SimpleVersion::IsEnabled() &&
         engine::Time::timeSinceLevelLoad() > kQuietStartSeconds && ads && ads->IsVideoAvailable();
}

void ExtendBonusForVideo::ShowPanel(BonusType bonus) {
  // The faster drop and the magnet call this on every frame of their last seconds, so the repeated
  // calls must fall out here. Otherwise the timer would restart and the animation would replay
  // each frame.
  if (!CanShowPanel()) return;
  readyToShow = false;
  bonusToExtend = bonus;
  timer = static_cast<float>(FrequencyTimerSec);
  if (panel) panel->SetActive(true);
  if (panelAnimator) panelAnimator->SetTrigger("Appear");
}

void ExtendBonusForVideo::DisplaySecondsLeft(int seconds, BonusType bonus) {
  // Two boosters may be near their end together; only the one the panel was opened for may write
  // its countdown.
  if (bonus != bonusToExtend) return;
  const char* prefix = "MAGNET WILL END IN: <color=#FB2020>";
  const std::string* sprite = &magnetSpr;
  if (bonus == BonusType::FasterBoxes) {
    prefix = "FASTER BOXES WILL END IN: <color=#FB2020>";
    sprite = &fasterBoxesSpr;
  } else if (bonus == BonusType::DoubleCoinsProduction) {
    prefix = "X2 BOOST WILL END IN: <color=#FB2020>";
    sprite = &doubleProductionSpr;
  }
  if (descriptionText) descriptionText->text = prefix + std::to_string(seconds) + " SECONDS</color>";
  if (iconImage) iconImage->sprite = *sprite;
  // Callers pass whole seconds cut down from a float, so 0.9 s left arrives as 0 and closes the
  // offer.
  if (seconds <= 0) OnClick_Close();
}

void ExtendBonusForVideo::OnClick_Close() {
  if (!PanelShown()) return;
  panel->SetActive(false);
  readyToShow = false;
  // The wait starts again from the moment of closing, 60 s by default, and not from when the offer
  // appeared.
  timer = static_cast<float>(FrequencyTimerSec);
}

void ExtendBonusForVideo::OnClick_WatchVideo() {
  AdsManager* ads = AdsManager::Instance();
  // Availability is asked again because it may have changed since the panel opened. The panel
  // stays up until the video is watched or the offer closes.
  if (ads && ads->IsVideoAvailable()) ads->ShowRewardedVideo(VideoType::ExtendBonus);
}

// The panel is hidden directly, which leaves the wait begun by ShowPanel running. A booster that
// ended during the video is started anew by its own ExtendBonus where it supports that, as the
// magnet and the faster drop do.
void ExtendBonusForVideo::OnVideoWatched() {
  if (panel) panel->SetActive(false);
  switch (bonusToExtend) {
    case BonusType::DoubleCoinsProduction:
      if (!doubleCoinsProduction) {
        engine::Log::Warning("No double coin production in the scene to extend");
        break;
      }
      BoosterKit::Report(AnalyticsEvent::Video_ExtendX2BoostBonus);
      Track(gameObject(), "video_extend_x2_boost_bonus");
      doubleCoinsProduction->ExtendBonus();
      break;
    case BonusType::FasterBoxes:
      BoosterKit::Report(AnalyticsEvent::Video_ExtendFasterBoxesBonus);
      Track(gameObject(), "video_extend_faster_boxes_bonus");
      if (fasterWeaponDrop) fasterWeaponDrop->ExtendBonus();
      break;
    case BonusType::Magnet:
      BoosterKit::Report(AnalyticsEvent::Video_ExtendMagnetBonus);
      Track(gameObject(), "video_extend_magnet_bonus");
      if (magnetMerge) magnetMerge->ExtendBonus();
      break;
  }
}

}  // namespace Tickets
