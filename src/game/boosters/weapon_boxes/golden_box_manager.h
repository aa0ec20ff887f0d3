#pragma once
// Every third video weapon box turns golden: two videos open it, and it delivers weapons three
// tiers above the crate tier. The rhythm survives restarts.
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/boosters/weapon_boxes/weapon_delivery.h"

namespace Features {
class VideoNotAvailableBadge;
}

namespace GameEvents::WeaponBox::Golden {

class GoldenBoxManager : public engine::SingletonBehaviour<GoldenBoxManager> {
 public:
  // Names the stored drop count; under another key the saved rhythm would be lost.
  static constexpr const char* kStoredKey = "NormalWeaponsDroppedCount";
  static constexpr int32_t kVideosNeeded = 2;
  static constexpr int32_t kTiersAbove = 3;
  static constexpr float kFirstWeaponDelay = 1;
  static constexpr float kCheckVideoDelay = 1;

  // When false, drops are only reported and no box turns golden.
  bool FeatureEnable = true;
  int32_t Frequency = 3;
  std::string GoldenBoxSprite = "box_weapons_golden";
  // Drops since the last golden one; with a Frequency of 3 it is 0, 1 or 2 after a handled drop.
  int32_t normalWeaponsDroppedCount = 0;
  // Runs from 0 to kVideosNeeded for the current golden box and is not stored.
  int32_t watchedVideosCounter = 0;
  // Set when a box turns golden and cleared when this class removes it; until then
  // OnClick_ClosePanel and OnVideoEffectClosed act on it.
  engine::Ref<engine::GameObject> spawnedGoldenBox;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Image> weaponImage;
  engine::Ref<engine::Text> descriptionText, watchedVideosCounterText;
  engine::Ref<Features::VideoNotAvailableBadge> videoNotAvailableBadge;

  void Awake() override;

  void OnNormalWeaponsDrop(engine::GameObject* box);
  void OpenPanel();
  int32_t GetMinionIndex() const;
  void OnClick_WatchVideo();
  void OnVideoWatched();
  void CheckVideoAvailability();
  void ResetWatchedVideosCounter() { watchedVideosCounter = 0; }
  void ShowEffect();
  void OnVideoEffectClosed();
  // The panel goes with its box: a video watched after that would count for no box.
  void OnBoxDestroy();
  void OnClick_ClosePanel();
  void OnUpgradesPrestige();
  void StopSpawning() { delivery_.Stop(); }

  // "+18 NEW EPIC WEAPONS DROPPING NOW. cool!"
  std::string Message() const;
  int32_t spawnedWeaponCounter() const { return delivery_.spawnedWeaponCounter; }
  const WeaponDelivery& delivery() const { return delivery_; }

 private:
  int32_t WeaponsToSpawn() const;
  void ShowCounter();

  // Held by value, because the tier function it is given captures this manager and must not
  // outlive it.
  WeaponDelivery delivery_;
};

}  // namespace GameEvents::WeaponBox::Golden
