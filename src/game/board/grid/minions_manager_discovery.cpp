// Discovery of a new tier: the panel that announces it, its timings and what its closing tells.
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/minion_catalogue.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/boosters/event_boxes/boxes_spawner.h"
#include "game/boosters/tickets/tickets.h"
#include "game/boosters/timed_boosts/disco_bomb_spawner.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"
#include "game/config/simple_version.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/collection/minions_collection.h"
#include "game/services/analytics_manager.h"
#include "game/services/palzo_analytics_manager.h"
#include "game/services/rating/rate_me.h"
#include "game/services/rating/rate_me_box_spawner.h"
#include "game/services/sharing/sharing_box_spawner.h"

namespace {

constexpr float kTapDelay = 1.5f;
// Counted from the end of the tap delay, so an untouched panel closes 6.5 seconds after it opens.
constexpr float kAutoClose = 5;
constexpr float kHideDelay = 0.5f;
constexpr float kToggleCooldown = 4;
// Invoke and CancelInvoke find the pending call by this name, so both have to use the same
// constant.
constexpr const char* kAutoCloseCall = "OnClick_NewMinionDiscovered";

void Fire(const engine::Ref<engine::Animator>& anim, const char* trigger) {
  if (anim) anim->SetTrigger(trigger);
}

}  // namespace

int32_t MinionsManager::HighestEverReached() {
  // The upper bound is the catalogue constant, not TierCount(), so this static method needs no
  // live manager.
  return ReadStoredIntInRange(kHighestReachedKey, 0, ::kTierCount - 1, 0);
}

bool MinionsManager::HidesKnownWeapons() { return ReadStoredFlag(kHideKnownWeaponKey); }

void MinionsManager::NewMinionDiscovered(Minion* m) {
  // Set before the event and the coroutine, which both rely on it: StartDiscoveredEffect takes its
  // tier from here, not from the weapon. The weapon's Index must still be the old tier; merging
  // two of tier 4 stores 5.
  LastUnlockedMinion = m->Index + 1;
  onDiscovery.Raise();
  if (auto* collection = MinionsCollection::MinionsCollection::Instance();
      collection && LastUnlockedMinion > MinionsCollection::MinionsCollection::kMarkedAboveTier)
    collection->OnMinionDiscovered();
  if (TutorialManager* tutorial = TutorialManager::Instance()) {
    if (engine::GameObject* mergeHint = tutorial->stepsGO[3].get()) mergeHint->SetActive(false);
  }
  StartCoroutine(StartDiscoveredEffect());
}

// A tier counts as known only while the player has the hide option on. With 7 stored, tier 6 is
// known and tier 7 is not, because 7 >= 8 fails.
bool MinionsManager::IsTierKnown(int32_t tier) const { return HidesKnownWeapons() && HighestEverReached() >= tier + 1; }

// Runs one discovery from opening to the scheduled close. canStartDiscoveredEffect stays false
// through the tap delay, so a further discovery in that time starts no second run.
// canTapToContinue opens only after the delay, which keeps a stray tap from dismissing a panel
// that has just appeared.
engine::Routine MinionsManager::StartDiscoveredEffect() {
  if (!canStartDiscoveredEffect) co_return;
  canStartDiscoveredEffect = false;
  SoundManager::Play(Sounds::NewMinionDiscovered);
  newMinionDiscoveredActivated = true;
  const int32_t tier = LastUnlockedMinion;
  const bool known = IsTierKnown(tier);
  if (known)
    OnClick_NewMinionDiscovered();  // its guard is closed: no follow-up for a tier seen before
  else
    ShowDiscoveryPanel(tier);

  co_await engine::Wait(kTapDelay);
  if (!known) {
    if (TapToContinueAnim) TapToContinueAnim->gameObject()->SetActive(true);
    Fire(TapToContinueAnim, "Start");
    canTapToContinue = true;
  }
  Show(discoveredCloseButton, true);
  Invoke(kAutoCloseCall, kAutoClose, [this] { OnClick_NewMinionDiscovered(); });
  canStartDiscoveredEffect = true;
}

void MinionsManager::ShowDiscoveryPanel(int32_t tier) {
  Show(NewMinionDiscGO, true);
  Fire(TitleAnim, "Start");
  if (MinionAnim && IsTier(tier)) {
    if (auto* image = MinionAnim->GetComponent<engine::Image>()) image->sprite = Sprites[tier];
  }
  Fire(MinionAnim, "Start");
  // Names is checked against its own length, as nothing here ties it to the length of Sprites that
  // IsTier uses.
  if (NameAnim && tier >= 0 && tier < static_cast<int32_t>(Names.size())) {
    if (auto* text = NameAnim->GetComponent<engine::Text>()) text->text = Names[tier];
  }
  Fire(NameAnim, "Start");
  Fire(RaysAnim, "Forward");
  Fire(MediumCircleAnim, "Medium");
  Fire(SmallSircleAnim, "Forward");
  if (TapToContinueAnim) TapToContinueAnim->gameObject()->SetActive(false);
  const GameManager* gm = GameManager::Instance();
  // The hide option is offered only once the player holds gold, and only while it is still off.
  // The simple version never turns the button on.
  if (gm && gm->TotalGold >= 1) {
    if (HidesKnownWeapons())
      Show(hideKnowsWeapon, false);
    else if (!Configuration::SimpleVersion::IsEnabled())
      Show(hideKnowsWeapon, true);
  }
  // The opposite of the stored-tier test in IsTierKnown, without the option: with 5 stored,
  // reaching tier 5 is tracked and reaching tier 4 again is not.
  if (HighestEverReached() < tier + 1) {
    if (auto* social = engine::ActiveScene().FindObjectOfType<Palzo::PalzoAnalyticsManager>())
      social->TrackEvent("level_achieved");
  }
}

