#pragma once
// The offer that comes up when a magnet, a faster drop or a double production is about to run out:
// a rewarded video extends it by 600 s.
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

class DoubleCoinsProduction;

namespace Tickets {

class MagnetMerge;
class FasterWeaponDrop;

class ExtendBonusForVideo : public engine::Behaviour {
 public:
  enum class BonusType : int32_t { Magnet = 0, FasterBoxes = 1, DoubleCoinsProduction = 2 };
  // No offer while the scene is this young.
  static constexpr double kQuietStartSeconds = 20;

  bool FeatureEnabled = true;
  int32_t FrequencyTimerSec = 60;
  int32_t SecondsLeftToDisplayOffer = 30;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Animator> panelAnimator;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Image> iconImage;
  std::string magnetSpr = "icon_magnet";
  std::string fasterBoxesSpr = "icon_faster";
  std::string doubleProductionSpr = "icon_x2";
  engine::Ref<MagnetMerge> magnetMerge;
  engine::Ref<FasterWeaponDrop> fasterWeaponDrop;
  engine::Ref<DoubleCoinsProduction> doubleCoinsProduction;
  float timer = 0;
  bool readyToShow = true;
  BonusType bonusToExtend = BonusType::Magnet;

  void Awake() override;
  void Update() override;

  void ShowPanel(BonusType bonus);
  bool CanShowPanel() const;
  void DisplaySecondsLeft(int seconds, BonusType bonus);
  void OnClick_Close();
  void OnClick_WatchVideo();
  void OnVideoWatched();

 private:
  bool PanelShown() const { return panel && panel->activeSelf(); }
};

}  // namespace Tickets
