#pragma once
// The tabs of the upgrades panel: coin upgrades, X-coin upgrades and an optional coming-soon page.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"

// Keeps what the tab switch works on: for each tab an image, a view and two sprite names, plus the
// current tab, which starts as Coins.
class SwitcherUI : public engine::Behaviour {
 public:
  enum class UpgradeSwithState : int32_t { Coins = 0, Gems = 1, ComingSoon = 2 };

  // The inactive sprite is the same gray for all three tabs, so only the active one tells them
  // apart.
  std::string gunsActiveSpr = "button_orange", gunsUnactiveSpr = "button_gray";
  std::string starActiveSpr = "button_blue", starUnactiveSpr = "button_gray";
  std::string comingSoonActiveSpr = "button_orange", comingSoonUnactiveSpr = "button_gray";
  engine::Ref<engine::Image> gunsImg, starsImg, comingSoonImg;
  engine::Ref<engine::GameObject> coinsUpgradesView, gemsUpgradesView, comingSoonView;
  UpgradeSwithState state = UpgradeSwithState::Coins;

  void OnClick_Switch(int s);
};