// Shared by the tap, the automatic close and the hide option. canTapToContinue lets one of them
// through and is cleared below, so the milestones and reports are not repeated by the others.
void MinionsManager::OnClick_NewMinionDiscovered() {
  if (!canTapToContinue) return;
  // Without this, the timer of a panel closed by hand would stay pending and could close the next
  // one early.
  CancelInvoke(kAutoCloseCall);
  const int32_t tier = LastUnlockedMinion;
  if (!IsTierKnown(tier)) HideDiscoveryPanel();
  OnTierMilestone(tier);
  // The features that wait for tier milestones (rating and sharing boxes, weapon and event boxes,
  // the disco bomb, the flying item, the collection, gun parts and tickets) are told here as they
  // join the game.
  if (TutorialManager* tutorial = TutorialManager::Instance();
      tutorial && tutorial->IsAt(TutorialStep::IdenticalCanBeMerged))
    tutorial->OnMinionsMerged();
  ReportDiscovery(tier);
  if (TapToContinueAnim) TapToContinueAnim->gameObject()->SetActive(false);
  canTapToContinue = false;
  SoundManager::Play(Sounds::GotNewMinion);
  Show(discoveredCloseButton, false);
  if (auto* interstitials = InterstitialsManager::Instance()) interstitials->OnClick_NewMinionDiscovered();
  canStartDiscoveredEffect = true;
}

void MinionsManager::OnTierMilestone(int32_t tier) {
  engine::Scene& scene = engine::ActiveScene();
  const GameManager* gm = GameManager::Instance();
  // The first boxes belong to a first game: with any gold or stars, reaching tier 3 again starts
  // none of these timers.
  if (tier == kFirstBoxesTier && gm && gm->TotalGold == 0 && gm->TotalStars == 0) {
    if (auto* weaponBoxes = GameEvents::WeaponBox::WeaponsBoxSpawner::Instance()) weaponBoxes->FirstDrop();
    if (auto* boxes = scene.FindObjectOfType<GameEvents::BoxesSpawner>()) boxes->StartTimer();
    if (auto* disco = scene.FindObjectOfType<GameEvents::DiscoBomb::DiscoBombSpawner>()) disco->StartTimer();
  }
  if (auto* tickets = scene.FindObjectOfType<Tickets::Tickets>()) tickets->OnMinionDiscovered();
  // The gem total takes part in the milestone decision and counts as 0 when there is no
  // GameManager.
  if (RateMe* rate = RateMe::Instance(); rate && RateMeBoxSpawner::IsMilestone(tier, gm ? gm->TotalGems : 0)) {
    if (auto* spawner = rate->GetComponent<RateMeBoxSpawner>()) spawner->AllowToSpawnWithDelay();
  }
  if (SharingBoxSpawner::IsMilestone(tier)) {
    if (auto* spawner = scene.FindObjectOfType<SharingBoxSpawner>()) spawner->AllowToSpawnWithDelay();
  }
}

void MinionsManager::HideDiscoveryPanel() {
  // Iterates over pointers so the references are not copied; Fire skips an animator that is not
  // set.
  for (const auto* anim : {&TitleAnim, &MinionAnim, &NameAnim, &RaysAnim, &MediumCircleAnim, &SmallSircleAnim})
    Fire(*anim, "Back");
  // The panel stays active for another half second so that the "Back" animations can be seen
  // before it disappears.
  Invoke("DeactivateNewMinionPanelWithDelay", kHideDelay, [this] { DeactivateNewMinionPanelWithDelay(); });
  newMinionDiscoveredActivated = false;
}

void MinionsManager::ReportDiscovery(int32_t tier) {
  if (auto* analytics = AnalyticsManager::Instance()) {
    analytics->SendEvent(AnalyticsEvent::MinionDiscovered, tier);
    analytics->SendEvent(AnalyticsEvent::DiscoverWorld1_Minion, tier);
  }
}

void MinionsManager::DeactivateNewMinionPanelWithDelay() { Show(NewMinionDiscGO, false); }

void MinionsManager::OnClick_HideKnownWeapon() {
  if (!canClickHideKnownWeapon) return;
  canClickHideKnownWeapon = false;
  // Opens the tap guard by hand, so the option also closes the panel during the 1.5 second tap
  // delay. It counts as a full close, with milestones and reports.
  canTapToContinue = true;
  // Has to come before the option is stored. With 8 stored and tier 6 on show, turning the option
  // on first would make the tier known, and the panel would not be hidden.
  OnClick_NewMinionDiscovered();
  // Further clicks are ignored for 4 seconds, which keeps the option from flipping back and forth.
  Invoke("ResetCanClickHideKnownWeaponFlag", kToggleCooldown, [this] { ResetCanClickHideKnownWeaponFlag(); });
  const int32_t option = HidesKnownWeapons() ? 0 : 1;
  engine::Prefs::SetInt(kHideKnownWeaponKey, option);
  Show(knownWeaponCheckbox, option == 1);
  SoundManager::Play(Sounds::ButtonClick);
}
