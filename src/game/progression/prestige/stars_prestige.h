#pragma once
// The tank prestige: gun parts build the next tank of the list, whose factor then multiplies all
// production; weapons, coins and coin upgrades start again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/progression/prestige/tank_prestige.h"

namespace Prestige {

class PrestigeEffect;

// One row of the tank panel.
struct TankRow {
  engine::Ref<engine::Text> priceText, factorText, stateText;
  engine::Ref<engine::Image> image;
};

class StarsPrestige : public engine::Behaviour {
 public:
  static constexpr float kClickGuardSeconds = 2;

  static StarsPrestige* Instance() { return instance_.get(); }

  std::vector<TankPrestige> tankPrestigesList;
  engine::Ref<engine::GameObject> panel;
  bool canClickPrestigeButtonFlag = true;
  engine::Ref<engine::Text> starsCountText, currentBoostText, nextBoostText, completelyRestartPriceText;
  engine::Ref<engine::Image> completelyRestartButtonImage;
  std::string activeRestartBtnSprite = "button_green", unactiveRestartBtnSprite = "button_gray";
  std::vector<TankRow> rows;
  std::string builtRowSprite = "panel_header", nextRowSprite = "panel", lockedRowSprite = "panel_dark";
  engine::Ref<PrestigeEffect> prestigeEffect;

  void OnAttached() override;
  void Start() override;

  void OnClick_CompletelyRestartGame();
  // The factor of the last tank built; 1 with none.
  double GetXFactor() const;
  // The price of the last tank built; 0 with none.
  double GetGunsPartsCost() const;
  int32_t GetTanksListCount() const { return static_cast<int32_t>(tankPrestigesList.size()); }
  // The next tank of the list, or nullptr once every tank is built.
  const TankPrestige* NextTank() const;
  bool CanBuildNextTank() const;
  void UpdateUI();

 private:
  int32_t TanksBuilt() const;
  void ShowRow(size_t index);

  static inline engine::Ref<StarsPrestige> instance_;
};

}  // namespace Prestige
