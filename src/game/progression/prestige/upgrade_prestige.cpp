/*
 * Offers a fresh start in return for a rewarded video and carries it out. OnUpgrade counts
 * purchases of three upgrades, and when all three reach the threshold for the current
 * prestigesCounter the scene button appears for a limited time. The button opens the panel, the
 * panel asks for the video, and the reset itself waits for OnVideoWatched, which Awake hands to
 * AdsManager. prestigesCounter is kept in Prefs and sets both the next threshold and the income
 * factor.
 */
#include "game/progression/prestige/upgrade_prestige.h"

#include <string>

#include "engine/engine.h"
#include "engine/store/prefs.h"
#include "engine/time.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/locks/remove_box_and_make_cell_empty_on_click.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/statistics.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/event_boxes/game_event_object.h"
#include "game/boosters/event_boxes/round_booster_handler.h"
#include "game/boosters/event_boxes/round_booster_manager.h"
#include "game/boosters/pinata/pinata_head_box.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/weapon_boxes/golden_box_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/monetisation/ads_manager.h"
#include "game/progression/prestige/prestige_reset.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"

namespace Upgrades {

void UpgradePrestige::OnAttached() {
  if (gameObject()->isTemplate()) return;
  instance_ = this;
}

void UpgradePrestige::Awake() {
  if (auto* ads = AdsManager::Instance()) ads->SetSimpleVersionPrestigeReceiver(this, &UpgradePrestige::OnVideoWatched);
}

void UpgradePrestige::Start() {
  // The counter and the three levels must be read before purchases are counted, because OnUpgrade
  // only adds to them and does not read the stored values again. An upgrade with nothing stored
  // starts at 0.
  prestigesCounter = ReadStoredCount(kCounterKey);
  if (sceneButton)
    if (auto* button = sceneButton->GetComponent<engine::Button>())
      button->onClick.AddListener(this, &UpgradePrestige::OpenPanel);
  fasterWeaponsLevel = StoredInt(FasterBoxes::kKey).value_or(0);
  betterWeaponsLevel = StoredInt(BetterBoxes::kKey).value_or(0);
  profitLevel = StoredInt(For_Coins::Profit::kKey).value_or(0);
}

void UpgradePrestige::OnUpgrade(const UpgradeBase* upgrade) {
  if (!Enabled || !upgrade) return;
  // The concrete type decides which count rises; other upgrades leave all three as they are.
  if (dynamic_cast<const FasterBoxes*>(upgrade))
    ++fasterWeaponsLevel;
  else if (dynamic_cast<const BetterBoxes*>(upgrade))
    ++betterWeaponsLevel;
  else if (dynamic_cast<const For_Coins::Profit*>(upgrade))
    ++profitLevel;
  CheckActivation();
}

void UpgradePrestige::CheckActivation() {
  // Keeps the index inside levelsToPrestige, which has kMostPrestiges entries. After the fourth
  // prestige the button is no longer offered.
  if (prestigesCounter >= kMostPrestiges || prestigesCounter < 0) return;
  const int32_t need = levelsToPrestige[static_cast<size_t>(prestigesCounter)];
  // The weakest of the three decides: after one prestige the threshold is 14, so levels 20, 14 and
  // 13 are not enough.
  if (fasterWeaponsLevel < need || betterWeaponsLevel < need || profitLevel < need) return;
  // A button already on show keeps its running timer, so further purchases do not prolong the
  // offer. Once the time has run out, canBeActivated keeps purchases from bringing it back.
  if (ButtonShown() || !canBeActivated || !sceneButton) return;
  sceneButton->SetActive(true);
  buttonTimer = 0;
}

void UpgradePrestige::Update() {
  if (!ButtonShown()) return;
  // Counted in unscaled time, so slowing or stopping the game does not stretch the ten minutes.
  buttonTimer += engine::Time::unscaledDeltaTime();
  if (buttonTimer < kButtonSeconds) return;
  // sceneButton needs no check of its own here, as ButtonShown() is true only when it is set.
  sceneButton->SetActive(false);
  canBeActivated = false;
}

void UpgradePrestige::OpenPanel() {
  if (panel) panel->SetActive(true);
  // Two is added because the text promises the factor after this prestige, while GetIncomeFactor()
  // gives the present one. With no prestige yet the income is X1 and the text says X2.
  if (description)
    description->text = "RESET YOUR WEAPONS AND START FROM SCRATCH WITH <color=#FCC62E>X" +
                        std::to_string(prestigesCounter + 2) + " INCOME!</color>";
}

void UpgradePrestige::OnClick_ClosePanel() {
  if (panel) panel->SetActive(false);
}

void UpgradePrestige::OnClick_Prestige() {
  // Nothing is reset on the click; without an AdsManager it has no effect.
  if (auto* ads = AdsManager::Instance()) ads->ShowRewardedVideo(VideoType::PrestigeBoost);
}

void UpgradePrestige::OnVideoWatched() {
  if (panel) panel->SetActive(false);
  // Hiding the button also stops its timer, since Update returns early while it is not shown.
  if (sceneButton) sceneButton->SetActive(false);
  // Raised and stored before the resets, so the new income factor already holds while they run.
  prestigesCounter = SaturatingAdd(prestigesCounter, 1);
  engine::Prefs::SetInt(kCounterKey, prestigesCounter);
  // Needs to come before LastUnlockedMinion is cleared below, while this run's tier is still
  // there.
  Prestige::StoreHighestReached();
  Prestige::ZeroCoins();
  if (auto* statistics = Statistics::Instance()) statistics->OnNewRun();
  if (magnetMerge) magnetMerge->SetMagnetToPauseAfterPrestige();
  Prestige::ScheduleWeaponRemoval(*this);
  if (MinionsManager* mm = MinionsManager::Instance()) mm->LastUnlockedMinion = 0;
  if (UpgradesManager* upgrades = UpgradesManager::Instance()) upgrades->ResetAllCoinsUpgrades();
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(Sounds::SuccesfulPurchase);
  auto* analytics = AnalyticsManager::Instance();
  if (analytics) analytics->SendEvent(AnalyticsEvent::ApplyPrestige);
  Prestige::ForgetWeapons();
  Prestige::GuardCoins(*this, totalCoinsText);
  Prestige::StopWeaponBox();
  // The next threshold is counted from nothing again: after the first prestige each of the three
  // needs 14 new levels.
  fasterWeaponsLevel = betterWeaponsLevel = profitLevel = 0;
  if (Clicker* clicker = Clicker::Instance()) clicker->ResetTimerAfterPrestige();
  RemoveBoardBoxes();
  RestartBoxesAndBoosters();
  if (analytics) analytics->SendEvent(AnalyticsEvent::Video_PrestigeBoost);
  if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
    social->TrackEvent("rewarded_shown_prestige");
}

void UpgradePrestige::RemoveBoardBoxes() {
  engine::Scene& scene = engine::ActiveScene();
  // Through their own removal, so each frees its cell.
  for (GameEvents::GameEventObject* box : scene.FindObjectsOfType<GameEvents::GameEventObject>()) box->RemoveObject();
  for (RemoveBoxAndMakeCellEmptyOnClick* box : scene.FindObjectsOfType<RemoveBoxAndMakeCellEmptyOnClick>())
    scene.Destroy(box);
  for (Pinata::PinataHeadBox* head : scene.FindObjectsOfType<Pinata::PinataHeadBox>()) head->DestroyBox();
}

void UpgradePrestige::RestartBoxesAndBoosters() {
  if (weaponsBoxSpawner) weaponsBoxSpawner->StartTimer();
  if (goldenBoxManager) goldenBoxManager->OnUpgradesPrestige();
  if (roundBoosterManager) roundBoosterManager->OnUpgradesPrestige();
  if (boxesSpawner) boxesSpawner->OnUpgradesPrestige();
  // The list holds pointers to the Ref members, so the check looks at the Ref itself and skips a
  // label that is not set. A count of 0 is shown to the player as level 1.
  for (const auto* text : {&fasterBoxesText, &betterBoxesText, &profitText})
    if (*text) (*text)->text = "LVL1";
  if (roundBoosterHandler) {
    roundBoosterHandler->StopCoins();
    roundBoosterHandler->StopMagnet();
    roundBoosterHandler->StopSpeedUp();
  }
}

}  // namespace Upgrades
