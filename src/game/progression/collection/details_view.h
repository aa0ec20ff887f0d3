#pragma once
// One weapon of the collection shown large, with its base and current production, its rarity
// upgrade, and steps to the neighbouring tiers.
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

namespace MinionsCollection {

class Item;

class DetailsView : public engine::SingletonBehaviour<DetailsView> {
 public:
  engine::Ref<engine::GameObject> panel, buttonNext, buttonPrevious;
  engine::Ref<engine::Text> numberText, weaponNameText, baseProductionText, currentProductionText, rarenessFactorText;
  engine::Ref<engine::Image> weaponImage;
  engine::Ref<engine::Animator> panelAnimator, smallRaysAnimator, mediumRaysAnimator, bigRaysAnimator;
  engine::Ref<Item> item;

  void OpenView(Item* tile);
  void UpdateUI();
  void OnClick_Upgrade();
  void OnClick_NextMinion();
  void OnClick_PreviousMinion();
  void OnClick_Close();
};

}  // namespace MinionsCollection
