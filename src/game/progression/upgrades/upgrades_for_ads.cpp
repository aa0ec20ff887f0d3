/*
 * Shows or hides the free-level video buttons and delivers the level once a rewarded video has
 * been watched. A click only asks AdsManager for a video; the level comes from the receivers that
 * Awake registers, through the same ClickOnHold the level button buys with. Each path starts from
 * the level button's image, so a button without a ClickOnHold neither offers nor grants a level.
 */
#include "game/progression/upgrades/upgrades_for_ads.h"

#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/monetisation/ads_manager.h"
#include "game/progression/upgrades/click_on_hold.h"
#include "game/progression/upgrades/upgrade_ui_item.h"

namespace {
void Ask(VideoType vt) {
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(vt);
}
ClickOnHold* HoldOn(const engine::Ref<engine::Image>& image) {
  return image ? image->GetComponent<ClickOnHold>() : nullptr;
}
}  // namespace

void UpgradesForAds::Awake() {
  AdsManager* ads = AdsManager::Instance();
  // Without an ads manager at this moment no receiver is registered, and nothing here tries again
  // later.
  if (!ads) return;
  ads->SetReceiver(VideoType::FasterWeaponsUpgradeForAds, this, &UpgradesForAds::OnFasterWeaponsVideoWatched);
  ads->SetReceiver(VideoType::WeaponsUpgradeForAds, this, &UpgradesForAds::OnWeaponsVideoWatched);
  ads->SetReceiver(VideoType::ProfitUpgradeForAds, this, &UpgradesForAds::OnProfitVideoWatched);
}

void UpgradesForAds::Update() {
  // A first-time player gets no offers for the first 45 seconds after the level loads. The stored
  // key lifts that wait, and since it is written on pause as well as on quit, coming back from the
  // background ends it within the same session too.
  if (engine::Prefs::HasKey(kStartedBeforeKey) || engine::Time::timeSinceLevelLoad() > kNewPlayerWait) UpdateButtons();
}

void UpgradesForAds::OnApplicationPause(bool paused) {
  if (paused) MarkStarted();
}

void UpgradesForAds::OnApplicationQuit() { MarkStarted(); }

void UpgradesForAds::MarkStarted() { engine::Prefs::SetInt(kStartedBeforeKey, 1); }

void UpgradesForAds::UpdateButtons() {
  UpdateButton(fasterWeaponsImg, fasterWeaponsBtn, fasterWeaponsBehind);
  UpdateButton(weaponsImg, weaponsBtn, weaponsBehind);
  UpdateButton(profitImg, profitBtn, profitBehind);
}

void UpgradesForAds::UpdateButton(const engine::Ref<engine::Image>& image,
                                  const engine::Ref<engine::GameObject>& button,
                                  const engine::Ref<engine::GameObject>& behind) {
  // The row's own state decides, not the look of its button: the grey look also means MAX.
  const ClickOnHold* hold = HoldOn(image);
  const bool eligible =
      image && image->gameObject()->activeInHierarchy() && hold && hold->upgrade && hold->upgrade->WantsFreeLevel();
  // Update repeats this every frame, so the active state is written only when it changes.
  if (button && button->activeSelf() != eligible) button->SetActive(eligible);
  if (behind && behind->activeSelf() != eligible) behind->SetActive(eligible);
}

void UpgradesForAds::GrantLevel(const engine::Ref<engine::Image>& image) {
  if (ClickOnHold* hold = HoldOn(image)) hold->UpgradeVideoWatched();
}

void UpgradesForAds::OnClick_FasterWeaponsAds() { Ask(VideoType::FasterWeaponsUpgradeForAds); }
void UpgradesForAds::OnClick_WeaponsAds() { Ask(VideoType::WeaponsUpgradeForAds); }
void UpgradesForAds::OnClick_ProfitAds() { Ask(VideoType::ProfitUpgradeForAds); }
void UpgradesForAds::OnFasterWeaponsVideoWatched() { GrantLevel(fasterWeaponsImg); }
void UpgradesForAds::OnWeaponsVideoWatched() { GrantLevel(weaponsImg); }
void UpgradesForAds::OnProfitVideoWatched() { GrantLevel(profitImg); }
