/*
 * Counts a timer down frame by frame, shows it as a filling bar, and at zero puts a weapon on a
 * random free cell. The period is worked out from the upgrade level and the ticket flag; the
 * countdown takes a new period only when it is next reloaded. A full board stops the timer until
 * StartTimer runs again.
 */
#include "game/board/grid/clicker.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace {
constexpr engine::Vec2 kEffectPosition{0, 25};
constexpr float kDropDelay = 0.25f;
}  // namespace

void Clicker::Start() { DecreaseTimer(UpgradesManager::LevelAt(UpgradeSlot::FasterBoxes)); }

void Clicker::StartTimer() {
  // A countdown already running is kept, so repeated calls do not push the drop back.
  if (isActivated) return;
  isActivated = true;
  currTimer = destinationSeconds;
}

// Rebuilds the period from kInterval, so repeated calls do not add up. Level 4 takes five steps of
// 0.1 off 8, giving 7.5 seconds, or 3.75 with the ticket; a negative level gives 8 or 4.
void Clicker::DecreaseTimer(int fasterBoxesLevel) {
  destinationSeconds = kInterval;
  float half = kInterval / 2;
  if (fasterBoxesLevel >= 0) {
    float x = kInterval;
    for (int i = 0; i <= fasterBoxesLevel; ++i) x -= 0.1f;
    destinationSeconds = x;
    half = x * 0.5f;
  }
  if (fasterTicketActivated) destinationSeconds = half;
}

void Clicker::OnFasterWeaponDropTicketActivate() {
  fasterTicketActivated = true;
  destinationSeconds *= 0.5f;
  if (SliderImg) SliderImg->sprite = greenSliderSpr;
  if (x2Text) x2Text->SetActive(true);
}

void Clicker::OnFasterWeaponDropTicketEffectEnds() {
  // The flag must be cleared first, because DecreaseTimer halves the period while it is set.
  fasterTicketActivated = false;
  DecreaseTimer(UpgradesManager::LevelAt(UpgradeSlot::FasterBoxes));
  if (SliderImg) SliderImg->sprite = orangeSliderSpr;
  if (x2Text) x2Text->SetActive(false);
}

void Clicker::ResetTimerAfterPrestige() {
  destinationSeconds = currTimer = fasterTicketActivated ? kInterval / 2 : kInterval;
  isActivated = true;
}

void Clicker::Update() {
  if (!isActivated) return;
  if (currTimer > 0) {
    currTimer -= engine::Time::deltaTime();
    if (SliderImg) SliderImg->fillAmount = 1 - currTimer / destinationSeconds;
  }
  if (currTimer > 0) return;
  Map* map = Map::Instance();
  if (!map) return;
  if (!map->IsFreeCellAvailable()) {
    // The bar stays full while the timer is stopped.
    isActivated = false;
    if (SliderImg) SliderImg->fillAmount = 1;
  }
  if (TutorialManager* tutorial = TutorialManager::Instance();
      tutorial && tutorial->IsAt(TutorialStep::RepeatedlyTapDoDrop))
    tutorial->OnDropCrateWithTaps();
  currTimer = destinationSeconds;
  if (!map->IsFreeCellAvailable()) return;
  DropWeapon();
}

void Clicker::DropWeapon() {
  Cell* cell = Map::Instance()->GetRndFreeCellTransform();
  if (!cell) return;
  if (auto* mm = MinionsManager::Instance())
    mm->SpawnMinionExecute(cell, nullptr, UpgradesManager::LevelAt(UpgradeSlot::BetterBoxes), kDropDelay, false);
  if (FusionPrefab) {
    engine::GameObject* effect = engine::Instantiate(*FusionPrefab, gameObject());
    effect->transform().anchoredPosition = kEffectPosition;
  }
  SoundManager::Play(Sounds::BoxOpen);
}
