/*
 * Keeps three parallel sets of references, one per upgrade, with the handlers that lead each from
 * a click to a watched video to a granted level. The image is the key of its set: the ClickOnHold
 * on it leads to the row that is asked about affordability and receives the level.
 */
#pragma once
// The simplified version's free levels: a video button beside each of the three level buttons
// whenever that upgrade cannot be bought with coins.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

class ClickOnHold;

class UpgradesForAds : public engine::Behaviour {
 public:
  // Only the presence of this key is tested, so the stored value does not matter.
  static constexpr const char* kStartedBeforeKey = "StartedBefore";
  static constexpr double kNewPlayerWait = 45;

  engine::Ref<engine::Image> fasterWeaponsImg, weaponsImg, profitImg;
  engine::Ref<engine::GameObject> fasterWeaponsBtn, weaponsBtn, profitBtn;
  engine::Ref<engine::GameObject> fasterWeaponsBehind, weaponsBehind, profitBehind;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void UpdateButtons();
  void OnClick_FasterWeaponsAds();
  void OnClick_WeaponsAds();
  void OnClick_ProfitAds();
  void OnFasterWeaponsVideoWatched();
  void OnWeaponsVideoWatched();
  void OnProfitVideoWatched();

 private:
  static void UpdateButton(const engine::Ref<engine::Image>& image, const engine::Ref<engine::GameObject>& button,
                           const engine::Ref<engine::GameObject>& behind);
  static void GrantLevel(const engine::Ref<engine::Image>& image);
  static void MarkStarted();
};
