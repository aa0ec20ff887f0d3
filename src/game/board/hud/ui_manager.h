#pragma once
// The coin and X-coin counters, and the list of every pop-up panel.
#include <vector>

#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class UIManager : public engine::SingletonBehaviour<UIManager> {
 public:
  engine::Ref<engine::GameObject> TotalCoinsGO;
  engine::Ref<engine::GameObject> TotalGemsGO;
  engine::Ref<engine::Text> TotalCoinsText;
  engine::Ref<engine::Text> TotalGemsText;
  engine::Ref<engine::Text> UpgradesTotalCoins;
  engine::Ref<engine::Text> UpgradesTotalGems;
  engine::Ref<engine::GameObject> DoubleCoinsProductionButtonGO;
  engine::Ref<engine::GameObject> MinionsCollectionButton;
  engine::Color DoubledColor = engine::Color::Rgb(255, 214, 64);
  std::vector<engine::Ref<engine::GameObject>> allPanels;
  // The layers whose full-screen children are panels too, listed or not.
  std::vector<engine::Ref<engine::GameObject>> panelLayers;

  void DisplayTotalCoins(double totalCoins);
  void DisplayTotalGems(double totalGems);
  // True when no pop-up panel is shown: none of the list, and nothing that dims the whole screen.
  bool AllPanelsClosed() const;

 private:
  bool ScreenCovered() const;
};
